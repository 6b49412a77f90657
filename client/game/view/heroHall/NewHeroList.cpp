#include "client/game/view/heroHall/NewHeroList.h"

#include <algorithm>

#include "client/com/dragDrop/DragDropManager.h"
#include "client/com/sound/SoundManager.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/game/common/Constants.h"
#include "client/game/data/HeroData.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/view/heroHall/render/HeroIconRender.h"
#include "engine/display/TouchEvent.h"
#include "engine/ui/DragData.h"
#include "engine/ui/DragDropEvent.h"
#include "engine/ui/DragDropManager.h"

namespace game::view::heroHall {

using managers::HeroDataMgr;

NewHeroList::NewHeroList(bool isDragEnable) : View(true), dragEnable_(isDragEnable) {}

void NewHeroList::validate() {
    if (!built_) updateHeroList();
}

void NewHeroList::updateHeroList(const Hero& hero) {
    if (hero && built_) {
        updateItem(hero);
        return;
    }
    built_ = true;
    heroes_.clear();
    for (const auto& h : HeroDataMgr::instance()->hash.values())
        if (h && h->id > 0) heroes_.push_back(h);
    std::stable_sort(heroes_.begin(), heroes_.end(),
                     [](const Hero& a, const Hero& b) { return a->getPower() > b->getPower(); });
    for (const auto& item : items_) item->removeFromParent(true);
    items_.clear();
    itemDrag_.assign(heroes_.size(), dragEnable_);
    const std::size_t first = std::min(static_cast<std::size_t>(std::max(0, POSTION)), heroes_.size());
    for (std::size_t i = 0; i < heroes_.size(); ++i) {
        auto item = std::make_shared<render::HeroIconRender>();
        item->setHero(heroes_[i]);
        item->setName("hero_" + std::to_string(i));
        item->setPosition(ITEM_W * static_cast<float>(static_cast<int>(i) - static_cast<int>(first)), 0);
        item->setVisible(i >= first && i < first + PAGE);
        item->addEventListener(engine::TouchEvent::TOUCH, [this, i](engine::Event& e) { onItemTouch(i, e); });
        item->addEventListener(engine::DragDropEvent::DRAG_COMPLETE, [this](engine::Event&) {
            dragging_ = false;
            if (HeroDataMgr::instance()->isMaxBattle()) dispatch("61", -1);
        });
        addChild(item);
        items_.push_back(item);
    }
}

void NewHeroList::updateItem(const Hero& hero) {
    for (std::size_t i = 0; i < heroes_.size(); ++i)
        if (heroes_[i] == hero) items_[i]->setHero(hero);
}

engine::Ptr<render::HeroIconRender> NewHeroList::getChildItem(std::size_t i) const {
    return i < items_.size() ? items_[i] : nullptr;
}

NewHeroList::Hero NewHeroList::heroAt(std::size_t i) const {
    return i < heroes_.size() ? heroes_[i] : nullptr;
}

void NewHeroList::setItemDragEnable(std::size_t i, bool enable) {
    if (i < itemDrag_.size()) itemDrag_[i] = enable;
}

void NewHeroList::stopAllSound() {
    auto sound = com::sound::SoundManager::instance();
    for (const auto& h : HeroDataMgr::instance()->hash.values())
        if (h && !h->sound.empty()) sound->stopSound(h->sound);
}

void NewHeroList::onItemTouch(std::size_t i, engine::Event& e) {
    auto* t = dynamic_cast<engine::TouchEvent*>(&e);
    if (!t || i >= items_.size()) return;
    auto* item = items_[i].get();
    const Hero hero = heroes_[i];
    if (t->getTouch(item, engine::TouchPhase::Began)) {
        dragging_ = false;
        return;
    }
    if (t->getTouch(item, engine::TouchPhase::Ended)) {
        if (!dragging_ && hero && hero->id > 0) {
            selected_ = static_cast<int>(i);
            dispatch("41", hero);
        }
        return;
    }
    const auto* moved = t->getTouch(item, engine::TouchPhase::Moved);
    auto* dd = com::dragDrop::DragDropManager::instance();
    if (!moved || dragging_ || !dd || dd->isDragging() || !itemDrag_[i] || !hero || hero->id == 0 ||
        hero->seat != 0)
        return;
    // The drag starts once the finger rises to the items' top edge.
    const auto local = globalToLocal({moved->globalX(), moved->globalY()});
    if (local.y > 0) return;
    dragging_ = true;
    auto drag = std::make_shared<engine::DragData>();
    drag->setDataForFormat("hero", hero);
    auto avatar = std::make_shared<render::HeroIconRender>();
    avatar->setHero(hero);
    avatar->setScale(static_cast<float>(common::Constants::scale));
    dd->startDrag(items_[i], *moved, drag, avatar, -ITEM_W / 2, -ITEM_H / 2);
}

void NewHeroList::addListenerHandler() {}

void NewHeroList::dispose() {
    items_.clear();
    heroes_.clear();
    View::dispose();
}

}  // namespace game::view::heroHall
