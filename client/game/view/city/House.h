#pragma once
#include <string>

#include "engine/display/Sprite.h"
#include "engine/display/TouchEvent.h"
#include "engine/signal/Signal.h"

namespace game::view::city {

// A town building: its picture (a looping clip, or a still image), press feedback (shrinks about its
// bottom centre) and `onClick` on a completed tap; a slide of more than 20 pixels sideways cancels it.
class House : public engine::Sprite {
public:
    static constexpr float CANCEL_DIST = 20;
    // `clip` may be null: the building then shows `still`.
    House(const std::string& name, engine::Ptr<engine::DisplayObject> clip,
          engine::Ptr<engine::DisplayObject> still);
    ~House() override;

    engine::Signal<House&> onClick;
    bool isScale = true;

    // Puts the clip on the frame clock, or takes it off.
    void play();
    void stop();
    const engine::Ptr<engine::DisplayObject>& clip() const { return clip_; }
    bool pressed() const { return pressed_; }
    void dispose() override;

private:
    void onTouch(engine::TouchEvent& event);
    void press(float globalX);
    void restore();

    engine::Ptr<engine::DisplayObject> clip_;
    bool pressed_ = false;
    float restX_ = 0, restY_ = 0, pressX_ = 0;
};

}  // namespace game::view::city
