/*
 * Lets the player pick an owned item for one slot of one hero and sends the request to put it on.
 * The open parameter, an EquipSlot, supplies slot and hero; initEquipDataList builds the cells
 * from them, and choose records the picked cell and refreshes the details. Cells report taps
 * through the SELECT_HERO_EQUIP context event. The records are shared pointers to live data, and
 * dispose lets go of them.
 */
#include "client/game/view/widget/BagEquipDlg.h"

#include <algorithm>
#include <map>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/view/EventType.h"
#include "client/game/common/Res.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/message/EquipMessage.h"
#include "client/game/view/heroHall/render/HeroIconRender.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "client/game/view/widget/EquipBallBarRendler.h"
#include "client/game/view/widget/EquipSlot.h"
#include "client/game/view/widget/EquipStatPanel.h"
#include "client/game/view/widget/HeroEquipBagRender.h"
#include "engine/ui/ListCollection.h"

namespace game::view::widget {

using L = viewBase::WidgetLayout;

BagEquipDlg::BagEquipDlg() = default;

void BagEquipDlg::init() {
    setName("BagEquipDlg");
    _closeButton = btn_close;
    title->setText(getLangue("goods_Inlaid_groove"));
    useTitle->setText(getLangue("Equipment_in"));
    replace_Scale9Button->setText(getLangue("EQUIP"));
    // The button stays disabled until choose receives a real item.
    replace_Scale9Button->setDisable(true);
    enableTween = true;
    icon->setVisible(false);
    icon_hero->setVisible(false);
    quality_hero->setVisible(false);
    _selectedAnimation = heroHall::render::HeroIconRender::selectionMark();
    engine::ListLayout layout;
    layout.type = engine::LayoutType::TiledRows;
    layout.paddingTop = 5;
    layout.useSquareTiles = false;
    list_eq->setLayout(layout);
    list_eq->setItemSize(100, 100);
    list_eq->setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
    // The factory holds its own reference to the clip and hands the same one to each cell, so a
    // single mark moves between cells.
    auto clip = _selectedAnimation;
    list_eq->setItemRendererFactory([clip] { return std::make_shared<HeroEquipBagRender>(clip); });
    _equipBallBar = com::view::Clickable::create<EquipBallBarRendler>();
    _equipBallBar->setPosition(490, 186);
    addChild(_equipBallBar);
}

// Takes the records on tab 5 that match the slot's seat and sort and are either free or worn by
// this hero, sorts them, then appends the get-more cell and the fillers. With 3 fitting items the
// result is 3 + 1 + 8 = 12 cells; with 14 it is 15 and no filler is added.
std::vector<std::shared_ptr<game::data::WidgetData>> BagEquipDlg::cellsFor(const game::data::WidgetData& slot,
                                                                           const game::data::HeroData& hero) {
    std::vector<std::shared_ptr<game::data::WidgetData>> out;
    const auto limit = managers::GameMgr::instance()->bagequ;
    for (const auto& id : game::data::WidgetData::hash.keys()) {
        auto w = game::data::WidgetData::hash.getValue(id);
        // The bagequ limit counts accepted items only, in key order and before the sort; the
        // get-more and filler cells are added outside it.
        if (!w || w->tab != 5 || static_cast<std::int32_t>(out.size()) >= limit) continue;
        if (w->seat != slot.seat || w->sort != slot.sort) continue;
        // An item worn by another hero is left out, so update can take a worn item's wearer to be
        // _heroData.
        if (w->equip != 0 && w->equip != hero.id) continue;
        out.push_back(w);
    }
    // Being stable, the sort leaves items of equal limit level in key order.
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return a->limitLevel > b->limitLevel; });
    auto more = std::make_shared<game::data::WidgetData>();
    // An id of 0 together with isPack false is how onEquipListChange recognises the get-more cell.
    more->isPack = false;
    out.push_back(more);
    while (out.size() < MIN_CELLS) {
        auto empty = std::make_shared<game::data::WidgetData>();
        empty->seat = slot.seat;
        empty->sort = slot.sort;
        out.push_back(empty);
    }
    return out;
}

// Without both a slot and a hero the list is emptied. The provider is replaced on each call, so
// the list shows the new cells.
void BagEquipDlg::initEquipDataList() {
    equipDataList.clear();
    if (_herowidgetData && _heroData) equipDataList = cellsFor(*_herowidgetData, *_heroData);
    list_eq->setDataProvider(engine::ListCollection::of(equipDataList));
}

void BagEquipDlg::show() {
    TabDialog::show();
    setToCenter();
    // Slot and hero must be set before the cells are built. A parameter of another type leaves the
    // earlier ones in place.
    if (const auto* slot = std::any_cast<EquipSlot>(&_parameter)) {
        _herowidgetData = slot->wid;
        _heroData = slot->hero;
    }
    initEquipDataList();
    list_eq->setSelectedIndex(0);
    // With no fitting item the first cell is the get-more cell: choose then only disables the
    // button, and the guide waits for a SELECT_HERO_EQUIP event.
    if (!equipDataList.empty()) choose(equipDataList.front());
}

void BagEquipDlg::setVisible(bool visible) {
    // Read before the base call, which may already change what visible() returns; only a change
    // from hidden to shown rebuilds the cells.
    const bool again = visible && !this->visible();
    TabDialog::setVisible(visible);
    // The chosen record and its details stay.
    if (again && list_eq && stage()) initEquipDataList();
}

void BagEquipDlg::addListenerHandler() {
    TabDialog::addListenerHandler();
    addContextListener(com::view::EventType::SELECT_HERO_EQUIP, delegate(&BagEquipDlg::onEquipListChange));
    addViewListener(replace_Scale9Button, engine::Event::TRIGGERED, delegate(&BagEquipDlg::replaceHandler));
}

void BagEquipDlg::choose(const std::shared_ptr<game::data::WidgetData>& record) {
    _widgetData = record;
    // Only an owned item can be put on: an empty or get-more cell would send item id 0.
    const bool item = record && record->id > 0;
    replace_Scale9Button->setDisable(!item);
    // For an empty or get-more cell the details of the previous item remain on screen although
    // _widgetData has moved on, which is why replaceHandler tests the id again.
    if (item) update();
}

void BagEquipDlg::onEquipListChange(engine::Event& e) {
    const auto* w = std::any_cast<std::shared_ptr<game::data::WidgetData>>(&e.data());
    if (!w || !*w) return;
    choose(*w);
    // The get-more cell opens the guide with the hero's level and the slot's sort, so both records
    // are needed.
    if ((*w)->id == 0 && !(*w)->isPack && _heroData && _herowidgetData)
        com::dialog::DialogMgr::instance()->openByName(
            "GetBestEquipDlg", std::map<std::string, std::any>{{"data", getLangue("get_goods")},
                                                               {"level", _heroData->level},
                                                               {"type", _herowidgetData->sort}});
}

void BagEquipDlg::update() {
    if (!_widgetData || !_heroData) return;
    const auto& w = *_widgetData;
    text_Item->setText(w.name);
    icon->setVisible(!w.picture.empty());
    if (!w.picture.empty()) icon->setTexture(L::texture(w.picture));
    quality->setTexture(L::texture(common::Res::getQualityToolTextures(w.quality)));
    useleve->setText(getLangue("useLevel") + " Lv " + std::to_string(w.limitLevel));
    const bool worn = w.equip > 0;
    if (worn) {
        // The name comes from the hero table row for this type, with the hero's own name as
        // fallback when there is no row.
        auto row = game::data::HeroData::hero.getValue(_heroData->type);
        heroName->setText(row ? row->name : _heroData->name);
        icon_hero->setTexture(L::texture(common::Res::getHeroIconTextures(_heroData->show)));
        quality_hero->setTexture(L::texture(common::Res::getQualityHeroTextures(_heroData->quality)));
    } else {
        heroName->setText("");
    }
    icon_hero->setVisible(worn);
    quality_hero->setVisible(worn);
    replace_Scale9Button->setText(getLangue("EQUIP"));
    // The changes are the item's full stats beside the hero's current ones, not a difference from
    // an item already worn.
    stats->showChanges(EquipStatPanel::statsOf(*_heroData), EquipStatPanel::statsOf(w));
    _equipBallBar->updata(w);
}

void BagEquipDlg::replaceHandler(engine::Event&) {
    if (!_widgetData || _widgetData->id <= 0 || !_heroData || !_herowidgetData) return;
    // The seat is taken from the slot, the id from the chosen item; EquipDlg sends the same
    // message with id 0 to take an item off. The dialog closes without waiting for a reply.
    net::message::EquipMessage::sendReplaceEquip(_herowidgetData->seat, _heroData, _widgetData->id);
    close();
}

void BagEquipDlg::dispose() {
    _herowidgetData.reset();
    _widgetData.reset();
    _heroData.reset();
    equipDataList.clear();
    // The shared clip may still sit inside a cell, so it is detached before the last reference
    // here is dropped.
    if (_selectedAnimation) _selectedAnimation->removeFromParent(true);
    _selectedAnimation.reset();
    TabDialog::dispose();
}

}  // namespace game::view::widget
