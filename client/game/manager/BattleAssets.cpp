/*
 * Sets up the battle's asset manager with the fonts and audio engine of AssetMgr and the same file
 * overrides, and hooks it to the main loop when it is first made.
 */
#include "client/game/manager/BattleAssets.h"

#include "client/com/singleton/Singleton.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/utils/ConverURL.h"
#include "engine/core/IoLoop.h"

namespace game::manager {

BattleAssets::BattleAssets() {
    // This call creates AssetMgr if needed, so its fonts and audio exist before they are shared.
    const auto main = AssetMgr::instance();
    setFontRegistry(main->fonts());
    setAudio(main->audio());
    // The units' figures and the effects, one small atlas each, draw from shared pages.
    setSharedPages(true);
    for (const auto& [name, file] : utils::ConverURL::update_dic) addOverride(name, file.string());
}

engine::Ptr<BattleAssets> BattleAssets::instance() {
    const bool made = !com::singleton::Singleton::hasInstance<BattleAssets>();
    auto m = com::singleton::Singleton::getInstance<BattleAssets>();
    // Only the creating call joins the loop, so the manager is not added again on later calls.
    // With no loop yet, AssetMgr::attach adds it.
    if (made && AssetMgr::loop()) AssetMgr::loop()->add(m);
    return m;
}

engine::Ptr<BattleAssets> BattleAssets::existing() {
    if (!com::singleton::Singleton::hasInstance<BattleAssets>()) return nullptr;
    return com::singleton::Singleton::getInstance<BattleAssets>();
}

}  // namespace game::manager
