#pragma once
#include <functional>
#include <memory>

#include "client/game/view/viewBase/HeroIcoRenderBase.h"
#include "engine/display/TouchEvent.h"
#include "engine/signal/Connection.h"

namespace game::data {
class HeroData;
}

namespace game::view::heroHall::render {

class StarBarRender;

// One square hero cell: an owned hero (id > 0), an empty slot (id 0) or the buy-slot cell (id -1).
class HeroIconRender : public viewBase::HeroIcoRenderBase {
public:
    // `selectedAnimation` is the list's shared highlight (none for a standalone icon).
    explicit HeroIconRender(engine::Ptr<engine::DisplayObject> selectedAnimation = nullptr,
                            bool isDragEnable = false, bool hideStars = false);

    // A plain icon of the advance and star tabs: no highlight, no stars of its own, no touches.
    static engine::Ptr<HeroIconRender> standalone(float x, float y);
    // The highlight that a list moves onto its selected cell (centred on its position).
    static engine::Ptr<engine::DisplayObject> selectionMark();
    // The one avatar of every hero drag in the program: made at the first drag, not touchable; each drag
    // sets its hero and scale.
    static const engine::Ptr<HeroIconRender>& dragAvatar();

    // What a drag source cell does with a touch on it and when a drag from it ends (set by its list).
    std::function<void(HeroIconRender&, engine::TouchEvent&)> onDragTouch;
    std::function<void()> onDragComplete;
    // Adds or removes the touch and drag-complete listeners that call the two handlers above.
    void setDragEnable(bool enable);
    bool isDragEnable() const { return dragTouch_.connected(); }

    void setHero(const std::shared_ptr<game::data::HeroData>& hero);
    const std::shared_ptr<game::data::HeroData>& hero() const { return hero_; }
    const engine::Ptr<StarBarRender>& starBar() const { return starBar_; }
    void dispose() override;

protected:
    void onDataChanged() override;
    void onSelectedChanged() override;

private:
    void draw();
    engine::Ptr<engine::DisplayObject> selectedAnimation_;
    bool hideStars_;
    std::shared_ptr<game::data::HeroData> hero_;
    engine::Ptr<StarBarRender> starBar_;
    engine::Connection dragTouch_, dragComplete_;
};

}  // namespace game::view::heroHall::render
