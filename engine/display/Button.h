#pragma once
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TouchEvent.h"

namespace engine {

// A push button: a background image inside a content sprite (contents(), which also takes extra
// children such as a caption). A press shows the down texture (the up one when none is set) and scales
// the contents to scaleWhenDown about their centre. A touch that moves more than MAX_DRAG_DIST outside
// the button's stage bounds shows the up state again, coming back shows down again, and a release in
// the down state dispatches "triggered" (bubbling). Disabled, it ignores touches and shows the disabled
// texture, or the up texture through a greyscale filter when it has none.
class Button : public DisplayObjectContainer {
public:
    static constexpr float MAX_DRAG_DIST = 50;

    // Throws for a null up texture.
    explicit Button(Ptr<Texture> upState, Ptr<Texture> downState = nullptr,
                    Ptr<Texture> disabledState = nullptr);

    const Ptr<Sprite>& contents() const { return contents_; }
    const Ptr<Image>& background() const { return background_; }

    const Ptr<Texture>& upState() const { return up_; }
    const Ptr<Texture>& downState() const { return down_; }
    const Ptr<Texture>& disabledState() const { return disabled_; }
    void setUpState(Ptr<Texture> t);
    void setDownState(Ptr<Texture> t);
    void setDisabledState(Ptr<Texture> t);

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    float scaleWhenDown() const { return scaleWhenDown_; }
    void setScaleWhenDown(float s) { scaleWhenDown_ = s; }
    // True while a press shows the down state.
    bool isDown() const { return state_ == State::Down; }
    bool isPressed() const { return pressed_; }

private:
    enum class State { Up, Down, Disabled };
    void onTouch(TouchEvent& event);
    void show(State state);

    Ptr<Texture> up_, down_, disabled_;
    Ptr<Sprite> contents_;
    Ptr<Image> background_;
    State state_ = State::Up;
    bool enabled_ = true;
    bool pressed_ = false;
    float scaleWhenDown_ = 0.9f;
};

}  // namespace engine
