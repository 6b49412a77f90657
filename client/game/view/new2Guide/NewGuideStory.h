#pragma once
#include <functional>
#include <memory>
#include <string>

#include "client/game/data/NewDialogData.h"
#include "client/game/view/viewBase/NewGuideStoryBase.h"
#include "engine/anim/DelayedCall.h"
#include "engine/display/Sprite.h"
#include "engine/geom/Rectangle.h"

namespace game::view::new2Guide {

// The guide's dialogue box: one line typed out with the speaker's name and portrait, at the right or
// left edge. A tap completes the typing, or on a complete line asks for the next one.
class NewGuideStory : public viewBase::NewGuideStoryBase {
public:
    static constexpr double TYPE_INTERVAL = 0.07;

    NewGuideStory();
    void setData(const std::shared_ptr<game::data::NewDialogData>& line);
    // Lifts the box above a hole it would cover (the control the guide asks the player to tap), or puts
    // it back at the bottom when it covers none. The hole is in this view's units.
    void keepClearOf(const engine::Rectangle& hole);
    void dispose() override;

    // Called on a tap on a complete line.
    std::function<void()> onNext;

    bool isComplete() const { return complete_; }
    bool isRight() const { return right_; }
    const engine::Ptr<engine::Sprite>& content() const { return content_; }
    const engine::Ptr<engine::Image>& portrait() const { return portrait_; }

private:
    void onTap();
    void typeTick();
    void stopTyping();

    engine::Ptr<engine::Sprite> content_;
    engine::Ptr<engine::Image> portrait_;
    engine::Ptr<engine::DelayedCall> typing_;
    std::string text_;
    std::size_t shown_ = 0;  // bytes of text_ shown
    float width_ = 960;
    float bottomY_ = 0;  // the content's y with the box at the bottom
    bool complete_ = true;
    bool right_ = false;
};

}  // namespace game::view::new2Guide
