#pragma once
#include <functional>
#include <memory>
#include <string>

#include "client/com/components/Scale9Button.h"
#include "client/com/view/Clickable.h"
#include "client/game/data/Goods.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace game::view::widget {

// One place an item drops (350 x 130): a main-line, dungeon or nightmare stage, or the arena ("0" and
// "-1"), open or closed for the player. A tap leads there or says why not.
class GoodsDropGuideRender : public com::view::Clickable {
public:
    GoodsDropGuideRender();

    // The row's background takes the row's taps; the go button does the same.
    engine::Ptr<com::components::Scale9Button> bg, taggoto_Scale9Button;
    // The place's picture on its backing, under the frame.
    engine::Ptr<engine::Image> backing, ico_hero, but_bg;
    engine::Ptr<engine::TextField> txt_isOpen, txt_des1, txt_drop, txt_droptype;

    void setData(const game::data::Goods::DropLocation& row);
    bool isOpen() const { return open_; }
    // The row's action: the tip of a closed row, "12_1" with an open stage, the arena in the town.
    void trigger();

    // Open rules by the player's progress.
    static bool stageOpen(const game::data::MainLineData& point);
    static bool arenaOpen();

    // True while the owning list scrolls: taps then do nothing.
    std::function<bool()> isScrolling;

    void addListenerHandler() override;

private:
    game::data::Goods::DropLocation row_;
    bool open_ = false;
};

}  // namespace game::view::widget
