/*
 * Turns the touch and drag events of one button into notices for the defence editor. A drag's
 * source writes its end into the drag data, the button it is dropped on adds its own, and the
 * source's completion handler joins both into one notice. The dragged_ flag carries the choice
 * between tap and drag from the first movement to the release, and end_ is called anew at each use
 * because the hero shown may have changed.
 */
#include "client/game/view/arena/EmbattleTouch.h"

#include "client/com/dragDrop/DragDropManager.h"
#include "client/game/common/Constants.h"
#include "client/game/common/Res.h"
#include "client/game/data/HeroData.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/manager/ZRGlobalDef.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/TouchEvent.h"
#include "engine/ui/DragData.h"
#include "engine/ui/DragDropEvent.h"
#include "engine/ui/DragDropManager.h"
#include "engine/ui/List.h"

namespace game::view::arena {

namespace {

void notify(const EmbattleNotice& notice) {
    manager::ZRFunctionManager::executeFunction(manager::ZRGlobalDef::PVP_REFRHES_BATTLE, notice);
}

}  // namespace

EmbattleTouch::EmbattleTouch(const engine::Ptr<engine::Button>& bg, EndOf end, ListOf list)
    : bg_(bg.get()), end_(std::move(end)), list_(std::move(list)) {
    touch_ = bg->addEventListener(engine::Event::TOUCH, [this](engine::Event& e) { onTouch(e); });
    // The hero is not checked here, so an empty cell accepts a drag too and can be filled by it.
    enter_ = bg->addEventListener(engine::DragDropEvent::DRAG_ENTER, [this](engine::Event&) {
        if (auto* dd = com::dragDrop::DragDropManager::instance()) dd->acceptDrag(bg_);
    });
    drop_ = bg->addEventListener(engine::DragDropEvent::DRAG_DROP, [this](engine::Event& e) {
        // The target's end must be in the drag data before the source's onComplete runs, which
        // reads it under this same key.
        if (auto* d = dynamic_cast<engine::DragDropEvent*>(&e); d && d->dragData())
            d->dragData()->setDataForFormat("taget_data", end_());
    });
    complete_ = bg->addEventListener(engine::DragDropEvent::DRAG_COMPLETE,
                                     [this](engine::Event& e) { onComplete(e); });
}

EmbattleTouch::~EmbattleTouch() = default;

void EmbattleTouch::onTouch(engine::Event& e) {
    auto* t = dynamic_cast<engine::TouchEvent*>(&e);
    if (!t) return;
    auto* dd = com::dragDrop::DragDropManager::instance();
    // During a drag no tap or second drag may arise from the same touch; a release seen here just
    // clears the flag.
    if (dd && dd->isDragging()) {
        if (t->getTouch(bg_, engine::TouchPhase::Ended)) dragged_ = false;
        return;
    }
    const auto self = end_();
    // A scrolling list voids the touch unless this object has already begun a drag, whose release
    // must still reach the code below.
    if (!self.data || self.data->id <= 0 || (list() && list()->isScrolling() && !dragged_)) return;
    if (t->getTouch(bg_, engine::TouchPhase::Began)) {
        dragged_ = false;
        return;
    }
    if (const engine::Touch* moved = t->getTouch(bg_, engine::TouchPhase::Moved); moved && dd && !dragged_) {
        // Set before startDrag, so that further movements of this touch do not start a second
        // drag.
        dragged_ = true;
        // The list would otherwise scroll along with the drag; onComplete turns vertical scrolling
        // on again.
        if (auto* l = list()) {
            l->setVerticalScrollPolicy(engine::ScrollPolicy::Off);
            l->stopScrolling();
        }
        auto data = std::make_shared<engine::DragData>();
        data->setDataForFormat("cur_data", self);
        auto avatar = std::make_shared<engine::Image>(
            viewBase::LayoutKit::texture(common::Res::getHeroIconTextures(self.data->show)));
        avatar->setScale(static_cast<float>(common::Constants::scale));
        dd->startDrag(bg_->shared_from_this(), *moved, data, avatar, -bg_->width() / 2, -bg_->height() / 2);
        return;
    }
    if (t->getTouch(bg_, engine::TouchPhase::Ended)) {
        // Reads and clears the flag in one step: the release that ends a drag is not reported as a
        // tap, and the next touch starts unmarked.
        if (std::exchange(dragged_, false)) return;
        notify({self.type == 1 ? EmbattleNotice::TAP_ENTRY : EmbattleNotice::TAP_CELL, self,
                EmbattleNotice::End{}});
    }
}

void EmbattleTouch::onComplete(engine::Event& e) {
    // Flag and scrolling are restored before the early return, so an event without drag data does
    // not leave the list locked.
    dragged_ = false;
    if (auto* l = list()) l->setVerticalScrollPolicy(engine::ScrollPolicy::On);
    auto* d = dynamic_cast<engine::DragDropEvent*>(&e);
    if (!d || !d->dragData()) return;
    const auto* cur = d->dragData()->get<EmbattleNotice::End>("cur_data");
    const auto* to = d->dragData()->get<EmbattleNotice::End>("taget_data");
    EmbattleNotice notice{EmbattleNotice::DRAG, cur ? *cur : end_(), std::nullopt};
    // Without a drop tagetData stays absent; a drop on an empty cell instead gives an end whose
    // hero is null.
    if (to) notice.tagetData = *to;
    notify(notice);
}

}  // namespace game::view::arena
