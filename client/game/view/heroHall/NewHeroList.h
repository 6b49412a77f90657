#pragma once
#include <memory>
#include <set>

#include "client/game/view/heroHall/render/HeroListRender.h"

namespace engine {
class TouchEvent;
}

namespace game::view::heroHall {

// The hero list of the formation: the hall's list of heroes, empty slots and the buy-slot cell, whose
// cells can be dragged upwards out of the row onto the formation grid as "hero" (an owned hero without a
// seat only). It fills when it reaches the stage.
class NewHeroList : public render::HeroListRender {
public:
    using Hero = render::HeroListRender::Hero;
    static constexpr float ITEM_W = 101;
    static constexpr float ITEM_H = 100;
    static constexpr float WIDTH = 915, HEIGHT = 105;
    // The row's scroll position, kept across openings and logins (it belongs to the device).
    inline static float POSTION = 0;

    explicit NewHeroList(bool isDragEnable);

    void init() override;
    void show() override;
    // Rebuilds the row from the roster (hero = null), or redraws that hero's cell.
    void updateHeroList(const Hero& hero = nullptr);
    // Nothing chosen: no highlight, and the next tap on any hero chooses it.
    void clearSelection();
    // The record of item i, or null.
    Hero heroAt(std::size_t i) const;
    void setItemDragEnable(std::size_t i, bool enable);
    void validate() override;
    void dispose() override;

protected:
    float& position() override { return POSTION; }
    engine::Ptr<render::HeroIconRender> makeCell(const engine::Ptr<engine::DisplayObject>& clip) override;

private:
    void onCellTouch(render::HeroIconRender& cell, engine::TouchEvent& e);
    void onDragComplete();
    bool dragEnable_;
    bool filled_ = false;
    bool dragging_ = false;
    std::set<std::size_t> noDrag_;
};

}  // namespace game::view::heroHall
