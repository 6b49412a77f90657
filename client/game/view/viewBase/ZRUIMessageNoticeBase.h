#pragma once
#include <functional>
#include <string>

#include "engine/display/Scale9Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// A marquee strip across the top of the screen: a dark bar and a text that scrolls from the right edge to
// past the left one in 20 seconds. Hidden (alpha 0) while idle.
class ZRUIMessageNoticeBase : public engine::Sprite {
public:
    static constexpr double SCROLL_SECONDS = 20;
    static constexpr float BAR_HEIGHT = 45;

    ZRUIMessageNoticeBase();

    engine::Ptr<engine::Scale9Image> bgImage;
    engine::Ptr<engine::TextField> txt_noticeTxt;
    // What moves: the text itself, or a container holding it.
    engine::Ptr<engine::DisplayObject> mover;
    bool isTween = false;

    // Shows the runs and scrolls them; `done` runs when they have gone by.
    void scroll(const std::string& html, std::function<void()> done);
    // Hides the bar and stops the scroll.
    void onReset();
    float startX() const { return startX_; }

protected:
    void setMover(engine::Ptr<engine::DisplayObject> m, float startX);

private:
    float startX_ = 0;
};

}  // namespace game::view::viewBase
