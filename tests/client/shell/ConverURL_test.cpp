/*
 * Checks how a relative asset name becomes a path on disk, and which names may point into the
 * storage folder. The mapping keeps its folders in static members, so the fixture resets the shell
 * on both sides of a test and no case inherits another's folders. The middle test follows paths
 * through the asset managers too: files go into a temporary directory, are listed with addUpdate,
 * queued by their packaged path and read back after the loop has worked off the queue.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "ShellFixture.h"
#include "client/game/utils/ConverURL.h"
#include "engine/core/Error.h"
#include "engine/core/IoLoop.h"

using game::utils::ConverURL;
using namespace shelltest;

class ConverURLTest : public ::testing::Test {
protected:
    void SetUp() override { resetShell(); }
    void TearDown() override { resetShell(); }
};

TEST_F(ConverURLTest, ResolvesInsideTheEditionsAssetRootOnceForEachPath) {
    ConverURL::applicationFolder = "/opt/game";
    ConverURL::AssetsRoot = "assets_google_en_atf/";
    // Bound by reference because the address comparison below needs the very object conver
    // returned; a copy here would make it fail.
    const auto& ui = ConverURL::conver("ui/");
    EXPECT_EQ(ui, fs::path("/opt/game/assets_google_en_atf/ui/"));
    EXPECT_EQ(&ConverURL::conver("ui/"), &ui);
    // Once set, assetFolder takes the place of applicationFolder joined with AssetsRoot, so
    // "other" no longer lands under /opt/game.
    ConverURL::assetFolder = "/build/assets";
    EXPECT_EQ(ConverURL::conver("other"), fs::path("/build/assets/other"));
}

TEST_F(ConverURLTest, UpdatedFilesComeFromTheStorageFolder) {
    TempDir dir;
    ConverURL::assetFolder = dir / "assets";
    ConverURL::storageFolder = dir / "storage";
    writeFile(dir / "assets/other/config.xml", "<root><isWarPass>false</isWarPass></root>");
    writeFile(dir / "assets/other/languagepack.xml", "<root><item id=\"a\" value=\"packaged\"/></root>");
    writeFile(dir / "storage/other/config.xml", "<root><isWarPass>true</isWarPass></root>");

    engine::IoLoop loop;
    game::manager::AssetMgr::attach(&loop);
    auto assets = game::manager::AssetMgr::instance();
    // Listed after the manager exists, as the launcher does.
    ConverURL::addUpdate("config.xml", ConverURL::storageFile("other/config.xml"));
    // A listed name whose storage file is missing keeps the packaged file.
    ConverURL::addUpdate("languagepack.xml", ConverURL::storageFile("other/languagepack.xml"));
    assets->enqueue(ConverURL::conver("other").string());
    bool done = false;
    // The callback receives progress as a fraction and may run before the end, so only a value of
    // 1 counts as finished.
    assets->loadQueue([&](double r) { done = r >= 1; });
    ASSERT_TRUE(pollUntil(loop, [&] { return done; }));
    ASSERT_TRUE(assets->getXml("config"));
    EXPECT_EQ(std::string(assets->getXml("config")->document_element().child_value("isWarPass")), "true");
    EXPECT_STREQ(assets->getXml("languagepack")->document_element().child("item").attribute("value").value(),
                 "packaged");

    // The battle manager made later sees the same table.
    writeFile(dir / "assets/battleBgm/a.xml", "<a>packaged</a>");
    writeFile(dir / "storage/battleBgm/a.xml", "<a>updated</a>");
    ConverURL::addUpdate("a.xml", ConverURL::storageFile("battleBgm/a.xml"));
    auto battle = game::manager::BattleAssets::instance();
    battle->enqueue(ConverURL::conver("battleBgm/a.xml").string());
    // Must go back to false, or pollUntil would return at once on the value left by the first
    // queue.
    done = false;
    battle->loadQueue([&](double r) { done = r >= 1; });
    ASSERT_TRUE(pollUntil(loop, [&] { return done; }));
    EXPECT_STREQ(battle->getXml("a")->document_element().child_value(), "updated");
}

TEST_F(ConverURLTest, StoragePathsMustBePlainRelativeNames) {
    ConverURL::storageFolder = "/tmp/storage";
    // Dots count only as whole segments: "a..b/c" passes because no segment equals "..", while
    // "a/.." fails although it would stay inside the folder.
    for (const char* ok : {"ui/a.png", "data/data_google_en_2_0_9.dat", "update.txt", "a..b/c"})
        EXPECT_TRUE(ConverURL::isSafeRelativePath(ok)) << ok;
    for (const char* bad :
         {"", "/etc/passwd", "../x", "ui/../../x", "ui//a.png", "ui/", "./a", "ui\\a.png", "..", "a/.."})
        EXPECT_FALSE(ConverURL::isSafeRelativePath(bad)) << bad;
    EXPECT_THROW(ConverURL::storageFile("../escape"), engine::Error);
    EXPECT_EQ(ConverURL::storageFile("ui/a.png"), fs::path("/tmp/storage/ui/a.png"));
    EXPECT_EQ(ConverURL::encodePath("ui/a b&c.png"), "ui/a%20b%26c.png");
}
