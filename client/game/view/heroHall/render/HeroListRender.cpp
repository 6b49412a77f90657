/*
 * Fills a horizontally paged list with hero cells and turns a choice in it into a hero-selected
 * event or a slot purchase. content() builds the rows from HeroDataMgr and GameMgr,
 * updateHeroList() hands them to the list, and makeCell() creates the cells. init() creates the
 * list, so it has to run before a selection or size is set. The scroll handler stores the
 * position, and show() and the bought-slot handler restore it after their refill.
 */
#include "client/game/view/heroHall/render/HeroListRender.h"

#include <algorithm>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/sound/SoundManager.h"
#include "client/com/view/EventType.h"
#include "client/game/data/HeroData.h"
#include "client/game/dialog/ResignDlg.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/net/message/EquipMessage.h"
#include "client/game/view/heroHall/render/HeroIconRender.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "engine/ui/ListCollection.h"

namespace game::view::heroHall::render {

using managers::GameMgr;
using managers::HeroDataMgr;

HeroListRender::HeroListRender(bool isDragEnable) : HeroListRender(isDragEnable, Shape{}) {}

HeroListRender::HeroListRender(bool, Shape shape) : View(true), shape_(shape) {}

engine::Ptr<HeroIconRender> HeroListRender::makeCell(const engine::Ptr<engine::DisplayObject>& clip) {
    return std::make_shared<HeroIconRender>(clip);
}

void HeroListRender::init() {
    selectedAnimation = HeroIconRender::selectionMark();
    list_hero = std::make_shared<engine::List>();
    list_hero->setName("list_hero");
    engine::ListLayout layout;
    layout.type = engine::LayoutType::TiledColumns;
    layout.useSquareTiles = false;
    layout.paging = engine::Paging::Horizontal;
    layout.horizontalAlign = engine::HorizontalAlign::Left;
    layout.verticalAlign = engine::VerticalAlign::Top;
    list_hero->setLayout(layout);
    list_hero->setItemSize(shape_.cellWidth, shape_.cellHeight);
    list_hero->setVerticalScrollPolicy(engine::ScrollPolicy::Off);
    // The factory holds its own copy of the pointer, so the cells it makes share one highlight.
    // makeCell is virtual, so a derived list can supply its own cells.
    auto clip = selectedAnimation;
    list_hero->setItemRendererFactory(
        [this, clip]() -> engine::Ptr<engine::ListItemRenderer> { return makeCell(clip); });
    addChild(list_hero);
    registerField("list_hero", list_hero);
    if (shape_.fillAtInit) updateHeroList();
}

std::vector<HeroListRender::Hero> HeroListRender::content() {
    auto mgr = HeroDataMgr::instance();
    std::vector<Hero> out;
    for (const auto& id : mgr->hash.keys())
        if (auto h = mgr->hash.getValue(id)) out.push_back(h);
    // Equal power falls back to the lower id, so the order does not depend on the key order of the
    // hash: ids 7 and 3 at power 500 and id 9 at 900 give 9, 3, 7.
    std::stable_sort(out.begin(), out.end(), [](const Hero& a, const Hero& b) {
        if (a->getPower() != b->getPower()) return a->getPower() > b->getPower();
        return a->id < b->id;
    });
    // Prices are keyed by slot number, so slots + 1 is the next one on sale. Three heroes, 5 slots
    // and a price for slot 6 give 3 heroes, 2 blanks and the buy cell. With more heroes than slots
    // no blank is added and no hero is dropped.
    const int slots = GameMgr::instance()->hero_gridCount;
    while (static_cast<int>(out.size()) < slots) out.push_back(std::make_shared<game::data::HeroData>());
    if (HeroDataMgr::list_heroGrid.containsKey(slots + 1)) {
        auto buy = std::make_shared<game::data::HeroData>();
        buy->id = -1;
        out.push_back(buy);
    }
    return out;
}

void HeroListRender::updateHeroList() {
    if (list_hero) list_hero->setDataProvider(engine::ListCollection::of(content()));
}

void HeroListRender::setSelectedIndex(int index) {
    _selectedIndex = index;
    // Passing through -1 makes this a real change even when the index is already selected;
    // onChange returns early on -1.
    list_hero->setSelectedIndex(-1);
    list_hero->setSelectedIndex(index);
    list_hero->setHorizontalScrollPosition(position());
}

void HeroListRender::updateItem(const Hero& hero) {
    auto data = list_hero->dataProvider();
    if (!data || !hero) return;
    // Matching by id as well as by object lets a fresh copy of a hero find its cell. The search
    // stops at the first match.
    for (std::size_t i = 0; i < data->size(); ++i)
        if (const auto* h = std::any_cast<Hero>(&data->at(i));
            h && *h && (*h == hero || (*h)->id == hero->id)) {
            list_hero->updateItem(i);
            return;
        }
}

void HeroListRender::stopAllSound() {
    auto mgr = HeroDataMgr::instance();
    for (const auto& id : mgr->hash.keys())
        if (auto h = mgr->hash.getValue(id); h && !h->sound.empty())
            com::sound::SoundManager::instance()->stopSound(h->sound);
}

void HeroListRender::validate() {
    if (list_hero) list_hero->validate();
}

engine::Ptr<HeroIconRender> HeroListRender::getChildItem(std::size_t i) {
    if (!list_hero) return nullptr;
    // Builds pending cells first, so that the lookup sees data set just before.
    list_hero->validate();
    return std::dynamic_pointer_cast<HeroIconRender>(list_hero->rendererAt(i));
}

void HeroListRender::setSize(float width, float height) {
    list_hero->setWidth(width);
    list_hero->setHeight(height);
}

void HeroListRender::addListenerHandler() {
    addViewListener(list_hero, "change", delegate(&HeroListRender::onChange));
    addViewListener(list_hero, "scroll", delegate(&HeroListRender::onScroll));
    addContextListener(com::view::EventType::BUY_HERO_GRID, delegate(&HeroListRender::onGridBought));
}

void HeroListRender::show() {
    updateHeroList();
    setSelectedIndex(_selectedIndex);
}

void HeroListRender::onScroll(engine::Event&) {
    // position() returns a reference, so the write reaches the static value and outlives this
    // list.
    position() = list_hero->horizontalScrollPosition();
}

void HeroListRender::onChange(engine::Event&) {
    const int index = list_hero->selectedIndex();
    auto data = list_hero->dataProvider();
    if (index < 0 || !data || static_cast<std::size_t>(index) >= data->size()) return;
    const auto* h = std::any_cast<Hero>(&data->at(static_cast<std::size_t>(index)));
    if (!h || !*h) return;
    // The buy cell does not stay selected: _selectedIndex keeps its earlier value, to which show()
    // returns. A blank slot (id 0) matches neither branch.
    if ((*h)->id == -1) {
        list_hero->setSelectedIndex(-1);
        buyHeroGrid();
    } else if ((*h)->id > 0) {
        _selectedIndex = index;
        dispatch(com::view::EventType::UPDATE_HERO_SELECTED, *h);
    }
}

void HeroListRender::buyHeroGrid() {
    const int next = GameMgr::instance()->hero_gridCount + 1;
    if (!HeroDataMgr::list_heroGrid.containsKey(next)) return;
    if (shape_.keepDialogsVisible) com::dialog::DialogMgr::instance()->isVisibleDialogs(true);
    // The price replaces the first '*' and the slot number the first '&': with 8 slots the offer
    // is slot 9 at the price stored under 9. Confirming just sends the request; the list is
    // refilled when BUY_HERO_GRID arrives.
    std::string text = getLangue("buyHeroGrid");
    if (auto p = text.find('*'); p != std::string::npos)
        text.replace(p, 1, std::to_string(HeroDataMgr::list_heroGrid.getValue(next)));
    if (auto p = text.find('&'); p != std::string::npos) text.replace(p, 1, std::to_string(next));
    game::dialog::ResignDlg::ask(text, [] { net::message::EquipMessage::sendDBuyHeroGridMessage(); });
}

void HeroListRender::onGridBought(engine::Event&) {
    updateHeroList();
    list_hero->setHorizontalScrollPosition(position());
}

void HeroListRender::dispose() {
    _selectedIndex = 0;
    if (list_hero) {
        list_hero->removeFromParent(true);
        list_hero.reset();
    }
    if (selectedAnimation) {
        selectedAnimation->removeFromParent(true);
        selectedAnimation.reset();
    }
    View::dispose();
}

}  // namespace game::view::heroHall::render
