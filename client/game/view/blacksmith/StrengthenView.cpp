/*
 * Drives the strengthen tab: the player picks an item, fills up to three slots with stones, sees
 * the preview and sends the request. Choosing an item and changing the stones both end in
 * updateDataToDisplay, which rebuilds the labels from equipData_ and stoneList_, so these must be
 * set before it runs. The cool-down runs beside this: an event hands its seconds to startCoolDown,
 * and updateTime books its own next tick. selecting_ marks selection changes made by the code
 * itself, so that onListChange does not take them for taps.
 */
#include "client/game/view/blacksmith/StrengthenView.h"

#include <algorithm>
#include <cmath>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/view/EventType.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/data/ConfigData.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/StrengthenData.h"
#include "client/game/data/StrenthenRateData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/net/data/c/CStrengthen.h"
#include "client/game/net/message/EquipMessage.h"
#include "client/game/view/blacksmith/StonePane.h"
#include "client/game/view/blacksmith/render/EquipContainer.h"
#include "client/game/view/blacksmith/render/EquipRender.h"
#include "client/game/view/comm/SelectionClip.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "client/game/view/widget/EquipInfoDlg.h"
#include "client/spriter/AnimationCreator.h"
#include "engine/anim/Juggler.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/ui/List.h"
#include "engine/ui/ListCollection.h"

namespace game::view::blacksmith {

using com::view::EventType;
using L = viewBase::WidgetLayout;

namespace {
// Takes one part of a language entry that holds several. When the entry has too few parts the key
// itself comes back, so the label shows the key instead of reading past the end.
std::string langPart(const std::string& key, std::size_t i) {
    const auto parts = com::langue::Langue::getLans(key);
    return i < parts.size() ? parts[i] : key;
}
}  // namespace

StrengthenView::StrengthenView() {
    setName("StrengthenView");
    text_useup->setText(getLangue("useup"));
    strenthenScale9Button->setText(langPart("blacksmith", 0));
}

// Items already at their limit stay in the list, since enhance_limit is tested but not the level.
// The padding gives the result at least one page of records, which lets show() read front()
// without an empty check.
std::vector<std::shared_ptr<data::WidgetData>> StrengthenView::strengthenable() {
    std::vector<std::shared_ptr<data::WidgetData>> list;
    for (const auto& id : data::WidgetData::hash.keys()) {
        auto item = data::WidgetData::hash.getValue(id);
        if (item && item->tab == 5 && item->enhance_limit > 0 && item->sort != 21) list.push_back(item);
    }
    return render::EquipRender::sortedPadded(std::move(list));
}

void StrengthenView::show() {
    equipDataList_ = strengthenable();
    // Without the flag, a CHANGE raised while the provider and index 0 go in would choose the
    // first cell over an item chosen earlier.
    selecting_ = true;
    list_bag->setDataProvider(engine::ListCollection::of(equipDataList_));
    list_bag->setSelectedIndex(0);
    selecting_ = false;
    stonePane->updata();
    showPicker(false);
    // An item chosen earlier is kept and its page shown again; otherwise the first in the list is
    // taken. Fillers are appended after the sort, so a filler in front means that there is no item
    // to strengthen.
    if (equipData_ && equipData_->id > 0)
        setData(equipData_);
    else if (equipDataList_.front()->id > 0)
        choose(equipDataList_.front());
    else
        updateDataToDisplay();
    drawSlots();
}

void StrengthenView::addListenerHandler() {
    addContextListener(EventType::NOTIFY_STRENGTHEN_CD, delegate(&StrengthenView::onCoolDown));
    addContextListener(EventType::NOTIFY_STRENGTHEN, delegate(&StrengthenView::onStrengthenNotify));
    for (const auto& c : stones)
        addViewListener(c->btnBg, engine::Event::TRIGGERED, delegate(&StrengthenView::onSlotTap));
    // A tap on the chosen item's slot closes the stone picker and brings the grid back, so that
    // another item can be chosen.
    addViewListener(equip->btnBg, engine::Event::TRIGGERED,
                    Listener::of([this](engine::Event&) { showPicker(false); }));
    addViewListener(stonePane, StonePane::CLOSE, Listener::of([this](engine::Event&) { showPicker(false); }));
    addViewListener(stonePane, StonePane::SELECT, delegate(&StrengthenView::onStoneSelect));
    addViewListener(list_bag, engine::Event::CHANGE, delegate(&StrengthenView::onListChange));
    addViewListener(strenthenScale9Button, engine::Event::TRIGGERED,
                    Listener::of([this](engine::Event&) { okButtonHdr(); }));
}

void StrengthenView::setData(const std::shared_ptr<data::WidgetData>& item) {
    if (!item) return;
    choose(item);
    const int at = indexOf(item);
    // choose() has just set gridPage_. With 12 cells a page, an item at index 17 is on page 17 /
    // 12 = 1, and the list scrolls to index 12, the first cell of that page.
    if (at >= 0) list_bag->scrollToIndex(static_cast<std::size_t>(gridPage_ * render::EquipRender::PAGE));
}

// A hidden picker can be left alone here, because onSlotTap updates it before showing it.
void StrengthenView::refresh() {
    if (stonePane->visible()) stonePane->updata();
}

// Compares pointers, not ids: a different record of the same item is not found and gives -1.
int StrengthenView::indexOf(const std::shared_ptr<data::WidgetData>& item) const {
    auto at = std::find(equipDataList_.begin(), equipDataList_.end(), item);
    return at == equipDataList_.end() ? -1 : static_cast<int>(at - equipDataList_.begin());
}

void StrengthenView::onListChange(engine::Event&) {
    if (selecting_) return;
    const auto selected = list_bag->selectedItem();
    // The pointer form of any_cast gives null for an empty selection or another type, so these
    // cases also end in the branch that restores the old selection.
    const auto* item = std::any_cast<std::shared_ptr<data::WidgetData>>(&selected);
    if (item && *item && (*item)->id > 0) {
        choose(*item);
        return;
    }
    // An empty cell chooses nothing: the chosen item keeps the selection.
    selecting_ = true;
    list_bag->setSelectedIndex(indexOf(equipData_));
    selecting_ = false;
}

// equipData_ is assigned only here, which keeps the slot, the grid selection and the preview on
// the same item. An item outside equipDataList_ leaves page and selection as they were but still
// fills the slot and the preview.
void StrengthenView::choose(const std::shared_ptr<data::WidgetData>& item) {
    equipData_ = item;
    const int at = indexOf(item);
    if (at >= 0) {
        gridPage_ = at / render::EquipRender::PAGE;
        selecting_ = true;
        list_bag->setSelectedIndex(at);
        selecting_ = false;
    }
    equip->setItem(item);
    updateDataToDisplay();
}

// Keeps the slot positions: stones of types 5 and 7 in the first and last slot give {5, 0, 7}. The
// rate and the request both use this form.
StrengthenRule::Stones StrengthenView::stoneTypes() const {
    StrengthenRule::Stones t{};
    for (std::size_t s = 0; s < 3; ++s) t[s] = stoneList_[s] ? stoneList_[s]->type : 0;
    return t;
}

// The gain labels are blanked first because three paths return early with no gain to show: no
// item, an item at its limit, and no next step.
void StrengthenView::updateDataToDisplay() {
    addAttack->setText("");
    addHp->setText("");
    if (!equipData_) {
        nameLabel->setText("");
        attack->setText("0");
        hp->setText("0");
        successRatioLabel->setText("");
        return;
    }
    const auto& item = *equipData_;
    nameLabel->setText(item.name);
    attack->setText(std::to_string(static_cast<std::uint32_t>(item.attack)));
    hp->setText(std::to_string(static_cast<std::uint32_t>(item.hp)));
    successRatioLabel->setText(langPart("upStrengthenSuccessRate", 1) + " " + std::to_string(updateRate()) +
                               " %");
    hero->setText("");
    heroName->setText("");
    // item.equip is the wearer's key in the hero hash. The name in the hero table comes first; the
    // wearer's own name is used when the table has no row for its type.
    if (item.equip > 0)
        if (auto wearer = managers::HeroDataMgr::instance()->hash.getValue(item.equip)) {
            hero->setText(com::langue::Langue::getLangue("EQUIP_TO"));
            auto row = data::HeroData::hero.getValue(wearer->type);
            heroName->setText(row ? row->name : wearer->name);
        }
    if (item.level >= item.enhance_limit) {
        // A tick still pending would write the cool-down and its price over the labels cleared
        // below.
        if (tick_) tick_->cancel();
        cdTime_ = 0;
        heroTime->setText("");
        successRatioLabel->setText("");
        spend1->setText("0");
        spend2->setText("0");
        strenthenScale9Button->setDisable(true);
        strenthenScale9Button->setText(com::langue::Langue::getLangue("Strengthening_full"));
        return;
    }
    // Undoes the full state that an item at its limit may have left on the button.
    strenthenScale9Button->setDisable(false);
    strenthenScale9Button->setText(langPart("blacksmith", 0));
    // Sent on each pass below the limit, so also after a stone goes in or out. On the normal path
    // spend2 is left to updateTime, which runs once NOTIFY_STRENGTHEN_CD has brought the seconds
    // to onCoolDown.
    net::message::EquipMessage::sendStrengthenCD(item.id);
    std::shared_ptr<data::StrengthenData> step;
    try {
        step = StrengthenRule::nextStep(item);
    } catch (const engine::Error& e) {
        // A table without the next step: say so instead of showing a price of nothing.
        engine::log::error(e.what());
        addTips(e.what());
    }
    // After the throw step is still null, so both prices become 0 and the tab stays usable.
    if (!step) {
        spend1->setText("0");
        spend2->setText("0");
        return;
    }
    addAttack->setText("+ " + std::to_string(item.getStrengthenValue("attack", step->rise)));
    addHp->setText("+ " + std::to_string(item.getStrengthenValue("hp", step->rise)));
    spend1->setText(std::to_string(StrengthenRule::coinCost(item, *step)));
}

void StrengthenView::drawSlots() {
    for (std::size_t s = 0; s < 3; ++s) stones[s]->setItem(stoneList_[s], false);
}

// Picker and grid take turns: after a call exactly one of them is set visible.
void StrengthenView::showPicker(bool on) {
    stonePane->setVisible(on);
    list_bag->setVisible(!on);
}

void StrengthenView::onSlotTap(engine::Event& e) {
    if (!equipData_) {
        addTips("SELECED_EQUIP_TIPS");
        return;
    }
    // A filled slot gives up its stone first, so the rate falls back to that of the remaining
    // stones before the picker opens. A tap on an empty slot just opens the picker.
    for (std::size_t s = 0; s < 3; ++s)
        if (e.currentTarget() == stones[s]->btnBg.get() && stoneList_[s]) {
            stoneList_[s].reset();
            drawSlots();
            updateDataToDisplay();
        }
    stonePane->updata();
    showPicker(true);
}

void StrengthenView::onStoneSelect(engine::Event& e) {
    // any_cast matches the exact type, so a payload other than a shared_ptr to Goods is ignored.
    if (const auto* stone = std::any_cast<std::shared_ptr<data::Goods>>(&e.data())) selectedStone(*stone);
}

// A stone goes in only after all checks pass, and then into the first free slot, which need not be
// the one that was tapped.
void StrengthenView::selectedStone(const std::shared_ptr<data::Goods>& stone) {
    if (!stone) return;
    if (stone->pile == 0) {
        com::dialog::DialogMgr::instance()->isVisibleDialogs(true);
        widget::EquipInfoDlg::lookAt(stone);
        return;
    }
    if (!equipData_) {
        addTips("SELECED_EQUIP_TIPS");
        return;
    }
    if (equipData_->level >= equipData_->enhance_limit) {
        addTips("strengthenMax");
        return;
    }
    // The rate ends at 100, so a further stone would be used up without raising it.
    if (updateRate() >= 100) {
        addTips(getLangue("Str_success_reached") + "100 %");
        return;
    }
    // Filling a slot does not lower the pile, so stones of this type already in the slots are
    // counted against it. With a pile of 2 and two in the slots, 2 >= 2 refuses a third; with one
    // in the slots, 1 >= 2 is false and the stone may go in.
    const auto same = std::count_if(stoneList_.begin(), stoneList_.end(),
                                    [&](const auto& s) { return s && s->type == stone->type; });
    if (same >= stone->pile) {
        addTips("NOT_ENOUGH_STONE");
        return;
    }
    auto empty = std::find(stoneList_.begin(), stoneList_.end(), nullptr);
    if (empty == stoneList_.end()) {
        addTips("STRENTHEN_STONE_FULL");
        return;
    }
    *empty = stone;
    drawSlots();
    updateDataToDisplay();
}

void StrengthenView::okButtonHdr() {
    if (!equipData_) {
        addTips("SELECED_EQUIP_TIPS");
        return;
    }
    const auto types = stoneTypes();
    // One stone in any slot is enough; empty slots are sent as 0.
    if (std::all_of(types.begin(), types.end(), [](auto t) { return t == 0; })) {
        addTips("inputStrengthenStone");
        return;
    }
    auto m = std::make_shared<net::data::c::CStrengthen>();
    m->equid = equipData_->id;
    m->enId1 = types[0];
    m->enId2 = types[1];
    m->enId3 = types[2];
    m->pay = cdTime_ > 0 ? 1 : 0;
    // The loader added here comes off in the `done` step of onStrengthenNotify, on failure as well
    // as on success.
    com::utils::ShowLoader::add();
    sendMessage(m);
}

int StrengthenView::updateRate() const {
    return equipData_ ? StrengthenRule::successRate(*equipData_, stoneTypes()) : 0;
}

void StrengthenView::startCoolDown(int seconds) {
    cdTime_ = seconds;
    // The old tick must go before a new countdown starts: two chains would each lower cdTime_, and
    // the time would run twice as fast.
    if (tick_) tick_->cancel();
    tick_.reset();
    updateTime();
}

// One tick a second: shows the seconds left and their price, then counts one down; the line empties on
// the tick that leaves nothing, so a reply of s shows s down to 2.
void StrengthenView::updateTime() {
    // Without a parent the chain ends here, as no further tick is booked; the next startCoolDown
    // begins a new one.
    if (!parent()) return;
    heroTime->setText(langPart("blacksmith", 0) + "CD: " + StrengthenRule::coolDownText(cdTime_));
    const auto config = data::ConfigData::instance();
    // Worked out before the decrement, so the price belongs to the seconds on display. A missing
    // config counts as 0 per minute.
    cost_diamond = StrengthenRule::diamondPrice(config ? config->diamond_per_min : 0, cdTime_);
    spend2->setText(std::to_string(cost_diamond));
    --cdTime_;
    if (cdTime_ <= 0) {
        heroTime->setText("");
        return;
    }
    if (!com::view::ViewRuntime::hasJuggler()) return;
    std::weak_ptr<StrengthenView> weak = std::static_pointer_cast<StrengthenView>(shared_from_this());
    tick_ = com::view::ViewRuntime::juggler().delayCall(
        shared_from_this(),
        [weak] {
            if (auto self = weak.lock()) self->updateTime();
        },
        1.0);
}

void StrengthenView::onCoolDown(engine::Event& e) {
    if (const int* s = std::any_cast<int>(&e.data())) startCoolDown(*s);
}

void StrengthenView::onStrengthenNotify(engine::Event& e) {
    const auto* r = std::any_cast<net::message::EquipMessage::StrengthenResult>(&e.data());
    const bool success = r && r->isSuccess;
    // The slots are emptied whatever the outcome, and before updateDataToDisplay, so that the rate
    // shown no longer includes these stones.
    stoneList_ = {};
    stonePane->updata();
    drawSlots();
    updateDataToDisplay();
    // Has to follow updateDataToDisplay, which blanks heroTime for an item at its limit.
    if (r) heroTime->setText(langPart("blacksmith", 0) + "CD " + std::to_string(r->time));
    // Closes the attempt, either at once or when the effect ends. The view may be gone by then,
    // hence the weak pointer and the isDisposed test; the loader is removed even so, or it would
    // stay up.
    auto done =
        [weak = std::weak_ptr<StrengthenView>(std::static_pointer_cast<StrengthenView>(shared_from_this()))] {
            auto self = weak.lock();
            if (self && !self->isDisposed()) {
                // choose() redraws the slot and the preview; the item's grid cell needs the
                // separate updateItem to show a new level.
                if (self->equipData_) self->choose(self->equipData_);
                if (const int at = self->indexOf(self->equipData_); at >= 0)
                    self->list_bag->updateItem(static_cast<std::size_t>(at));
            }
            com::utils::ShowLoader::remove();
        };
    // A payload of another type leaves r null and is handled as a failure, without the effect.
    if (!success) {
        done();
        return;
    }
    auto clip = spriter::AnimationCreator::instance()->createSecneEffect(
        "effect_009", static_cast<int>(equip->x() + 44.5f), static_cast<int>(equip->y() + 44.5f),
        std::static_pointer_cast<engine::DisplayObjectContainer>(shared_from_this()), nullptr, done);
    // Without the effect's art nothing ends it: finish at once.
    if (!clip || clip->isDisposed()) done();
}

void StrengthenView::dispose() {
    // Cancelled before the base class tears down the view, so that no tick writes to its labels
    // afterwards.
    if (tick_) tick_->cancel();
    tick_.reset();
    if (selectedAnimation) selectedAnimation->removeFromParent(true);
    selectedAnimation.reset();
    View::dispose();
}

}  // namespace game::view::blacksmith
