/*
 * Shows the hero row of the formation and turns an upward pull on a cell into a drag that carries
 * the hero. The row is filled once, by show or by the first validate, and later updates either
 * redraw one cell or rebuild it all. Cells report touches through callbacks set in makeCell;
 * onCellTouch starts the drag and freezes scrolling, and onDragComplete undoes both.
 */
#include "client/game/view/heroHall/NewHeroList.h"

#include "client/com/dragDrop/DragDropManager.h"
#include "client/game/common/Constants.h"
#include "client/game/data/HeroData.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/view/heroHall/render/HeroIconRender.h"
#include "engine/display/TouchEvent.h"
#include "engine/ui/DragData.h"
#include "engine/ui/DragDropEvent.h"
#include "engine/ui/DragDropManager.h"
#include "engine/ui/List.h"

namespace game::view::heroHall {

using managers::HeroDataMgr;

NewHeroList::NewHeroList(bool isDragEnable)
    : HeroListRender(isDragEnable, Shape{ITEM_W, ITEM_H, false, false}), dragEnable_(isDragEnable) {
    // Nothing is chosen when the formation opens.
    _selectedIndex = -1;
}

void NewHeroList::init() {
    HeroListRender::init();
    setSize(WIDTH, HEIGHT);
}

void NewHeroList::show() {
    filled_ = true;
    HeroListRender::show();
}

engine::Ptr<render::HeroIconRender> NewHeroList::makeCell(const engine::Ptr<engine::DisplayObject>& clip) {
    auto cell = std::make_shared<render::HeroIconRender>(clip, dragEnable_);
    // The callbacks hold a bare pointer to this list, so a cell must not fire them after the list
    // is gone.
    cell->onDragTouch = [this](render::HeroIconRender& c, engine::TouchEvent& e) { onCellTouch(c, e); };
    cell->onDragComplete = [this] { onDragComplete(); };
    return cell;
}

void NewHeroList::validate() {
    // filled_ makes this a one-time fill: updateHeroList sets it, and later validations go
    // straight to the base.
    if (!filled_) updateHeroList();
    HeroListRender::validate();
}

void NewHeroList::updateHeroList(const Hero& hero) {
    // A single cell can be redrawn only once the row exists; before the first fill, a given hero
    // leads to a full build instead.
    if (hero && filled_) {
        updateItem(hero);
        return;
    }
    filled_ = true;
    HeroListRender::updateHeroList();
}

void NewHeroList::clearSelection() {
    _selectedIndex = -1;
    if (list_hero) list_hero->setSelectedIndex(-1);
}

// Null for an index past the end, a list not yet built or an item of another type.
NewHeroList::Hero NewHeroList::heroAt(std::size_t i) const {
    auto data = list_hero ? list_hero->dataProvider() : nullptr;
    if (!data || i >= data->size()) return nullptr;
    const auto* h = std::any_cast<Hero>(&data->at(i));
    return h ? *h : nullptr;
}

// The set holds the exceptions, so cells are draggable by default. It is keyed by item index: a
// ban stays with the position, not with the hero shown there.
void NewHeroList::setItemDragEnable(std::size_t i, bool enable) {
    if (enable)
        noDrag_.erase(i);
    else
        noDrag_.insert(i);
}

void NewHeroList::onCellTouch(render::HeroIconRender& cell, engine::TouchEvent& e) {
    if (e.getTouch(&cell, engine::TouchPhase::Ended)) {
        dragging_ = false;
        return;
    }
    const auto* moved = e.getTouch(&cell, engine::TouchPhase::Moved);
    auto* dd = com::dragDrop::DragDropManager::instance();
    const Hero& hero = cell.hero();
    // A drag needs a real hero (id above 0) that has no seat yet; empty slots and the buy cell
    // fail the id test. dragging_ keeps further move events of the same touch from starting a
    // second drag.
    if (!moved || dragging_ || !dd || dd->isDragging() || noDrag_.contains(cell.index()) || !hero ||
        hero->id <= 0 || hero->seat != 0)
        return;
    // The drag starts once the finger has left the row upwards.
    const auto local = globalToLocal({moved->globalX(), moved->globalY()});
    // Zero is the top edge of the row: at y = 12 the finger is still in it and may be scrolling,
    // at y = -3 the drag begins.
    if (local.y > 0) return;
    dragging_ = true;
    auto drag = std::make_shared<engine::DragData>();
    drag->setDataForFormat("hero", hero);
    const auto& avatar = render::HeroIconRender::dragAvatar();
    avatar->setHero(hero);
    avatar->setScale(static_cast<float>(common::Constants::scale));
    // Scrolling is switched off so that the row does not move along with the finger;
    // onDragComplete turns it back on.
    list_hero->setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
    list_hero->stopScrolling();
    // The offset of half a cell, -50.5 and -50, centres the avatar on the finger.
    dd->startDrag(std::static_pointer_cast<engine::DisplayObject>(cell.shared_from_this()), *moved, drag,
                  avatar, -ITEM_W / 2, -ITEM_H / 2);
}

void NewHeroList::onDragComplete() {
    dragging_ = false;
    if (list_hero) list_hero->setHorizontalScrollPolicy(engine::ScrollPolicy::Auto);
    if (HeroDataMgr::instance()->isMaxBattle()) dispatch("61", -1);
}

void NewHeroList::dispose() {
    noDrag_.clear();
    HeroListRender::dispose();
}

}  // namespace game::view::heroHall
