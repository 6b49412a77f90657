/*
 * Shows one socketed item with its five slots and lets the player fill them from a gem picker.
 * show builds the item list, showItem makes one item current and derives slots_ from it, and
 * chooseGem and tapSocket edit slots_ locally, each redrawing through drawSlots. Nothing reaches
 * the server until mount or a confirmed removal sends a message; UPDATE_EQUIP_GEM then rebuilds
 * the view from the model. The list and the picker share one place, so showPicker always hides one
 * as it shows the other.
 */
#include "client/game/view/blacksmith/InsetView.h"

#include <algorithm>
#include <cmath>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/view/EventType.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/MagicorbsData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/dialog/ResignDlg.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/net/message/EquipMessage.h"
#include "client/game/view/blacksmith/BallPane.h"
#include "client/game/view/blacksmith/render/EquipContainer.h"
#include "client/game/view/blacksmith/render/EquipRender.h"
#include "client/game/view/comm/SelectionClip.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "client/spriter/AnimationCreator.h"
#include "engine/ui/List.h"
#include "engine/ui/ListCollection.h"

namespace game::view::blacksmith {

using L = viewBase::WidgetLayout;
using com::langue::Langue;

InsetView::InsetView() {
    setName("InsetView");
    text_useup->setText(getLangue("useup"));
    const auto labels = Langue::getLans("blacksmith");
    strenthenScale9Button->setText(labels.size() > 1 ? labels[1] : "");
}

// An item with 2 entries in sockets and a socketsNum of 4 gives two Mounted slots, two Empty ones
// and a fifth left at its default. A mounted gem without an item row gets a null gem pointer, so
// readers of the slots must check it.
std::array<InsetView::Slot, 5> InsetView::updateBall(const data::WidgetData& item) {
    std::array<Slot, 5> s{};
    for (std::size_t i = 0; i < 5; ++i) {
        if (i < item.sockets.size()) {
            s[i] = {data::Goods::goods.getValue(item.sockets[i].id), Mounted, item.sockets[i].value};
        } else if (static_cast<int>(i) < item.socketsNum) {
            s[i].statue = Empty;
        }
    }
    return s;
}

// Rounds up: control2 5 at level 3 gives 5 * 3 * 1.3 = 19.5, so 20. The small subtraction keeps
// floating point noise just above a whole number, say 39, from becoming 40.
int InsetView::gemBonus(const data::Goods& gem) {
    return static_cast<int>(std::ceil(gem.control2 * gem.level * (1 + 0.1 * gem.level) - 1e-9));
}

// Counts gems chosen but not yet mounted. Two chosen gems priced 500 and 800 beside a mounted one
// cost 1300; a quality without a row adds nothing.
int InsetView::mountCost(const std::array<Slot, 5>& slots) {
    int sum = 0;
    for (const auto& s : slots)
        if (s.statue == Chosen && s.gem)
            if (auto row = data::MagicorbsData::hash.getValue(s.gem->quality)) sum += row->coinCount1;
    return sum;
}

void InsetView::show() {
    showPicker(false);
    std::vector<std::shared_ptr<data::WidgetData>> list;
    for (const auto& id : data::WidgetData::hash.keys())
        if (auto item = data::WidgetData::hash.getValue(id); item && item->tab == 5 && item->socketsNum > 0)
            list.push_back(item);
    // The padding must leave at least one cell even when no item qualifies, because front() is
    // read below.
    equipList_ = render::EquipRender::sortedPadded(std::move(list));
    // Replacing the provider can raise a change event; selecting_ keeps onListChange from treating
    // it as a tap.
    selecting_ = true;
    list_equip->setDataProvider(engine::ListCollection::of(equipList_));
    selecting_ = false;
    ballPane->setBallListData();
    // An item still current from before is shown again through setData, which also scrolls to it.
    if (shown_ && shown_->id > 0)
        setData(shown_);
    else
        showItem(equipList_.front());
}

void InsetView::addListenerHandler() {
    addContextListener(com::view::EventType::UPDATE_EQUIP_GEM, delegate(&InsetView::onGemChanged));
    for (int i = 0; i < 5; ++i)
        addViewListener(items[static_cast<std::size_t>(i)], engine::Event::TRIGGERED,
                        Listener::of([this, i](engine::Event&) { tapSocket(i); }));
    addViewListener(equip->btnBg, engine::Event::TRIGGERED,
                    Listener::of([this](engine::Event&) { showPicker(false); }));
    addViewListener(ballPane, BallPane::CLOSE, Listener::of([this](engine::Event&) { showPicker(false); }));
    addViewListener(ballPane, engine::Event::CHANGE, Listener::of([this](engine::Event& e) {
                        if (const auto* gem = std::any_cast<std::shared_ptr<data::WidgetData>>(&e.data());
                            gem && *gem)
                            chooseGem(*gem);
                    }));
    addViewListener(list_equip, engine::Event::CHANGE, delegate(&InsetView::onListChange));
    addViewListener(strenthenScale9Button, engine::Event::TRIGGERED,
                    Listener::of([this](engine::Event&) { mount(); }));
}

// Compares pointers, not ids: another object standing for the same item is not found and gives -1.
int InsetView::indexOf(const std::shared_ptr<data::WidgetData>& item) const {
    auto at = std::find(equipList_.begin(), equipList_.end(), item);
    return at == equipList_.end() ? -1 : static_cast<int>(at - equipList_.begin());
}

void InsetView::onListChange(engine::Event&) {
    if (selecting_) return;
    const auto selected = list_equip->selectedItem();
    if (const auto* item = std::any_cast<std::shared_ptr<data::WidgetData>>(&selected)) showItem(*item);
}

void InsetView::setData(const std::shared_ptr<data::WidgetData>& item) {
    if (!item || item->id <= 0) return;
    showItem(item);
    const int at = indexOf(item);
    // Integer division rounds down to the first cell of the page: with a PAGE of 9, index 13 gives
    // 13 / 9 * 9 = 9. An item not in the list scrolls to the start.
    list_equip->scrollToIndex(
        static_cast<std::size_t>(at >= 0 ? at / render::EquipRender::PAGE * render::EquipRender::PAGE : 0));
}

void InsetView::showItem(const std::shared_ptr<data::WidgetData>& item) {
    // A filler cell leaves the drawing as it is, with no item.
    if (!item || item->id <= 0) {
        // With shown_ null, tapSocket answers with a tip and mount does nothing, although the old
        // slots are still drawn.
        shown_ = nullptr;
        return;
    }
    shown_ = item;
    selecting_ = true;
    list_equip->setSelectedIndex(indexOf(item));
    selecting_ = false;
    equip->setItem(item, false);
    // Rebuilding the slots from the item drops gems that were chosen but not mounted.
    slots_ = updateBall(*item);
    equipName->setText(item->name);
    heroName->setText("");
    hero->setText(Langue::getLangue("unequiped"));
    if (item->equip > 0)
        if (auto wearer = managers::HeroDataMgr::instance()->hash.getValue(item->equip)) {
            hero->setText(Langue::getLangue("EQUIP_TO"));
            // The table row's name is preferred; the wearer's own name is used when its type has
            // no row.
            auto row = data::HeroData::hero.getValue(wearer->type);
            heroName->setText(row ? row->name : wearer->name);
        }
    drawSlots();
}

void InsetView::drawSlots() {
    for (std::size_t i = 0; i < 5; ++i) items[i]->setData(slots_[i]);
    spend->setText(std::to_string(mountCost(slots_)));
}

void InsetView::showPicker(bool on) {
    ballPane->setVisible(on);
    list_equip->setVisible(!on);
}

void InsetView::tapSocket(int i) {
    if (!shown_) {
        addTips("SELECED_EQUIP_TIPS");
        return;
    }
    auto& s = slots_[static_cast<std::size_t>(i)];
    switch (s.statue) {
        case Mounted: {
            if (!s.gem) return;
            com::dialog::DialogMgr::instance()->isVisibleDialogs(true);
            auto price = data::MagicorbsData::dic_cost.getValue(s.gem->quality);
            const auto text = dialog::ResignDlg::fillIn(getLangue("REPLACE_ENCHANTING_ROUND"), price);
            // Copied into the callback, so the answer applies to the item and gem that were asked
            // about, even if another item is shown by then.
            const int item = shown_->id, type = s.gem->type;
            dialog::ResignDlg::ask(text, [item, type] { net::message::EquipMessage::sendUnGem(item, type); });
            break;
        }
        case Chosen:
            // A chosen gem exists only in this view, so taking it back needs no message; the
            // redraw also lowers the cost.
            s = Slot{nullptr, Empty, 0};
            drawSlots();
            break;
        case Empty:
            showPicker(true);
            break;
        case NoSocket:
            break;
    }
}

bool InsetView::chooseGem(const std::shared_ptr<data::WidgetData>& gem) {
    if (!gem || gem->id <= 0) return false;
    // The name is compared with mounted and chosen gems alike, so one item cannot take two gems of
    // the same name.
    if (std::any_of(slots_.begin(), slots_.end(),
                    [&](const Slot& s) { return s.gem && s.gem->name == gem->name; })) {
        addTips("A_mosaic_multiple");
        return false;
    }
    auto empty = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.statue == Empty; });
    if (empty == slots_.end()) {
        addTips("Sarah_filled_hole");
        return false;
    }
    *empty = Slot{gem, Chosen, gemBonus(*gem)};
    drawSlots();
    return true;
}

// Sends one message for each chosen gem and leaves slots_ untouched; the slots turn to Mounted
// when the gem event rebuilds them.
void InsetView::mount() {
    if (!shown_) return;
    bool any = false;
    for (const auto& s : slots_)
        if (s.statue == Chosen && s.gem && s.gem->id > 0) {
            net::message::EquipMessage::sendInputGem(shown_->id, s.gem->id);
            any = true;
        }
    if (!any) addTips("Please_select_mosaic");
}

void InsetView::onGemChanged(engine::Event&) {
    spriter::AnimationCreator::instance()->createSecneEffect(
        "effect_022", static_cast<int>(equip->x() + 49), static_cast<int>(equip->y() + 49),
        std::static_pointer_cast<engine::DisplayObjectContainer>(shared_from_this()));
    // The list is rebuilt from the model and the same index is shown again.
    const int at = std::max(list_equip->selectedIndex(), 0);
    // The index is read first because show replaces the list. Clearing shown_ makes show take its
    // front item instead of looking for the old object.
    shown_ = nullptr;
    show();
    if (at < static_cast<int>(equipList_.size())) showItem(equipList_[static_cast<std::size_t>(at)]);
}

void InsetView::dispose() {
    if (selectedAnimation) selectedAnimation->removeFromParent(true);
    selectedAnimation.reset();
    View::dispose();
}

}  // namespace game::view::blacksmith
