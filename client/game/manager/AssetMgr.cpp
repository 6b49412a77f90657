#include "client/game/manager/AssetMgr.h"

#include <memory>

#include "client/com/singleton/Singleton.h"
#include "client/game/manager/BattleAssets.h"
#include "client/game/utils/ConverURL.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/IoLoop.h"
#include "engine/text/FontRegistry.h"

namespace game::manager {

AssetMgr::AssetMgr()
    : fonts_(std::make_shared<engine::FontRegistry>()), audio_(engine::AudioEngine::create()) {
    setFontRegistry(fonts_);
    // The texts of the screens go below the art of the common atlas, so that they draw with it; 512 rows
    // hold every screen's texts (a fuller screen opens a page of its own) at 4 MB instead of 16.
    setTextPageAtlas("ui", 512);
    setAudio(audio_);
    for (const auto& [name, file] : utils::ConverURL::update_dic) addOverride(name, file.string());
}

engine::Ptr<AssetMgr> AssetMgr::instance() {
    const bool made = !com::singleton::Singleton::hasInstance<AssetMgr>();
    auto m = com::singleton::Singleton::getInstance<AssetMgr>();
    if (made && loop_) loop_->add(m);
    return m;
}

engine::Ptr<AssetMgr> AssetMgr::existing() {
    if (!com::singleton::Singleton::hasInstance<AssetMgr>()) return nullptr;
    return com::singleton::Singleton::getInstance<AssetMgr>();
}

void AssetMgr::attach(engine::IoLoop* loop) {
    loop_ = loop;
    if (!loop) return;
    if (auto m = existing()) loop->add(m);
    if (auto b = BattleAssets::existing()) loop->add(b);
}

engine::IoLoop* AssetMgr::loop() {
    return loop_;
}

}  // namespace game::manager
