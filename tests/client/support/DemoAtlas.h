#pragma once
#include <filesystem>
#include <string>

#include "client/game/manager/AssetMgr.h"

namespace clienttest {

// Loads an asset folder of the demo tree (an atlas folder such as "ui") into the main asset manager, so
// that a screen's textures are the real ones and can be told apart; false when the tree is not built.
inline bool loadDemoFolder(const std::string& folder) {
    const auto path = std::filesystem::path(GAME_BINARY_DIR) / "assets" / folder;
    if (!std::filesystem::exists(path)) return false;
    auto assets = game::manager::AssetMgr::instance();
    if (assets->getTextureAtlas(folder)) return true;
    assets->enqueue(path.string());
    assets->loadQueue({});
    for (int i = 0; i < 10000 && assets->isLoading(); ++i) assets->poll();
    return !assets->isLoading();
}

}  // namespace clienttest
