#pragma once
#include "engine/assets/AssetManager.h"
#include "engine/core/Ptr.h"

namespace engine {
class IoLoop;
class FontRegistry;
class AudioEngine;
}  // namespace engine

namespace game::manager {

// The main asset manager: atlases, sounds, fonts, XML, the data bundle and pre-parsed objects of every
// screen. One instance in the instance registry; it loads from the storage folder the updated files that
// ConverURL lists.
class AssetMgr : public engine::AssetManager {
public:
    static engine::Ptr<AssetMgr> instance();
    // The instance when one exists, else null (nothing is created).
    static engine::Ptr<AssetMgr> existing();
    // The main loop that polls the asset managers (set by Main); managers made later join it too.
    static void attach(engine::IoLoop* loop);
    static engine::IoLoop* loop();

    // The fonts and the audio engine of the app's text fields and sounds (bitmap fonts loaded here register
    // in it; BattleAssets shares both).
    const engine::Ptr<engine::FontRegistry>& fonts() const { return fonts_; }
    const engine::Ptr<engine::AudioEngine>& audio() const { return audio_; }

    AssetMgr();

private:
    inline static engine::IoLoop* loop_ = nullptr;
    engine::Ptr<engine::FontRegistry> fonts_;
    engine::Ptr<engine::AudioEngine> audio_;
};

}  // namespace game::manager
