// The built demo asset tree holds every folder and file the start-up road loads, so that no loading scene
// reports a missing asset.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "client/com/langue/Langue.h"
#include "client/game/common/Config.h"
#include "client/game/data/DataDecompress.h"
#include "client/game/data/NewDialogData.h"
#include "client/game/scene/GameLoadingScene.h"
#include "client/game/scene/LoginLoadingScene.h"
#include "engine/codec/ByteArray.h"

namespace fs = std::filesystem;

TEST(DemoAssets, EveryPathOfTheStartUpRoadExists) {
    const fs::path root = fs::path(GAME_BINARY_DIR) / "assets";
    game::common::Config::data_version = "data_google_en_2_0_9";  // the edition's bundle
    const fs::path bundle = root / ("data/" + game::common::Config::data_version + ".dat");
    if (!fs::exists(bundle)) GTEST_SKIP() << "demo content not built";
    std::vector<std::string> paths = game::scene::LoginLoadingScene::assetPaths();
    for (const auto& p : game::scene::GameLoadingScene::assetPaths()) paths.push_back(p);

    // The guide's portraits come from the tables.
    game::data::DataDecompress::ShopDataType = "diamond_shop";
    std::ifstream in(bundle, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    auto reader = game::data::DataDecompress::instance();
    reader->langue = [](std::string_view) { return std::string(); };
    reader->decompress(engine::ByteArray(bytes));
    std::size_t portraits = 0;
    game::data::NewDialogData::loadAllRes([&](const std::string& p) {
        paths.push_back(p);
        ++portraits;
    });
    EXPECT_GT(portraits, 0u);
    game::data::DataDecompress::resetTables();

    for (const auto& p : paths) {
        const fs::path path = root / p;
        EXPECT_TRUE(fs::exists(path)) << path;
        // A folder the road loads by name (no extension) holds something to load, except the ones the
        // demo keeps empty for now.
        if (fs::is_directory(path) && p.back() != '/') {
            EXPECT_FALSE(fs::is_empty(path)) << path;
        }
    }
}
