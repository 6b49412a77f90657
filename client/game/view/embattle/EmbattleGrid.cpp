/*
 * Keeps one formation cell's hero, seat and preview in step while the player taps and drags. A new
 * hero is seated first, its cell joins a queue shared by all cells, and once the batch of
 * resources has loaded the waiting cells build their previews. In a move between cells the
 * target's onDrop runs first and leaves the displaced hero in the drag data, from which the
 * source's onDragComplete takes its new content. Events 61 and 62 carry taps and line-up changes
 * outward.
 */
#include "client/game/view/embattle/EmbattleGrid.h"

#include <algorithm>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/dragDrop/DragDropManager.h"
#include "client/com/langue/Langue.h"
#include "client/com/utils/RollTips.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/game/common/Constants.h"
#include "client/game/data/HeroData.h"
#include "client/game/dialog/ResignDlg.h"
#include "client/game/fight/Position.h"
#include "client/game/hero/Hero.h"
#include "client/game/manager/BattleAssets.h"
#include "client/game/manager/BattleHeroMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "client/spriter/AnimationCreator.h"
#include "engine/display/TouchEvent.h"
#include "engine/ui/DragData.h"
#include "engine/ui/DragDropEvent.h"
#include "engine/ui/DragDropManager.h"

namespace game::view::embattle {

using managers::HeroDataMgr;
using viewBase::LayoutKit;

namespace {

int freeOwnHeroes() {
    return static_cast<int>(HeroDataMgr::instance()->getFreeBattleHero().size());
}

void fire(const std::string& type, std::any data = {}) {
    com::view::ViewDispatcher::dispatch(type, std::move(data));
}

}  // namespace

std::vector<std::weak_ptr<EmbattleGrid>>& EmbattleGrid::list_loader() {
    static std::vector<std::weak_ptr<EmbattleGrid>> list;
    return list;
}

EmbattleGrid::EmbattleGrid(int index) : index_(index) {}

void EmbattleGrid::init() {
    setName(std::to_string(index_));
    // Invisible but still hit: the stage skips objects of alpha 0 for touches.
    empty_ico->setAlpha(0.01f);
    // The add mark sits centred on the base plate's top edge.
    btn_add->contents()->addChild(addIamge);
    // The division cancels the button's own scaling of its children: with an image 29 wide and
    // scaleX 0.5, x is (89 - 29) / 2 / 0.5 = 60, which shows as 30.
    addIamge->setPosition((89 - addIamge->width()) / 2 / btn_add->scaleX(), -addIamge->height() / 2);
    setClickTarget(empty_ico);
}

void EmbattleGrid::addListenerHandler() {
    addViewListener(empty_ico, engine::Event::TRIGGERED, delegate(&EmbattleGrid::onTapTriggered));
    addViewListener(btn_add, engine::Event::TRIGGERED, delegate(&EmbattleGrid::onTapTriggered));
    for (const auto& b : {empty_ico, btn_add})
        addViewListener(b, engine::TouchEvent::TOUCH, delegate(&EmbattleGrid::onTouch));
    auto self = std::static_pointer_cast<engine::EventDispatcher>(shared_from_this());
    addViewListener(self, engine::DragDropEvent::DRAG_ENTER, delegate(&EmbattleGrid::onDragEnter));
    addViewListener(self, engine::DragDropEvent::DRAG_DROP, delegate(&EmbattleGrid::onDrop));
    addViewListener(self, engine::DragDropEvent::DRAG_COMPLETE, delegate(&EmbattleGrid::onDragComplete));
}

bool EmbattleGrid::holdsHelpHero() const {
    return curr_hero_ && curr_hero_->id == 0;
}

void EmbattleGrid::setCurrHero(const Hero& hero) {
    if (curr_hero_ && curr_hero_ != hero) curr_hero_->seat = 0;
    curr_hero_ = hero;
    if (hero) {
        hero->currenthp = hero->hp;
        hero->seat = seat();
    }
}

void EmbattleGrid::updateView(const Hero& hero, bool isNow) {
    if (holdsHelpHero()) return;
    // Dropping the pointer first makes setCurrHero skip the seat reset, so a previous hero that
    // another cell has already taken keeps its new seat.
    curr_hero_.reset();
    setCurrHero(hero);
    startLoader(isNow);
}

void EmbattleGrid::release() {
    if (holdsHelpHero()) return;
    curr_hero_.reset();
    dropPreview();
}

// With isNow false a hero just joins the queue, so several cells can be filled and a last call
// with isNow true loads for all of them. A cell without a hero needs no resources and drops its
// preview at once.
void EmbattleGrid::startLoader(bool isNow) {
    auto assets = manager::BattleAssets::instance();
    auto& waiting = list_loader();
    auto runBatch = [assets] {
        assets->loadQueue([](double ratio) {
            if (ratio < 1) return;
            // The queue is emptied before the previews are built, so a cell queued during that
            // work waits for the next batch. A weak entry whose cell has died is skipped.
            auto cells = std::move(list_loader());
            list_loader().clear();
            for (const auto& w : cells)
                if (auto c = w.lock(); c && !c->isDisposed()) c->createAvatarHandler();
            com::utils::ShowLoader::remove();
        });
    };
    if (curr_hero_) {
        auto creator = spriter::AnimationCreator::instance();
        creator->loadHeroRes(*curr_hero_, *assets);
        creator->loadHeroSkillRes(*curr_hero_, *assets);
        com::utils::ShowLoader::add();
        waiting.push_back(std::static_pointer_cast<EmbattleGrid>(shared_from_this()));
        if (isNow) runBatch();
        return;
    }
    dropPreview();
    // The last cell of a round may be empty, yet it must still start the load for the cells queued
    // before it.
    if (isNow && !waiting.empty() && !assets->isLoading())
        runBatch();
    else if (isNow && !assets->isLoading())
        com::utils::ShowLoader::remove();
}

void EmbattleGrid::dropPreview() {
    if (!heroAnimation) return;
    heroAnimation->stopAnimation();
    heroAnimation->removeFromParent();
    heroAnimation.reset();
}

void EmbattleGrid::createAvatarHandler() {
    dropPreview();
    if (!curr_hero_) return;
    curr_hero_->team = 1;
    auto copy = curr_hero_->cloneAs<data::HeroData>();
    // The clone takes the seat as its id, while the drag image uses the negative seat: for cell 2
    // these are 13 and -13, so the two never share an id.
    copy->id = curr_hero_->seat;
    copy->team = 1;
    copy->currenthp = copy->hp;
    auto unit =
        manager::BattleHeroMgr::instance()->createHero(copy, false, manager::BattleAssets::instance());
    if (!unit) return;
    unit->setScale(1);
    unit->data->seat = curr_hero_->seat;
    unit->startAnimation();
    unit->reastPos();
    // The cell is displaced on the screen: shift the unit back so that it stands on its field point.
    if (!myPoint) {
        // At scale 2 a cell at global (400, 300) stores (200, 150), and a unit whose field point
        // is (260, 210) gets the local position (60, 60). The point is taken once, so the cell
        // must keep its place after the first preview.
        const auto at = localToGlobal({0, 0});
        const auto scale = static_cast<float>(common::Constants::scale > 0 ? common::Constants::scale : 1);
        myPoint = engine::Point{at.x / scale, at.y / scale};
    }
    unit->setPosition(unit->x() - myPoint->x, unit->y() - myPoint->y);
    unit->setTouchable(false);
    addChild(unit);
    heroAnimation = unit;
}

void EmbattleGrid::onTapTriggered(engine::Event&) {
    auto* dd = com::dragDrop::DragDropManager::instance();
    if (dd && dd->isDragging()) return;
    auto heroes = HeroDataMgr::instance();
    const int limit = heroes->seatMax();
    if (curr_hero_) {
        if (curr_hero_->id > 0 && !touchHadMoved_) fire("61", std::to_string(index_));
        return;
    }
    // With a limit of 4, two placed heroes and a free one ask for the hero list. Two placed and
    // none free, with two owned, offer the tavern instead; once the player owns as many as the
    // limit, that offer is not made.
    if (heroes->getOnBattleHeroCount() < limit && freeOwnHeroes() > 0) {
        fire("61", std::to_string(index_));
    } else if (static_cast<int>(heroes->hash.size()) < limit) {
        game::dialog::ResignDlg::ask(getLangue("hero_buy_tip"), [] {
            com::dialog::DialogMgr::instance()->openByName("TavernDialog", {}, {},
                                                           [](const std::any&) { fire("62"); });
        });
    }
}

void EmbattleGrid::onTouch(engine::Event& e) {
    auto* t = dynamic_cast<engine::TouchEvent*>(&e);
    if (!t) return;
    const engine::Touch* began = t->getTouch(this, engine::TouchPhase::Began);
    if (began) touchHadMoved_ = false;
    if (!curr_hero_) return;
    if (holdsHelpHero()) {
        if (began) com::utils::RollTips::addLangue("not_move_hero");
        return;
    }
    auto* dd = com::dragDrop::DragDropManager::instance();
    const engine::Touch* moved = t->getTouch(this, engine::TouchPhase::Moved);
    if (!moved) return;
    touchHadMoved_ = true;
    // While a drag runs, further moves end here and start no second one.
    if (!dd || dd->isDragging() || isDraging) {
        isDraging = false;
        return;
    }
    isDraging = true;
    auto drag = std::make_shared<engine::DragData>();
    drag->setDataForFormat("hero_change", curr_hero_);
    engine::Ptr<engine::DisplayObject> avatar;
    if (heroAnimation) {
        auto copy = curr_hero_->cloneAs<data::HeroData>();
        copy->id = -seat();
        avatar =
            manager::BattleHeroMgr::instance()->createHero(copy, false, manager::BattleAssets::instance());
        if (avatar) avatar->setScale(static_cast<float>(common::Constants::scale));
    }
    dd->startDrag(shared_from_this(), *moved, drag, avatar, 0, 0);
}

void EmbattleGrid::onDragEnter(engine::Event& e) {
    auto* d = dynamic_cast<engine::DragDropEvent*>(&e);
    if (!d || !d->dragData()) return;
    if (d->dragData()->hasDataForFormat("hero") || d->dragData()->hasDataForFormat("hero_change"))
        if (auto* dd = com::dragDrop::DragDropManager::instance()) dd->acceptDrag(this);
}

void EmbattleGrid::onDrop(engine::Event& e) {
    auto* d = dynamic_cast<engine::DragDropEvent*>(&e);
    if (!d || !d->dragData()) return;
    auto& drag = *d->dragData();
    const bool fromList = drag.hasDataForFormat("hero");
    const Hero* carried = fromList ? drag.get<Hero>("hero") : drag.get<Hero>("hero_change");
    if (!carried || !*carried) return;
    // A copy is needed because carried may point into the "hero" slot, which is overwritten below.
    const Hero dragged = *carried;
    auto heroes = HeroDataMgr::instance();
    const int limit = heroes->seatMax();
    // Only a hero from the list entering an empty cell raises the count; a replacement or a move
    // between cells passes even at the limit.
    if (!curr_hero_ && fromList && heroes->getOnBattleHeroCount() >= limit) {
        auto text = getLangue("EMBATTLE_FOUR");
        if (auto p = text.find('*'); p != std::string::npos) text.replace(p, 1, std::to_string(limit));
        com::utils::RollTips::add(text.empty() ? "EMBATTLE_FOUR" : text);
        drag.setDataForFormat("hero", Hero{});
        return;
    }
    if (holdsHelpHero()) {
        // Handing the dragged hero back lets a source cell seat it again in onDragComplete.
        drag.setDataForFormat("hero", dragged);
        return;
    }
    const Hero previous = curr_hero_;
    // The displaced hero travels back under "hero": dragging A from seat 11 onto B at seat 15
    // gives A seat 15 here, and the source cell then finds B and gives it 11. An empty target
    // sends back null, which leaves the source empty.
    drag.setDataForFormat("hero", previous);
    if (!fromList && previous) curr_hero_.reset();  // the source cell takes it over with its seat
    setCurrHero(dragged);
    if (previous != dragged) fire("62", dragged);
    if (fromList && previous) fire("62", previous);
    startLoader(true);
}

void EmbattleGrid::onDragComplete(engine::Event& e) {
    auto* d = dynamic_cast<engine::DragDropEvent*>(&e);
    if (!d || !d->dragData() || holdsHelpHero()) return;
    isDraging = false;
    if (!d->dragData()->hasDataForFormat("hero_change")) return;
    if (d->isDropped()) {
        // The dragged hero already carries the target's seat; without this reset setCurrHero would
        // set that seat to 0.
        curr_hero_.reset();
        const Hero* back = d->dragData()->get<Hero>("hero");
        if (back && *back) {
            setCurrHero(*back);
            startLoader(true);
        } else {
            dropPreview();
        }
        fire("62");
        return;
    }
    // A drag that ends on no target takes the hero off the field, clearing its seat.
    const Hero gone = curr_hero_;
    setCurrHero(nullptr);
    dropPreview();
    fire("62", gone);
}

void EmbattleGrid::dispose() {
    // The seat is left as it is, so closing the view does not undo the line-up.
    curr_hero_.reset();
    heroAnimation.reset();
    View::dispose();
}

}  // namespace game::view::embattle
