/*
 * Shows the mercenaries as a horizontally paged list and tells the rest of the client which one is
 * selected. updateMercenaryList stores the records and hands them to the list, so a list index is
 * also an index into records_. A selection made by touch or by setSelectedIndex arrives in
 * onChange, which remembers the index and has announce dispatch the record. The cells share one
 * selection clip, which this view creates and disposes.
 */
#include "client/game/view/tavern/MercenaryListRender.h"

#include "client/com/sound/SoundManager.h"
#include "client/com/view/EventType.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/view/comm/SelectionClip.h"
#include "client/game/view/tavern/MercenaryIconRender.h"
#include "engine/ui/ListCollection.h"
#include "engine/ui/Scroller.h"

namespace game::view::tavern {

MercenaryListRender::MercenaryListRender() : View(true) {}

void MercenaryListRender::init() {
    list_hero = std::make_shared<engine::List>();
    engine::ListLayout layout = list_hero->layout();
    layout.type = engine::LayoutType::TiledColumns;
    layout.setGap(3);
    layout.useSquareTiles = false;
    layout.horizontalAlign = engine::HorizontalAlign::Left;
    layout.verticalAlign = engine::VerticalAlign::Top;
    layout.paging = engine::Paging::Horizontal;
    list_hero->setLayout(layout);
    list_hero->setVerticalScrollPolicy(engine::ScrollPolicy::Off);
    list_hero->setItemSize(MercenaryIconRender::SIZE, MercenaryIconRender::SIZE);
    selectedAnimation = comm::SelectionClip::create();
    // The factory captures its own copy of the pointer, not the view, so cells made later still
    // get the same clip.
    auto clip = selectedAnimation;
    list_hero->setItemRendererFactory([clip]() -> engine::Ptr<engine::ListItemRenderer> {
        return std::make_shared<MercenaryIconRender>(clip);
    });
    list_hero->setSize(720, 100);
    addChild(list_hero);
    registerField("list_hero", list_hero);
}

void MercenaryListRender::addListenerHandler() {
    addViewListener(list_hero, engine::Event::CHANGE, delegate(&MercenaryListRender::onChange));
    addViewListener(list_hero, engine::Scroller::SCROLL, delegate(&MercenaryListRender::onScroll));
}

void MercenaryListRender::show() {
    // Showing the view again changes no selection and so fires no change event; the record is
    // announced here instead.
    if (list_hero->selectedIndex() >= 0) announce();
}

void MercenaryListRender::updateMercenaryList(const std::vector<TavernData::Mercenary>& list) {
    records_ = list;
    list_hero->setDataProvider(engine::ListCollection::of(records_));
}

void MercenaryListRender::setSelectedIndex(int index) {
    _selectedIndex = index;
    // Going through -1 makes choosing the current index count as a change. With 2 already
    // selected, setting 2 again still announces the record, and onChange skips the -1 step.
    list_hero->setSelectedIndex(-1);
    list_hero->setSelectedIndex(index);
    list_hero->setHorizontalScrollPosition(static_cast<float>(POSTION));
}

void MercenaryListRender::updateItem(const TavernData::Mercenary& record) {
    // Records are compared by pointer: the caller must pass the very object held in the list, as
    // an equal copy redraws nothing.
    for (std::size_t i = 0; i < records_.size(); ++i)
        if (records_[i] == record) list_hero->updateItem(i);
}

void MercenaryListRender::stopAllSound() {
    auto sound = com::sound::SoundManager::instance();
    // Goes through the whole hero table rather than this list, so a hero's sound stops even if its
    // mercenary is no longer listed.
    for (const auto& hero : managers::HeroDataMgr::instance()->hash.values())
        if (hero && !hero->sound.empty()) sound->stopSound(hero->sound);
}

void MercenaryListRender::onChange(engine::Event&) {
    if (list_hero->selectedIndex() < 0) return;
    _selectedIndex = list_hero->selectedIndex();
    announce();
}

void MercenaryListRender::announce() {
    const int i = list_hero->selectedIndex();
    if (i < 0 || i >= static_cast<int>(records_.size())) return;
    com::view::ViewDispatcher::dispatch(com::view::EventType::NOTIFY_MERCENARY_SELECT,
                                        records_[static_cast<std::size_t>(i)]);
}

void MercenaryListRender::dispose() {
    if (isDisposed()) return;
    if (selectedAnimation) {
        // The clip may hang on a cell or on nothing at all, so it is detached and disposed here
        // before the base takes down the list.
        selectedAnimation->removeFromParent();
        selectedAnimation->dispose();
        selectedAnimation.reset();
    }
    View::dispose();
}

void MercenaryListRender::onScroll(engine::Event&) {
    POSTION = list_hero->horizontalScrollPosition();
}

}  // namespace game::view::tavern
