#pragma once
#include "engine/display/Sprite.h"
#include "engine/display/TouchEvent.h"

namespace com::components {

// A sprite with an optional half-black background behind its content.
class ZRSprite : public engine::Sprite {
public:
    engine::Ptr<engine::DisplayObject> background;

    // A picture of maxWidth x maxHeight (times the scale), or twice the stage size for 0, centred on the
    // full screen when x (y) is 0; with isClickColse a tap on it calls onCloseBackground.
    virtual void showBackground(bool isClickColse = false, float x = 0, float y = 0, float maxWidth = 0,
                                float maxHeight = 0);
    // The arguments have no effect: the sprite is centred on the full screen.
    void setToCenter(float x = 0, float y = 0);
    void dispose() override;

protected:
    virtual void onCloseBackground() {}

private:
    void onBackgroundTouch(engine::TouchEvent& event);
};

}  // namespace com::components
