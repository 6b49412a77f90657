/*
 * Runs the hero hall window: it builds the hero row, keeps the chosen hero in currHero and pushes
 * that hero into the tab panel on show. Child views reach it through context events, whose
 * handlers update currHero, redraw cells in heroList or refresh the panel. Tab changes pass
 * through select and then gate, which turns back from a tab whose unlock id is still closed. The
 * tab index is shared by the button list, the panel list, TAB_UNLOCK and the getPanel calls, so
 * all of them must keep the same order.
 */
#include "client/game/view/heroHall/HeroDialog.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/sound/SoundManager.h"
#include "client/com/utils/RollTips.h"
#include "client/com/view/EventType.h"
#include "client/game/common/Constants.h"
#include "client/game/common/Res.h"
#include "client/game/data/ExpData.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/IconData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/net/message/GoodsMessage.h"
#include "client/game/view/comm/GetGoodsAwardEffectDia.h"
#include "client/game/view/comm/HeroInfoDialog.h"
#include "client/game/view/dispark/DisparkControl.h"
#include "client/game/view/heroHall/render/HeroCardShow.h"
#include "client/game/view/heroHall/render/HeroIconRender.h"
#include "client/game/view/heroHall/render/HeroListRender.h"
#include "client/game/view/heroHall/view/AdvanceView.h"
#include "client/game/view/heroHall/view/EquimentView.h"
#include "client/game/view/heroHall/view/ExperienceView.h"
#include "client/game/view/heroHall/view/HeroRisingStarView.h"
#include "client/game/view/widget/EquipInfoDlg.h"
#include "client/game/view/widget/EquipSlot.h"
#include "client/spriter/AnimationCreator.h"

namespace game::view::heroHall {

using com::view::EventType;
using dispark::DisparkControl;

namespace {
// Every hero-hall panel shows a hero through updata.
void showOn(const engine::Ptr<engine::DisplayObject>& panel,
            const std::shared_ptr<game::data::HeroData>& hero) {
    // The casts are tried in turn and the first match wins. A panel that is none of the three
    // types is left as it is, and so is any panel while no hero is chosen.
    if (!hero || !panel) return;
    if (auto p = std::dynamic_pointer_cast<view::EquimentView>(panel))
        p->updata(hero);
    else if (auto a = std::dynamic_pointer_cast<view::AdvanceView>(panel))
        a->updata(hero);
    else if (auto s = std::dynamic_pointer_cast<view::HeroRisingStarView>(panel))
        s->updata(hero);
}
}  // namespace

HeroDialog::HeroDialog() = default;

void HeroDialog::init() {
    setName("HeroDialog");
    isCache = false;
    isVisible = false;
    _closeButton = btn_close;
    heroList = com::view::Clickable::create<render::HeroListRender>(false);
    heroList->setName("heroList");
    heroList->setSize(704, 100);
    heroList->setPosition(LIST_X, LIST_Y);
    addChild(heroList);
    registerField("heroList", heroList);
    DisparkControl::dicDisplay["hero_table_2"] = tab_2;
    DisparkControl::dicDisplay["hero_table_3"] = tab_3;
    DisparkControl::dicDisplay["hero_table_4"] = tab_4;
    // The same ids stand in TAB_UNLOCK for tabs 1 to 3, so a change has to be made in both places.
    // gate removes a handler again when its tab is entered unlocked.
    for (int id : {12, 13, 19}) DisparkControl::instance()->addDisparkHandler(static_cast<std::uint32_t>(id));
}

// The position in the returned list is the tab index: it has to line up with listTabReference and
// TAB_UNLOCK, whatever label a button carries.
std::vector<engine::Ptr<engine::DisplayObject>> HeroDialog::listTabButton() {
    const auto labels = com::langue::Langue::getLans("heroLableName");
    // The star tab takes the fourth label and the experience tab the third.
    const std::pair<engine::Ptr<com::components::TabButton>, std::size_t> tabs[] = {
        {tab_1, 0}, {tab_2, 1}, {tab_3, 3}, {tab_4, 2}};
    // A language table with too few labels gives a blank button instead of a read past the end.
    for (const auto& [tab, label] : tabs) tab->setText(label < labels.size() ? labels[label] : "");
    return {tab_1, tab_2, tab_3, tab_4};
}

// Index 0 is equipment, 1 advance, 2 star rise and 3 experience. equimentView and advanceView
// fetch panels by these positions, so reordering here makes their casts return null.
std::vector<com::dialog::TabDialog::TabReference> HeroDialog::listTabReference() {
    return {TabReference::of<view::EquimentView>(), TabReference::of<view::AdvanceView>(),
            TabReference::of<view::HeroRisingStarView>(), TabReference::of<view::ExperienceView>()};
}

void HeroDialog::open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter,
                      const Callback& okFunction, const Callback& cancelFunction) {
    // A non-zero int parameter picks the starting tab, for example 2 for star rise. Zero, an empty
    // parameter or another type leaves defaultSelect alone. It is set before the base open so that
    // the value is in place when that runs.
    if (const int* tab = std::any_cast<int>(&parameter); tab && *tab != 0) defaultSelect = *tab;
    TabDialog::open(layer, parameter, okFunction, cancelFunction);
    setToCenter();
}

void HeroDialog::select(int index) {
    // The base switches first, because gate ends in refreshPanel, which reads currentPanel().
    TabDialog::select(index);
    gate(index);
}

// Lets the tab stand or goes back to the last accepted one. With remembered_ at 0 and id 13
// closed, select(2) leads here, calls select(0), and the nested gate(0) skips the check and
// refreshes; the outer call then returns without touching remembered_. The recursion ends because
// remembered_ takes a locked index's value only after its id was found open.
void HeroDialog::gate(int index) {
    // Tab 0 has no unlock id, and the range check also keeps the TAB_UNLOCK lookup inside its four
    // entries.
    if (index >= 1 && index <= 3) {
        const auto id = static_cast<std::uint32_t>(TAB_UNLOCK[index]);
        if (!DisparkControl::instance()->isOpenHandler(id)) {
            select(remembered_);
            return;
        }
        DisparkControl::instance()->removeDisparkHandler(id);
    }
    remembered_ = index;
    refreshPanel();
}

void HeroDialog::refreshPanel() {
    showOn(currentPanel(), currHero);
}

// Null if panel 0 is not there or has another type, so callers test the result before using it.
engine::Ptr<view::EquimentView> HeroDialog::equimentView() const {
    return std::dynamic_pointer_cast<view::EquimentView>(getPanel(0));
}
engine::Ptr<view::AdvanceView> HeroDialog::advanceView() const {
    return std::dynamic_pointer_cast<view::AdvanceView>(getPanel(1));
}

void HeroDialog::addListenerHandler() {
    TabDialog::addListenerHandler();
    // Payloads travel as std::any, so the compiler does not check them against the handlers.
    // Handlers that read one use the pointer form of any_cast, where a wrong type yields null and
    // counts as no payload.
    addContextListener(EventType::UPDATE_HERO_SELECTED, delegate(&HeroDialog::onHeroSelected));
    addContextListener(EventType::UPDATE_BODYEQUIP_SELECTED, delegate(&HeroDialog::onSlot));
    addContextListener(EventType::USE_EXP, delegate(&HeroDialog::onUseExp));
    addContextListener(EventType::UPDATE_HERO_INFO, delegate(&HeroDialog::onExpUsed));
    addContextListener(EventType::PLAY_HERO_ANIMATION, delegate(&HeroDialog::onLevelUp));
    addContextListener(EventType::NOTIFY_HERO_PURGE, delegate(&HeroDialog::onAdvanced));
    addContextListener(EventType::NOTIFY_HERO_STAR, delegate(&HeroDialog::onStarRisen));
    addContextListener(EventType::NOTIFY_HERO_EQUIP, delegate(&HeroDialog::onEquipChanged));
    addContextListener(EventType::UPDATE_HERO_EQUIP, delegate(&HeroDialog::onStrengthened));
    addContextListener(EventType::REMOVE_HERO, delegate(&HeroDialog::onDismissed));
}

// Makes a hero current, handles its voice and redraws the panel. A null hero is ignored, so the
// previous choice stays.
void HeroDialog::chooseHero(const std::shared_ptr<game::data::HeroData>& hero) {
    if (!hero) return;
    currHero = hero;
    heroList->stopAllSound();
    // Choosing a hero with the same sound again does not restart it. A silent hero still
    // overwrites lastSound_, so going from A to a silent hero and back to A plays A's sound again.
    if (hero->sound != lastSound_) {
        lastSound_ = hero->sound;
        if (!hero->sound.empty()) playSound(hero->sound, true, 1, 1);
    }
    refreshPanel();
}

void HeroDialog::onHeroSelected(engine::Event& e) {
    if (const auto* h = std::any_cast<std::shared_ptr<game::data::HeroData>>(&e.data())) chooseHero(*h);
}

// Reacts to a tap on an equipment slot. An entry with an id above 0 is a worn item and opens its
// own dialog; any other entry is an empty slot and opens the bag choice. Both receive the slot
// entry together with currHero.
void HeroDialog::onSlot(engine::Event& e) {
    const auto* w = std::any_cast<std::shared_ptr<game::data::WidgetData>>(&e.data());
    if (!w || !*w) return;
    isVisible = false;
    com::dialog::DialogMgr::instance()->openByName((*w)->id > 0 ? "EquipDlg" : "BagEquipDlg",
                                                   widget::EquipSlot{*w, currHero});
}

void HeroDialog::onUseExp(engine::Event& e) {
    const auto* g = std::any_cast<std::shared_ptr<game::data::Goods>>(&e.data());
    if (!g || !*g) return;
    // The event carries the potion's table row, while the request needs the owned item: the row's
    // type finds that item, and its id is what gets sent. With none owned, the tap shows the
    // item's information and sends nothing.
    auto owned = game::data::WidgetData::getWidgetByType((*g)->type);
    if (!owned) {
        // A look-only copy: the table row itself stays as it is.
        com::dialog::DialogMgr::instance()->isVisibleDialogs(true);
        widget::EquipInfoDlg::lookAt(*g);
        return;
    }
    if (currHero && currHero->id != 0) net::message::GoodsMessage::onSendUseExp(currHero->id, owned->id);
}

void HeroDialog::playEffect(const std::string& name, int x, int y) {
    // shared_from_this needs the dialog to be held by a shared_ptr already, so effects cannot be
    // played from the constructor.
    spriter::AnimationCreator::instance()->createSecneEffect(
        name, x, y, std::static_pointer_cast<engine::DisplayObjectContainer>(shared_from_this()));
}

void HeroDialog::onExpUsed(engine::Event&) {
    playEffect("skill_111", 322, 283);
    // The payload is not read: cell and panel are redrawn from currHero as it stands, so its data
    // must be up to date before this event is sent.
    if (currHero) heroList->updateItem(currHero);
    refreshPanel();
}

void HeroDialog::onLevelUp(engine::Event& e) {
    playEffect("effect_52004", 322, 283);
    if (!currHero) return;
    // The new level is written into the shared hero record before the redraws, which read it from
    // there. Without an int payload the level stays and the redraw still happens.
    if (const int* level = std::any_cast<int>(&e.data())) currHero->level = *level;
    heroList->updateItem(currHero);
    refreshPanel();
}

void HeroDialog::onAdvanced(engine::Event& e) {
    playEffect("effect_016", 269, 185);
    if (const auto* h = std::any_cast<std::shared_ptr<game::data::HeroData>>(&e.data()); h && *h) {
        // chooseHero comes first so that currHero is the advanced record by the time the cell and
        // the card are redrawn. The card belongs to tab 0 and is redrawn even while another tab is
        // showing.
        chooseHero(*h);
        heroList->updateItem(*h);
        // The card is drawn again for the new quality frame and grade.
        if (auto eq = equimentView()) eq->redrawCard();
    }
}

void HeroDialog::onStarRisen(engine::Event& e) {
    playEffect("effect_037", 342, 223);
    if (const auto* h = std::any_cast<std::shared_ptr<game::data::HeroData>>(&e.data()); h && *h) {
        chooseHero(*h);
        heroList->updateItem(*h);
    }
}

void HeroDialog::onEquipChanged(engine::Event& e) {
    const auto* h = std::any_cast<std::shared_ptr<game::data::HeroData>>(&e.data());
    if (!h || !*h) return;
    // Set directly and not through chooseHero, so a change of equipment neither stops nor starts
    // the hero's voice.
    currHero = *h;
    heroList->updateItem(*h);
    refreshPanel();
}

void HeroDialog::onStrengthened(engine::Event&) {
    // Strengthening touches the slots alone, so the rest of the panel is not redrawn.
    if (auto eq = equimentView()) eq->redrawSlots();
}

std::vector<std::shared_ptr<game::data::IconData>> HeroDialog::refundIcons(const game::data::HeroData& hero) {
    std::vector<std::shared_ptr<game::data::IconData>> icons;
    // The diamond icon is left out when the refund is zero, so the list may start with items or be
    // empty.
    if (const auto diamonds = comm::HeroInfoDialog::refundOf(hero); diamonds > 0) {
        auto icon = std::make_shared<game::data::IconData>();
        icon->QualityTrue = common::Res::getQualityToolTextures(0);
        icon->IconTrue = common::Res::getCommTextures(11);
        icon->Num = "x " + std::to_string(diamonds);
        icon->IconType = 2;
        icon->IconId = 2;
        icon->Name = com::langue::Langue::getLangue("buyDiamond");
        icons.push_back(icon);
    }
    for (const auto& entry : game::data::ExpData::getGoodsList(hero.level)) {
        // An entry without an item row has no picture or name to show and is skipped.
        if (!entry.data) continue;
        auto icon = std::make_shared<game::data::IconData>();
        icon->QualityTrue = common::Res::getQualityToolTextures(0);
        icon->IconTrue = entry.data->picture;
        icon->Num = "x " + entry.num;
        icon->IconId = static_cast<std::uint32_t>(entry.data->type);
        icon->IconType = static_cast<std::uint32_t>(entry.data->type);
        icon->Name = entry.data->name;
        icons.push_back(icon);
    }
    return icons;
}

void HeroDialog::onDismissed(engine::Event& e) {
    const auto* h = std::any_cast<std::shared_ptr<game::data::HeroData>>(&e.data());
    // The event has two meanings. Without a hero it previews the refund of currHero and changes
    // nothing in the list; with a hero it means the dismissal is done, and that hero becomes the
    // current one.
    if (!h || !*h) {
        // Still owned: reveal what the dismissal gives back.
        if (!currHero) return;
        comm::GetGoodsAwardEffectDia::AwardEffectParam reveal;
        reveal.vector = refundIcons(*currHero);
        reveal.effectPoint = engine::Point{static_cast<float>(common::Constants::virtualWidth / 2),
                                           static_cast<float>(common::Constants::virtualHeight / 2 - 50)};
        reveal.effectName = "effect_037";
        reveal.effectSound = "effect_037";
        reveal.effectFrame = 854;
        com::dialog::DialogMgr::instance()->open<comm::GetGoodsAwardEffectDia>(
            reveal, {}, {}, OPEN_MODE_TRANSLUCENCE, 0, 0.5);
        return;
    }
    currHero = *h;
    // The selection moves one cell to the left, from 3 to 2, and stays at 0 at the start of the
    // row. The row is rebuilt before the index is applied, so that it lands on the new cells.
    heroList->_selectedIndex = std::max(0, heroList->_selectedIndex - 1);
    heroList->updateHeroList();
    heroList->setSelectedIndex(heroList->_selectedIndex);
    com::utils::RollTips::addLangue("heroDismissal");
}

void HeroDialog::dispose() {
    // The null check lets dispose run a second time without touching the list again.
    if (heroList) {
        heroList->removeFromParent(true);
        heroList.reset();
    }
    HeroDialogBase::dispose();
}

}  // namespace game::view::heroHall
