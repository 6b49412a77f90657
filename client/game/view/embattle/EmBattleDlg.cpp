/*
 * Runs the formation screen, where heroes get seats on the nine cells of list_grid by hand, by
 * autoEmbattle() or through the guide, and the result is sent to the server. The working formation
 * is each hero's seat; oldseat is the snapshot that a cancel or a refusal restores. After a change
 * onUpdateHeroList() brings cells, hero list and texts in line, so the cells must be filled before
 * it runs. An accepted start keeps the seats, clears the field and closes the dialog after a
 * slide, with isTweening blocking further starts.
 */
#include "client/game/view/embattle/EmBattleDlg.h"

#include <algorithm>

#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/com/dragDrop/DragDropManager.h"
#include "client/com/sound/SoundManager.h"
#include "client/com/utils/RollTips.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Constants.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/TollgateData.h"
#include "client/game/manager/BattleAssets.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/managers/ZRPvpInfoManager.h"
#include "client/game/net/data/s/SEmbattle.h"
#include "client/game/net/data/s/SVideoInfo.h"
#include "client/game/net/data/vo/ColiseumRankInfo.h"
#include "client/game/net/message/GameMessage.h"
#include "client/game/view/component/CommGoodsView.h"
#include "client/game/view/embattle/BattleVideoRank.h"
#include "client/game/view/embattle/EmBattleIndexView.h"
#include "client/game/view/embattle/EmbattleFigthView.h"
#include "client/game/view/embattle/EmbattleGrid.h"
#include "client/game/view/heroHall/NewHeroList.h"
#include "client/game/view/heroHall/render/HeroIconRender.h"
#include "engine/anim/Juggler.h"
#include "engine/display/Button.h"
#include "engine/display/Quad.h"
#include "engine/display/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/ui/DragDropManager.h"

namespace game::view::embattle {

using common::Constants;
using managers::GameMgr;
using managers::HeroDataMgr;

namespace {

// With scaling on, screen size is converted to layout units: a full width of 1920 at scale_x 2
// gives 960.
float visibleWidth() {
    return Constants::isScaleWidth ? static_cast<float>(Constants::FullScreenWidth / Constants::scale_x)
                                   : static_cast<float>(Constants::virtualWidth);
}
// The height is divided by scale_x as well, so both axes share one factor.
float visibleHeight() {
    return Constants::isScaleWidth ? static_cast<float>(Constants::FullScreenHeight / Constants::scale_x)
                                   : static_cast<float>(Constants::virtualHeight);
}

// The hook is optional; an unset one counts as no guide.
bool guideRunning() {
    return com::view::ViewRuntime::guideRunning && com::view::ViewRuntime::guideRunning();
}

// Only the first '*' is replaced: "up to *" with limit 4 gives "up to 4". A text without one is
// returned unchanged.
std::string withLimit(const std::string& text, int limit) {
    std::string out = text;
    if (auto p = out.find('*'); p != std::string::npos) out.replace(p, 1, std::to_string(limit));
    return out;
}

}  // namespace

EmBattleDlg::EmBattleDlg() = default;

bool EmBattleDlg::dragRunning() const {
    auto* dd = com::dragDrop::DragDropManager::instance();
    return dd && dd->isDragging();
}

int EmBattleDlg::ownPlacedCount() const {
    return HeroDataMgr::instance()->getOnBattleHeroCount();
}

void EmBattleDlg::init() {
    setName("EmBattleDlg");
    isVisible = true;
    _closeButton = btn_close;
    _okButton = figthView->battle__Scale9Button;
    // The bars are centred in the design width, while the close button and the mask use the
    // visible width so that they follow the real screen edge.
    const float W = visibleWidth();
    const float design = static_cast<float>(Constants::virtualWidth);
    figthView->setX((design - EmbattleFigthView::WIDTH) / 2);
    view_list->setX((design - EmbattleFigthView::WIDTH) / 2);
    view_title->setX((design - 300) / 2);
    btn_close->setPosition(W - btn_close->width() - 10, 10);
    commGoods = com::view::Clickable::create<component::CommGoodsView>(7);
    commGoods->setName("buyGoodsView_0");
    commGoods->setPosition(10, 8);
    addChild(commGoods);
    list_hero = com::view::Clickable::create<heroHall::NewHeroList>(true);
    list_hero->setPosition(35, 53);
    view_list->addChild(list_hero);
    registerField("list_hero", list_hero);
    // This almost invisible quad lies behind everything else, so it receives the taps that hit no
    // other part. onMaskTap() uses them to close the hero list and the video panel.
    mask = std::make_shared<engine::Quad>(W, LOWER_Y, engine::Color::fromRGB(0));
    mask->setAlpha(0.01f);
    addChildAt(mask, 0);
    registerField("mask", mask);
    view_index = com::view::Clickable::create<EmBattleIndexView>();
    addChild(view_index);
    // Added after view_index so that the sliding panel lies above it.
    addChild(view_rank);
    view_list->setVisible(false);
    // Under the guide the dialog ignores touches until getGuideDisplay() unlocks it, and the lock
    // flag ties autoEmbattle() to its first shape.
    if (guideRunning()) {
        isLockAutoSeat = true;
        setTouchable(false);
    }
    // Added last so that no other part covers the close button.
    addChild(btn_close);
}

void EmBattleDlg::addListenerHandler() {
    Dialog::addListenerHandler();
    addViewListener(figthView->auto__Scale9Button, engine::Event::TRIGGERED, delegate(&EmBattleDlg::onAuto));
    addViewListener(mask, engine::TouchEvent::TOUCH, delegate(&EmBattleDlg::onMaskTap));
    // Message "61" carries a cell index as text and toggles the hero list, "62" asks for a refresh
    // after a seat change, and "41" carries the hero picked from the list.
    addContextListener("61", delegate(&EmBattleDlg::onBus61));
    addContextListener("62", delegate(&EmBattleDlg::onBus62));
    addContextListener("41", delegate(&EmBattleDlg::onBus41));
    addServerListener(net::data::s::SEmbattle::CMD, delegate(&EmBattleDlg::onEmbattleReply));
    addServerListener(net::data::s::SVideoInfo::CMD, delegate(&EmBattleDlg::onVideoReply));
}

void EmBattleDlg::show() {
    // A parameter of another type means that there is no stage, and updateText() then shows the
    // opponent's power instead. The old stage has to be dropped, or its help heroes and texts
    // would return.
    if (const auto* stage = std::any_cast<std::shared_ptr<data::TollgateData>>(&_parameter))
        tollgateData = *stage;
    else
        tollgateData.reset();
    isTweening = false;
    heroHall::NewHeroList::POSTION = 0;
    initHeroSeat();
    onUpdateHeroList();
}

void EmBattleDlg::initHeroSeat() {
    auto heroes = HeroDataMgr::instance();
    // The restore seats are taken before anything moves, so that a cancel gives back this formation.
    for (const auto& h : heroes->hash.values())
        if (h) h->oldseat = h->seat;
    std::vector<Hero> toPlace = heroes->getOnBattleHero();
    const auto& help = tollgateData ? tollgateData->helpHeroList() : std::vector<Hero>{};
    if (!help.empty()) {
        // Help heroes replace the player's own formation on this stage. The own seats are only
        // cleared in the working state; the snapshot taken above still holds them for a cancel.
        for (const auto& h : toPlace) h->seat = 0;
        toPlace = help;
    }
    // Emptying a cell removes the busy indicator when nothing is left to load.
    for (const auto& cell : list_grid) cell->updateView(nullptr);
    for (std::size_t i = 0; i < toPlace.size(); ++i) {
        const auto& h = toPlace[i];
        const int index = data::Val::posS2C(h->seat);
        // Seats that do not map to one of the nine cells are skipped, which keeps the array access
        // in range.
        if (index < 0 || index > 8) continue;
        if (h->id == 0) h->oldseat = h->seat;
        auto& cell = list_grid[static_cast<std::size_t>(index)];
        cell->setVisible(true);
        // Only the last one starts the batch load.
        cell->updateView(h, i + 1 == toPlace.size());
    }
}

void EmBattleDlg::onUpdateHeroList(const Hero& hero) {
    if (!isVisible) return;
    auto heroes = HeroDataMgr::instance();
    const int limit = heroes->seatMax();
    const int placed = ownPlacedCount();
    const bool anyFree = !heroes->getFreeBattleHero().empty();
    const bool fewOwned = static_cast<int>(heroes->hash.size()) < limit;
    // An empty cell shows its add image while a free hero can still be placed, or while fewer
    // heroes are owned than the limit. With limit 4, 3 placed and 1 free shows it; 4 placed of 10
    // owned does not; 3 owned and all placed still does.
    for (const auto& cell : list_grid)
        cell->addIamge->setVisible(!cell->data() && ((placed < limit && anyFree) || fewOwned));
    if (hero)
        list_hero->updateHeroList(hero);
    else
        list_hero->updateHeroList();
    updateText();
    view_index->updateSeat();
}

void EmBattleDlg::updateText() {
    auto heroes = HeroDataMgr::instance();
    figthView->txt_count->setText(std::to_string(ownPlacedCount()) + "/" + std::to_string(heroes->seatMax()));
    figthView->txt_power->setText(std::to_string(heroes->getPower()));
    if (tollgateData) {
        figthView->txt_power1->setText(std::to_string(tollgateData->power));
        figthView->txt_tired->setText(std::to_string(tollgateData->tired));
        view_title->setVisible(true);
        view_title_text->setText(tollgateData->tollgateName());
    } else {
        // Without a stage the opponent's power takes this place, or an empty text while no
        // opponent is known.
        auto pvp = managers::ZRPvpInfoManager::instance();
        figthView->txt_power1->setText(pvp->enemy_info ? std::to_string(pvp->enemy_info->power) : "");
        figthView->txt_tired->setText("");
        view_title->setVisible(false);
    }
}

// Each call flips the hero list and the fight bar, which take turns on screen, so a caller that
// only wants to close must check visibility first. The index is kept as the cell that the next
// pick fills; outside 0 to 8, a pick only closes the list.
void EmBattleDlg::onShowHeroListVisible(int index) {
    click_pos = index;
    const bool open = !view_list->visible();
    view_list->setVisible(open);
    figthView->setVisible(!open);
    if (open) {
        list_hero->validate();
        list_hero->clearSelection();
    }
}

void EmBattleDlg::onHeroListSelected(const Hero& hero) {
    if (!isVisible || dragRunning() || !hero) return;
    auto heroes = HeroDataMgr::instance();
    // A seated hero is refused, since a second placement would show it in two cells. The list
    // stays open for another choice.
    if (hero->seat != 0) {
        addTips("EMBATTLE_ERROR1");
        return;
    }
    if (click_pos >= 0 && click_pos < 9) {
        auto& cell = list_grid[static_cast<std::size_t>(click_pos)];
        const int limit = heroes->seatMax();
        // The limit matters only for an empty cell, because replacing a hero leaves the count as
        // it is. With 4 of 4 placed, an empty cell is refused and an occupied one accepts the
        // swap.
        if (!cell->data() && ownPlacedCount() >= limit) {
            addTips(withLimit(getLangue("EMBATTLE_FOUR"), limit));
            return;
        }
        // A help hero belongs to the stage and cannot be replaced by a pick.
        if (cell->holdsHelpHero()) return;
        // The former hero is read before the cell is overwritten, because its entry in the list
        // has to be redrawn as well.
        const Hero previous = cell->data();
        cell->setCurrHero(hero);
        cell->startLoader(true);
        if (previous) list_hero->updateItem(previous);
        list_hero->stopAllSound();
        if (!hero->sound.empty()) playSound(hero->sound);
        onUpdateHeroList(hero);
    }
    onShowHeroListVisible();
}

// Both calls are toggles, so each is made only when its part is open.
void EmBattleDlg::onBgClick() {
    if (view_list->visible()) onShowHeroListVisible();
    if (view_rank->isOpen) view_rank->onTweenClick(true);
}

// Keeps the heroes already placed, adds the strongest free ones up to the limit and deals them all
// onto the next shape. With limit 4, two placed and free heroes of power 50, 90 and 70, those with
// 90 and 70 join.
void EmBattleDlg::autoEmbattle() {
    if (isTweening || view_rank->isTweening || manager::BattleAssets::instance()->isLoading()) return;
    if (view_rank->isOpen) {
        // The panel has to close first, so the method calls itself again after a delay equal to
        // the slide time. Passing false keeps this closing out of the player's stored choice.
        view_rank->onTweenClick(false);
        delayCall([this] { autoEmbattle(); }, 0.3);
        return;
    }
    auto heroes = HeroDataMgr::instance();
    std::vector<Hero> P = heroes->getOnBattleHero();
    std::vector<Hero> F = heroes->getFreeBattleHero();
    for (const auto& h : P) h->seat = 0;
    std::stable_sort(F.begin(), F.end(),
                     [](const Hero& a, const Hero& b) { return a->getPower() > b->getPower(); });
    const int limit = heroes->seatMax();
    for (std::size_t i = 0; i < F.size() && static_cast<int>(P.size()) < limit; ++i) P.push_back(F[i]);
    // The guide needs a predictable result, so it gets shape 0 each time. Otherwise the calls step
    // through four shapes: seat_index 5 gives 5 % 4 = 1.
    if (isLockAutoSeat) seat_index = 0;
    // The joined list is sorted again by hp, so the heroes with the most hp take the first marked
    // cells in index order.
    std::stable_sort(P.begin(), P.end(), [](const Hero& a, const Hero& b) { return a->hp > b->hp; });
    const auto& shape = EMBATTLE[static_cast<std::size_t>(seat_index % 4)];
    ++seat_index;
    std::size_t n = 0;
    bool loadStarted = false;
    for (std::size_t i = 0; i < 9; ++i) {
        Hero h;
        if (shape[i]) {
            // n counts the marked cells met so far and may run past the list; those cells get null
            // and are emptied.
            h = n < P.size() ? P[n] : nullptr;
            ++n;
        }
        auto& cell = list_grid[i];
        // A help hero keeps its cell, and the hero drawn for that cell is given back: if P[1] was
        // drawn, n falls from 2 to 1 and the next marked cell gets P[1].
        if (cell->holdsHelpHero()) {
            if (shape[i]) --n;
            h = nullptr;
        }
        // The batch load is requested once, at the cell that uses up the heroes or at cell 8 at
        // the latest. With 3 heroes this is the cell that raises n to 3; loadStarted stops the
        // empty cells after it from asking again.
        const bool last = !loadStarted && (n >= P.size() || i == 8);
        if (last) loadStarted = true;
        if (!cell->holdsHelpHero()) cell->updateView(h, last);
        if (h) list_hero->updateItem(h);
    }
    onUpdateHeroList();
}

void EmBattleDlg::onOkBtn(engine::Event&) {
    if (isTweening || view_rank->isTweening || view_list->visible()) return;
    if (ownPlacedCount() == 0) {
        addTips("NO_HERO");
        return;
    }
    // The indicator stays up until onEmbattleStatus() or another reply handler takes it away.
    com::utils::ShowLoader::add(getLangue("load_connect"));
    net::message::GameMessage::sendEmBattle();
}

void EmBattleDlg::onEmbattleReply(engine::Event& e) {
    const auto* base = e.dataAs<std::shared_ptr<com::net::DataBase>>();
    auto m = base ? std::dynamic_pointer_cast<net::data::s::SEmbattle>(*base) : nullptr;
    if (!m) return;
    onEmbattleStatus(m->status);
}

void EmBattleDlg::onEmbattleStatus(int status) {
    // The callbacks below may release the last outside reference to the dialog, so this one keeps
    // it alive until the method returns.
    auto hold = shared_from_this();
    com::utils::ShowLoader::remove();
    // Only 0 is an acceptance: an unknown answer must not start a fight the server did not take.
    if (status != 0) {
        // A guided start that the server refused: the guide's tap left the dialog untouchable; the guide
        // stays held for the fight that a new start begins.
        if (guideRunning()) setTouchable(true);
        // The seats must be restored before initHeroSeat(), because that method copies seat into
        // oldseat. The other way round, the refused formation would become the snapshot.
        restoreOldSeats();
        initHeroSeat();
        onUpdateHeroList();
        return;
    }
    // The accepted seats become the new snapshot before any callback runs, so a later restore
    // cannot bring back the old formation.
    keepSeatsAndClearField();
    auto heroes = HeroDataMgr::instance();
    if (_okFunction) _okFunction(_parameter);
    gotoNext(0, true);
    view_index->setVisible(false);
    com::view::ViewDispatcher::dispatch("60", heroes->getOnBattleHero());
    leaveField(true);
}

void EmBattleDlg::onVideoReply(engine::Event& event) {
    if (isTweening) return;
    // A reply without a recorded battle has nothing to show: the formation stays.
    const auto* base = event.dataAs<std::shared_ptr<com::net::DataBase>>();
    const auto video = base ? std::dynamic_pointer_cast<net::data::s::SVideoInfo>(*base) : nullptr;
    if (!video || video->videoData.empty()) {
        com::utils::ShowLoader::remove();
        com::utils::RollTips::addLangue("NOTENCHANTING");
        return;
    }
    // A recorded battle leaves the field like an accepted start, but without _okFunction,
    // gotoNext() and message "60", since no new fight was accepted.
    keepSeatsAndClearField();
    view_index->setVisible(false);
    leaveField(false);
}

void EmBattleDlg::keepSeatsAndClearField() {
    // The flag stays set while the dialog leaves, which keeps auto placement, the start button and
    // further video replies out; show() clears it.
    isTweening = true;
    for (const auto& h : HeroDataMgr::instance()->hash.values())
        if (h) h->oldseat = h->seat;
    for (const auto& cell : list_grid) {
        cell->setVisible(false);
        cell->release();
    }
}

void EmBattleDlg::leaveField(bool) {
    // The panel is closed without saving, so the player's stored choice survives.
    if (view_rank->isOpen) view_rank->onTweenClick(false);
    engine::TweenOptions spec;
    spec.properties = {{"y", visibleHeight()}};
    std::weak_ptr<EmBattleDlg> weak = std::static_pointer_cast<EmBattleDlg>(shared_from_this());
    spec.onComplete = [weak] {
        // The dialog may be gone or already disposed when the slide ends, so both are checked
        // before closing.
        if (auto self = weak.lock(); self && !self->isDisposed()) self->close();
    };
    com::view::ViewRuntime::juggler().tween(figthView, 0.3, spec);
}

// Changes only the hero data. A caller that stays on screen must rebuild the cells afterwards, as
// onEmbattleStatus() does.
void EmBattleDlg::restoreOldSeats() {
    for (const auto& h : HeroDataMgr::instance()->hash.values())
        if (h) h->seat = h->oldseat;
}

void EmBattleDlg::oncancelBtn(engine::Event&) {
    // The callback or close() may drop the last outside reference, and restoreOldSeats() still has
    // to run after them.
    auto hold = shared_from_this();
    if (_cancelFunction) _cancelFunction(_parameter);
    close();
    restoreOldSeats();
}

void EmBattleDlg::onAuto(engine::Event&) {
    autoEmbattle();
}

void EmBattleDlg::onMaskTap(engine::Event& e) {
    auto* t = dynamic_cast<engine::TouchEvent*>(&e);
    // Only the end of a touch counts, so one tap closes the open parts once.
    if (t && t->getTouch(mask.get(), engine::TouchPhase::Ended)) onBgClick();
}

void EmBattleDlg::onBus61(engine::Event& e) {
    // The text is read as a number, so "4" opens the list for cell 4. Without a text, -1 opens it
    // with no target cell.
    if (const auto* text = e.dataAs<std::string>())
        onShowHeroListVisible(std::atoi(text->c_str()));
    else
        onShowHeroListVisible(-1);
}

void EmBattleDlg::onBus62(engine::Event& e) {
    const auto* hero = e.dataAs<Hero>();
    // Without a hero the whole list is refreshed instead of a single entry.
    onUpdateHeroList(hero ? *hero : nullptr);
}

void EmBattleDlg::onBus41(engine::Event& e) {
    if (const auto* hero = e.dataAs<Hero>()) onHeroListSelected(*hero);
}

// Returns the object the guide should point at for a key and, for seat steps, registers the
// message and action that complete the step. Null means that the step cannot be shown in the
// current state.
engine::Ptr<engine::DisplayObject> EmBattleDlg::getGuideDisplay(const std::string& key) {
    setTouchable(true);
    // Both parts can cover the fight bar or take its place, so they are closed before one of its
    // buttons is returned.
    auto closeLowerParts = [this] {
        if (view_list->visible()) onShowHeroListVisible();
        if (view_rank->isOpen) view_rank->onTweenClick(true);
    };
    if (key == "自动布阵按钮") {
        closeLowerParts();
        return figthView->auto__Scale9Button;
    }
    if (key == "开始战斗按钮") {
        closeLowerParts();
        if (com::view::ViewRuntime::guideSetLoading) com::view::ViewRuntime::guideSetLoading(true);
        return figthView->battle__Scale9Button;
    }
    // The part after the comma holds one or two numbers: "3-4" gives a = 3 and b = 4, "5" gives a
    // = 5 and b = -1, and a key without a comma gives a = 0 and b = -1.
    const auto comma = key.find(',');
    const std::string param = comma == std::string::npos ? std::string() : key.substr(comma + 1);
    const auto dash = param.find('-');
    const int a = std::atoi(param.substr(0, dash).c_str());
    const int b = dash == std::string::npos ? -1 : std::atoi(param.substr(dash + 1).c_str());
    if (key.find("布阵") != std::string::npos) {
        if (a < 0 || a > 8) return nullptr;
        // These two steps move the hero of cell b to cell a: "0-1" takes it from cell 1 to cell 0.
        // An invisible area two cells high, starting at cell a, is the target, and without a hero
        // in cell b there is nothing to move.
        if (param == "0-1" || param == "3-4") {
            const Hero held = list_grid[static_cast<std::size_t>(b)]->data();
            if (!held) return nullptr;
            const auto& cellA = list_grid[static_cast<std::size_t>(a)];
            auto area = std::make_shared<engine::Quad>(EmbattleGrid::WIDTH, EmbattleGrid::HEIGHT * 2);
            area->setAlpha(0);
            area->setPosition(cellA->x(), cellA->y());
            addChild(area);
            // The hero was captured beforehand, because cell b is emptied before cell a receives
            // it.
            addGuideContextEvent("62", [this, a, b, held] {
                list_grid[static_cast<std::size_t>(b)]->updateView(nullptr);
                list_grid[static_cast<std::size_t>(a)]->updateView(held);
                dispatch("62", held);
            });
            return area;
        }
        addGuideContextEvent("61");
        return list_grid[static_cast<std::size_t>(a)];
    }
    if (key.find("英雄") != std::string::npos) {
        // Here the numbers are the entry in the hero list and the target cell, so "2-4" puts the
        // third listed hero on cell 4.
        const int i = a, p = b;
        if (i < 0 || p < 0 || p > 8) return nullptr;
        list_hero->validate();
        // Dragging is turned off for this entry so that the step is completed by picking it.
        list_hero->setItemDragEnable(static_cast<std::size_t>(i), false);
        if (!view_list->visible()) onShowHeroListVisible(p);
        addGuideContextEvent("41", [this, i, p] {
            auto h = list_hero->heroAt(static_cast<std::size_t>(i));
            // The seat of cell p is 11 + p here, so a hero with seat 15 already stands on cell 4
            // and nothing is done.
            if (!h || h->seat == 11 + p) return;
            // A hero seated elsewhere leaves its old cell first, or it would appear in two cells.
            if (h->seat != 0) {
                const int at = data::Val::posS2C(h->seat);
                if (at >= 0 && at < 9) list_grid[static_cast<std::size_t>(at)]->updateView(nullptr, false);
                h->seat = 0;
            }
            click_pos = p;
            list_grid[static_cast<std::size_t>(p)]->updateView(h, false);
        });
        return list_hero->getChildItem(static_cast<std::size_t>(i));
    }
    return nullptr;
}

void EmBattleDlg::executeGuideDuz(const std::string& key) {
    if (key == "跳转主城") {
        // The hook is optional, so the key does nothing while it is unset.
        if (net::message::GameMessage::hooks.gotoCity) net::message::GameMessage::hooks.gotoCity();
    }
}

void EmBattleDlg::dispose() {
    // These parts are created in init(), so their references are released here before the base
    // class disposes the rest.
    list_hero.reset();
    view_index.reset();
    commGoods.reset();
    NewEmBattleDlgBase::dispose();
}

}  // namespace game::view::embattle
