#pragma once
#include <functional>
#include <memory>
#include <string>

#include "client/game/data/Goods.h"
#include "client/game/view/viewBase/GoodsDropGuideRenderBase.h"

namespace game::view::widget {

// One place an item drops (350 x 130): a main-line, dungeon or nightmare stage, or the arena ("0" and
// "-1"), open or closed for the player. A tap leads there or says why not.
class GoodsDropGuideRender : public viewBase::GoodsDropGuideRenderBase {
public:
    GoodsDropGuideRender();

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
