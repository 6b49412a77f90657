/*
 * Runs the swallow tab, where a target orb gains experience from other orbs given as fodder. The
 * target lives in the static MagicData::magicData, and its state flag says whether the fodder
 * choice is running. updata rebuilds the sorted rows and picks a target; a tap then either changes
 * the target or, during the choice, adjusts _totalExp and _totalCoin, and the preview texts follow
 * from those totals. Confirming sends the target and fodder ids, and the reply leads back to
 * updata, which ends the choice. magicArray_ and cells_ are matched by index, so cell i shows
 * record i.
 */
#include "client/game/view/magicShop/view/MagicSwallowView.h"

#include <algorithm>

#include "client/com/langue/Langue.h"
#include "client/com/utils/RollTips.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Res.h"
#include "client/game/data/Goods.h"
#include "client/game/data/JewelLevData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/dialog/ResignDlg.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/data/c/CJewelry.h"
#include "client/game/net/data/s/SJewelry.h"
#include "client/game/net/data/s/SStrengthen.h"
#include "client/game/net/message/Message.h"
#include "client/game/view/comm/SelectionClip.h"
#include "client/game/view/magicShop/data/SwallowPreview.h"
#include "client/game/view/magicShop/render/SwallowRender.h"
#include "client/game/view/magicShop/view/OrbReveal.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace game::view::magicShop::view {

using L = viewBase::WidgetLayout;
using com::langue::Langue;
using data::SwallowPreview;
namespace s = net::data::s;

void MagicSwallowView::init() {
    Select_Scale9Button->setText(Langue::getLangue("selectMagic"));
    ok_Scale9Button->setText(Langue::getLangue("fixEngulfMagic"));
    cancel_Scale9Button->setText(Langue::getLangue("CANCEL"));
    text_useup->setText(Langue::getLangue("useup"));
    // A clip of zero width hides both bars until a target is chosen.
    for (const auto& bar : {currentExpBar, nextExpBar}) bar->setClipRect(engine::Rectangle{0, 0, 0, 20});
    selectIcon->setVisible(false);
    selectIcon1->setVisible(false);
    SelectQuality->setVisible(false);
    SelectQuality1->setVisible(false);
    setCancel(false);
}

void MagicSwallowView::addListenerHandler() {
    addViewListener(Select_Scale9Button, engine::Event::TRIGGERED, delegate(&MagicSwallowView::onBtnSelect));
    addViewListener(ok_Scale9Button, engine::Event::TRIGGERED, delegate(&MagicSwallowView::onSwallowFix));
    addViewListener(cancel_Scale9Button, engine::Event::TRIGGERED, delegate(&MagicSwallowView::onCancel));
    addViewListener(list_Swall, render::SwallowRender::SELECTED_DEFAULT,
                    delegate(&MagicSwallowView::onSelectedDefault));
}

void MagicSwallowView::show() {
    updata();
}

// The target is static and would outlive the tab, together with its state flag, if it were not
// reset here.
void MagicSwallowView::dispose() {
    for (const auto& cell : cells_) cell->stopRock();
    if (selectIco_) selectIco_->removeFromParent(true);
    selectIco_.reset();
    data::MagicData::magicData.reset();
    viewBase::MagicSwallowViewBase::dispose();
}

std::vector<std::string> MagicSwallowView::listNotificationName() {
    return {std::to_string(s::SJewelry::CMD), std::to_string(s::SStrengthen::CMD)};
}

// Builds fresh display records from the owned items, so marks and rocking set during a choice stay
// off the items themselves. The price is that a record does not follow later changes to its item;
// owned() fetches the live one.
std::vector<std::shared_ptr<data::GetMagicOrbs>> MagicSwallowView::sortedOrbs() {
    std::vector<std::shared_ptr<data::GetMagicOrbs>> out;
    for (const auto& item : game::data::WidgetData::getMagicBalls(4, 2)) {
        if (!item) continue;
        auto r = std::make_shared<data::GetMagicOrbs>();
        r->id = item->id;
        r->level = item->level;
        r->type = item->type;
        r->pile = item->pile;
        r->quality = item->quality;
        r->exp = item->exp;
        out.push_back(r);
    }
    auto key = [](const data::GetMagicOrbs& r) {
        return std::array<std::string, 4>{std::to_string(r.quality), std::to_string(r.level),
                                          std::to_string(r.type), std::to_string(r.exp)};
    };
    // The four keys are compared as strings in descending order, quality first, then level, type
    // and experience. Orbs equal in all four keep the order of the source list.
    std::stable_sort(out.begin(), out.end(), [&](const auto& a, const auto& b) { return key(*a) > key(*b); });
    return out;
}

// Ends a running choice while magicArray_ still holds the old records, then replaces them. The old
// target stays in magicData until its successor has been found.
void MagicSwallowView::updataRows() {
    onSwallow(false);
    magicArray_ = sortedOrbs();
    while (magicArray_.size() < MIN_CELLS) magicArray_.push_back(std::make_shared<data::GetMagicOrbs>());
    // A target that is still owned stays the target; otherwise the first orb takes its place.
    std::shared_ptr<data::GetMagicOrbs> target;
    // Matched by id, not by pointer: the records were just rebuilt, so the old target object is no
    // longer in the list.
    for (const auto& r : magicArray_)
        if (data::MagicData::magicData && r->id == data::MagicData::magicData->id && r->id > 0) target = r;
    if (!target && magicArray_.front()->id > 0) target = magicArray_.front();
    // Cells are added when needed and never removed; after the list shrinks, the surplus ones are
    // hidden below. Three fit in a row, so cell 4 sits in column 1 of row 1, counting from 0.
    while (cells_.size() < magicArray_.size()) {
        auto cell = com::view::Clickable::create<render::SwallowRender>();
        const std::size_t i = cells_.size();
        cell->setName("swallow_" + std::to_string(i));
        cell->setPosition(static_cast<float>(i % 3) * render::MagicRender::SIZE,
                          static_cast<float>(i / 3) * render::MagicRender::SIZE);
        cell->scrolling = [this] { return list_Swall->isScrolling(); };
        list_Swall->addChild(cell);
        cells_.push_back(cell);
    }
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        cells_[i]->setVisible(i < magicArray_.size());
        if (i < magicArray_.size()) cells_[i]->setData(magicArray_[i]);
    }
    // Drops the old record even when no new target exists, so an empty bag leaves magicData null
    // and the other methods see that nothing is chosen.
    data::MagicData::magicData.reset();
    if (target) chooseTarget(target);
}

// Only MissingRow is caught; other exceptions pass through. Nothing is rolled back, so what the
// step changed before the throw stays changed.
void MagicSwallowView::guarded(const std::function<void()>& step) {
    // An orb whose level has no row in the level table: the player gets a tip, the log the row, and
    // the tab stays usable.
    try {
        step();
    } catch (const game::data::JewelLevData::MissingRow& e) {
        engine::log::warn(std::string("swallow: ") + e.what());
        com::utils::RollTips::addLangue(game::data::JewelLevData::MissingRow::TIP);
    }
}

void MagicSwallowView::updata() {
    guarded([this] { updataRows(); });
}

void MagicSwallowView::onSelectedDefault(engine::Event& event) {
    const auto* choice = event.dataAs<render::SwallowRender::Choice>();
    // The cell is used only within this call, which is why the lambdas below may capture it by
    // reference.
    if (!choice || !choice->data) return;
    render::SwallowRender& cell = *choice->data;
    if (choice->type == 1)
        guarded([this, &cell] { chooseTarget(cell.data()); });
    else if (choice->type == 2)
        guarded([this, &cell] { toggleFodder(cell); });
}

void MagicSwallowView::onBtnSelect(engine::Event&) {
    guarded([this] { onBtnSelectRows(); });
}

// Looks up the live item behind the target by id. Null means that no target is chosen or that the
// item is no longer in the table, and callers have to handle both.
std::shared_ptr<game::data::WidgetData> MagicSwallowView::owned() const {
    return data::MagicData::magicData ? game::data::WidgetData::hash.getValue(data::MagicData::magicData->id)
                                      : nullptr;
}

// Makes a record the target, moves the marker to its cell and fills both sides of the panel. Blank
// records are refused, and so is any change while the fodder choice runs, because the totals
// belong to the current target.
void MagicSwallowView::chooseTarget(const std::shared_ptr<data::GetMagicOrbs>& record) {
    if (!record || record->id == 0 || (data::MagicData::magicData && data::MagicData::magicData->state))
        return;
    data::MagicData::magicData = record;
    if (selectIco_) selectIco_->removeFromParent(true);
    // Compares pointers, so the record must come from the current magicArray_; an equal copy would
    // get no marker.
    for (std::size_t i = 0; i < magicArray_.size() && i < cells_.size(); ++i)
        if (magicArray_[i] == record) {
            auto marker = comm::SelectionClip::create();
            cells_[i]->addChild(marker);
            selectIco_ = marker;
        }
    auto item = owned();
    auto row = game::data::Goods::goods.getValue(record->type);
    for (const auto& img : {selectIcon, selectIcon1}) {
        img->setVisible(item != nullptr);
        if (row) img->setTexture(L::texture(row->picture));
    }
    for (const auto& img : {SelectQuality, SelectQuality1}) {
        img->setVisible(item != nullptr);
        img->setTexture(L::texture(common::Res::getQualityToolTextures(record->quality)));
    }
    const auto stats = Langue::getLans("ENCHANTING_TYPE");
    // magicIndex counts from 1 and the name list from 0: index 3 reads stats[2]. The owned item
    // has priority over the goods row; with neither, the result is -1 and the name stays empty.
    const int index = (item ? item->magicIndex : row ? row->magicIndex : 0) - 1;
    const std::string stat = index >= 0 && static_cast<std::size_t>(index) < stats.size()
                                 ? stats[static_cast<std::size_t>(index)]
                                 : "";
    text_attack1->setText(stat);
    text_attack2->setText(stat);
    // An orb at the top has no next level to preview, so it gets fixed texts and the method ends
    // before targetPreview.
    if (SwallowPreview::isTop(item ? item->level : record->level, record->quality)) {
        text_Lv2->setFontSize(18);
        topTextValue();
        return;
    }
    text_Lv2->setFontSize(21);
    targetPreview();
}

// Shows the target before any fodder is marked, with the totals back at zero and the second bar
// empty. Needs magicData set; without an owned item it leaves the panel as it was.
void MagicSwallowView::targetPreview() {
    auto item = owned();
    if (!item) return;
    _totalExp = 0;
    _isTop = false;
    const auto shown = SwallowPreview::target(data::MagicData::magicData->exp, item->level,
                                              data::MagicData::magicData->quality, item->control2);
    setBars(shown.expShare, 0);
    const std::string lv = " " + Langue::getLangue("magicLevel");
    text_Lv1->setText(item->name + lv + std::to_string(item->level));
    text_currentProperty->setText(std::to_string(item->propertyValue()));
    text_currentExp->setText(shown.expText);
    auto row = game::data::Goods::goods.getValue(data::MagicData::magicData->type);
    text_Lv2->setText((row ? row->name : item->name) + lv + std::to_string(shown.nextLevel));
    _nextProperty = shown.nextProperty;
    // Shown as an unsolved sum: a present value of 120 and a _nextProperty of 15 read "120 + 15".
    text_nextProperty->setText(std::to_string(item->propertyValue()) + " + " + std::to_string(_nextProperty));
    _totalCoin = 0;
    text_money->setText("");
    costColour();
}

// Works without an owned item too: the name is then empty, the property 0, and the level comes
// from the record, or is 0 without a target.
void MagicSwallowView::topTextValue() {
    auto item = owned();
    const std::string name = item ? item->name : std::string();
    const std::string lv = " " + Langue::getLangue("magicLevel");
    const int level = item ? item->level : data::MagicData::magicData ? data::MagicData::magicData->level : 0;
    text_Lv1->setText(name + lv + std::to_string(level));
    text_Lv2->setText(name + lv + Langue::getLangue("Orb_Top_Level"));
    const std::string value = "+ " + std::to_string(item ? item->propertyValue() : 0);
    text_currentProperty->setText(value);
    text_nextProperty->setText(value);
    text_currentExp->setText(Langue::getLangue("Orb_Top_Level"));
    text_money->setText("");
    setBars(1, 0);
}

// Repeats the target's preview with the experience collected so far, which is what moves the
// second bar and the next level. addFodder must have updated the totals before this runs.
void MagicSwallowView::fodderPreview() {
    auto item = owned();
    if (!item) return;
    const auto shown = SwallowPreview::fodder(data::MagicData::magicData->exp, item->level,
                                              data::MagicData::magicData->quality, item->control2, _totalExp);
    setBars(shown.expShare, shown.previewShare);
    text_currentExp->setText(shown.expText);
    auto row = game::data::Goods::goods.getValue(data::MagicData::magicData->type);
    text_Lv2->setText((row ? row->name : item->name) + " " + Langue::getLangue("magicLevel") +
                      std::to_string(shown.nextLevel));
    _nextProperty = shown.nextProperty;
    text_nextProperty->setText(std::to_string(item->propertyValue()) + " + " + std::to_string(_nextProperty));
    text_money->setText(std::to_string(_totalCoin));
    costColour();
}

// Both arguments are shares of BAR_LENGTH, with 0 for empty and 1 for full. The bars are cut by
// their clip rectangles and not scaled, so the picture is not squeezed.
void MagicSwallowView::setBars(double current, double next) {
    currentExpBar->setClipRect(engine::Rectangle{0, 0, static_cast<float>(BAR_LENGTH * current), 20});
    nextExpBar->setClipRect(engine::Rectangle{0, 0, static_cast<float>(BAR_LENGTH * next), 20});
}

// Reads _totalCoin at the time of the call, so it has to follow each change of the total.
void MagicSwallowView::costColour() {
    text_money->setColor(_totalCoin < managers::GameMgr::instance()->coin ? 0xFFFFCC : 0xFF0000);
}

void MagicSwallowView::setCancel(bool choosing) {
    Select_Scale9Button->setVisible(!choosing);
    ok_Scale9Button->setVisible(choosing);
    cancel_Scale9Button->setVisible(choosing);
}

// The checks come before the state flag is set, so a refusal leaves the tab out of the choice with
// the select button still showing. Once set, the flag makes chooseTarget refuse a new target.
void MagicSwallowView::onBtnSelectRows() {
    if (!data::MagicData::magicData) {
        addTips("Orb_please_select");
        return;
    }
    auto item = owned();
    if (!item) {
        addTips("Are_you_Sarah");
        return;
    }
    if (SwallowPreview::isTop(item->level, data::MagicData::magicData->quality)) {
        topTextValue();
        addTips("Orb_Level_top");
        return;
    }
    if (data::MagicData::magicData->state) return;
    data::MagicData::magicData->state = true;
    setCancel(true);
    // Only records with a real id rock; redraw then hands the changed flags to the cells.
    for (const auto& r : magicArray_)
        if (r->id > 0) r->rock = true;
    redraw();
}

// Runs after the tap has already flipped the check mark, so refusing an orb means taking the mark
// off again. The totals are untouched until addFodder, and a refusal here needs no correction of
// them.
void MagicSwallowView::toggleFodder(render::MagicRender& cell) {
    auto record = cell.data();
    if (_isTop && record->selected) {
        cell.setSelected(false);
        addTips("Experience_highest_level");
        return;
    }
    // Giving up an orb of higher quality than the target needs a confirmation. The dialog may be
    // answered after the view or the cell is gone, hence the weak pointers, and the outer guarded
    // call has ended by then, so the answer needs its own.
    if (record->selected && record->quality > data::MagicData::magicData->quality) {
        OrbReveal::keepVisible(*this);
        std::weak_ptr<engine::DisplayObject> self = shared_from_this();
        std::weak_ptr<render::MagicRender> weakCell =
            std::static_pointer_cast<render::MagicRender>(cell.shared_from_this());
        game::dialog::ResignDlg::ask(
            Langue::getLangue("swallow_quality_Upgrading_Sarah"),
            [self, weakCell, this] {
                if (auto c = weakCell.lock(); c && self.lock()) guarded([this, c] { addFodder(*c); });
            },
            [weakCell] {
                if (auto c = weakCell.lock()) c->setSelected(false);
            });
        return;
    }
    addFodder(cell);
}

// Brings the totals in line with the mark: marking an orb that provides 50 takes _totalExp from 0
// to 50, and unmarking it goes back to 0. It must run once per accepted flip, or the totals drift
// from the marks.
void MagicSwallowView::addFodder(render::MagicRender& cell) {
    auto record = cell.data();
    auto item = owned();
    if (!item) return;
    auto row = game::data::JewelLevData::get(record->level, record->quality);
    if (record->selected) {
        _totalExp += row->provide;
        _totalCoin += row->coin;
    } else {
        _totalExp -= row->provide;
        _totalCoin -= row->coin;
        if (_totalExp <= 0) _totalExp = 0;
        // Taking an orb away opens the choice again; the limit is tested anew at the next orb
        // added.
        _isTop = false;
    }
    // The orb that reaches the limit is still accepted and counted. It is the next one that
    // toggleFodder turns down because of _isTop.
    if (record->selected &&
        SwallowPreview::capped(item->level, data::MagicData::magicData->quality, _totalExp)) {
        _isTop = true;
        addTips("Orb_Exp_top");
    }
    fodderPreview();
}

// Sends the swallow request only while a choice is running, with at least one orb marked and a
// cost within the player's coins. The marks and totals stay until the reply, when updata clears
// them.
void MagicSwallowView::onSwallowFix(engine::Event&) {
    if (!data::MagicData::magicData || !data::MagicData::magicData->state) return;
    std::vector<std::int32_t> ids;
    for (const auto& r : magicArray_) {
        // Blanks are added after the sorted orbs, so the first one marks the end of the real
        // records.
        if (r->type == 0) break;
        if (r->selected) ids.push_back(r->id);
    }
    if (ids.empty()) {
        addTips("noSelectfixEngulfMagic");
        return;
    }
    if (_totalCoin > managers::GameMgr::instance()->coin) {
        com::utils::RollTips::add(Langue::getLangue("notEnoughCoin"));
        return;
    }
    auto m = std::make_shared<net::data::c::CJewelry>();
    m->id = data::MagicData::magicData->id;
    m->ids.assign(ids.begin(), ids.end());
    sendMessage(m);
    com::utils::ShowLoader::add();
}

void MagicSwallowView::onCancel(engine::Event&) {
    onSwallow(true);
}

// Ends the fodder choice and clears totals, marks and rocking. With cancel true it also restores
// the target's preview; updataRows passes false because it picks the target itself afterwards.
void MagicSwallowView::onSwallow(bool cancel) {
    setCancel(false);
    _totalCoin = 0;
    _totalExp = 0;
    _isTop = false;
    text_currentExp->setText("");
    text_money->setText("");
    costColour();
    if (data::MagicData::magicData) {
        // Must be cleared before the chooseTarget call below, which refuses while the flag is set.
        data::MagicData::magicData->state = false;
        Select_Scale9Button->setText(Langue::getLangue("selectMagic"));
    }
    for (const auto& r : magicArray_) r->rock = r->selected = false;
    redraw();
    // The local pointer keeps the record alive across the reset, and choosing it again refills the
    // texts blanked above.
    if (cancel && data::MagicData::magicData) {
        auto target = data::MagicData::magicData;
        data::MagicData::magicData.reset();
        chooseTarget(target);
    }
}

// Hands the records to the cells again, since changing a flag on a record does not repaint its
// cell.
void MagicSwallowView::redraw() {
    for (std::size_t i = 0; i < cells_.size() && i < magicArray_.size(); ++i)
        cells_[i]->setData(magicArray_[i]);
}

// SStrengthen has no branch of its own: it only causes the refresh at the end, which rereads the
// owned orbs.
void MagicSwallowView::handleNotification(com::mvc::INotification& note) {
    const auto& body = note.getBody();
    if (auto m = net::message::Message::messageOf<s::SJewelry>(body)) {
        switch (m->code) {
            case 0:
                if (data::MagicData::magicData) {
                    // The reveal comes before updata, which replaces the target with a newly built
                    // record.
                    OrbReveal::keepVisible(*this);
                    OrbReveal::open(*data::MagicData::magicData, m->level);
                }
                break;
            case 1:
                addTips("noGoEngulf");
                break;
            case 2:
                addTips("NOT_ENOUGH_MAG");
                break;
            case 4:
                com::utils::RollTips::add(Langue::getLangue("notEnoughCoin"));
                break;
            case 5:
                com::utils::RollTips::add(Langue::getLangue("diamendNotEnough"));
                break;
            default:
                if (m->code >= 127) addTips("activityCode127");
                break;
        }
        // Whatever the code, the reply gives the target's level and experience after the attempt.
        if (auto item = owned()) {
            item->level = m->level;
            item->exp = m->exp;
        }
    }
    updata();
    com::utils::ShowLoader::remove();
}

}  // namespace game::view::magicShop::view
