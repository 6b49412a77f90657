#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ptr.h"

namespace engine {
class Juggler;
class RealTimerSource;
class Stage;
class DisplayObject;
class FontRegistry;
}  // namespace engine
namespace com::net {
class IData;
}

namespace com::view {

// What the screen framework needs from the running app and from later parts of the client, set once
// by Main (tests set it too): the frame clock, the engine's stage, whether the display engine runs,
// and hooks into the connection, the guide and the clip factory. A hook that is not set does nothing.
class ViewRuntime {
public:
    ViewRuntime() = delete;

    static void attach(engine::Juggler* juggler, engine::Stage* stage);
    static void detach();
    // Throws engine::Error when no frame clock is attached.
    static engine::Juggler& juggler();
    static bool hasJuggler();
    // Null when none is attached.
    static engine::Stage* stage();

    // False while the app is in the background (the display engine is stopped).
    inline static bool started = true;

    // The fonts of text fields made by the framework: those of AssetMgr unless others were set.
    static engine::Ptr<engine::FontRegistry> fonts();
    static void setFonts(engine::Ptr<engine::FontRegistry> fonts);

    // The app's wall-clock timers (outside the frame clock), or none.
    inline static engine::RealTimerSource* timers = nullptr;
    // sendData of the game connection.
    inline static std::function<void(const std::shared_ptr<com::net::IData>&)> sendData;
    // gotoNext and sendNextSeverStep of the running new-player guide.
    inline static std::function<void()> guideGotoNext;
    inline static std::function<void()> guideSendNextServerStep;
    // Whether a new-player guide runs, and its loading hold (set while a battle loads).
    inline static std::function<bool()> guideRunning;
    inline static std::function<void(bool)> guideSetLoading;
    // The clip factory: a skeletal clip of that animation name from the main asset manager, released when
    // its animation completes; null when it cannot be made.
    inline static std::function<engine::Ptr<engine::DisplayObject>(const std::string& name)> createClip;
    // Plays the named animation of a clip that createClip made.
    inline static std::function<void(const engine::Ptr<engine::DisplayObject>& clip, const std::string& name)>
        playClip;

private:
    inline static engine::Juggler* juggler_ = nullptr;
    inline static engine::Stage* stage_ = nullptr;
    inline static engine::Ptr<engine::FontRegistry> fonts_;
};

}  // namespace com::view
