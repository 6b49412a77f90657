/*
 * Presents one stage row and turns its buttons into a battle entry or a sweep request. setData()
 * stores the row and goes back to normal mode; toggleMode() flips _isNigth, which decides the loot
 * shown and is handed to both checks. checkFight() and checkSweep() only decide and return a
 * result, while fight() and sweep() carry it out by writing game_type, showing tips or sending.
 * The answer to a sweep arrives in onSweepReply(), which takes away the loader that sweep() put
 * up.
 */
#include "client/game/scene/world/MainMapFigthView.h"

#include <algorithm>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/utils/RollTips.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/game/data/MainLineData.h"
#include "client/game/data/TableCells.h"
#include "client/game/data/TollgateData.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/GameSocket.h"
#include "client/game/net/data/s/SSweep.h"
#include "client/game/net/message/GameMessage.h"
#include "client/game/net/message/GoodsMessage.h"
#include "client/game/scene/world/MainRewardRender.h"
#include "client/game/scene/world/MonsterItemRender.h"
#include "client/game/view/city/TownScreens.h"
#include "engine/ui/ListCollection.h"

namespace game::scene::world {

using com::langue::Langue;
using managers::GameMgr;

namespace {

// An index past the end of the split text gives an empty label instead of a read out of range.
std::string part(const char* key, std::size_t i) {
    const auto parts = Langue::getLans(key);
    return i < parts.size() ? parts[i] : std::string{};
}

}  // namespace

// Nightmare mode falls back to the normal id when the row has no stage or no nightmare stage, so
// the id returned does not by itself prove the mode.
std::int32_t MainMapFigthView::gateOf(const data::MainLineData& row, bool night) {
    if (night)
        if (auto t = row.tollgateData())
            if (auto n = t->nightmareData()) return n->id;
    return row.isFb() ? row.id : row.pointID;
}

std::shared_ptr<data::TollgateData> MainMapFigthView::stageOf(const data::MainLineData& row, bool night) {
    // Unlike gateOf() there is no fallback here: nightmare mode without nightmare data returns
    // null, which the callers have to handle.
    auto t = row.tollgateData();
    if (night && t) return t->nightmareData();
    return t;
}

// An empty tip is the permission to enter, so every refusal has to set one. The game type is
// filled in either way.
MainMapFigthView::FightCheck MainMapFigthView::checkFight(const data::MainLineData& row, bool night) {
    FightCheck c;
    c.gameType = row.isFb() ? GameMgr::FB : GameMgr::MAIN_LINE;
    auto t = row.tollgateData();
    // The stars are bits, so 7 means all three are earned: a value of 5 (first and third star) is
    // still refused. Dungeon rows skip this condition.
    if (!row.isFb() && night && (!t || t->nightmare_star < 7)) {
        c.tip = Langue::getLangue("star_rating_star_can_nightmareMode");
        return c;
    }
    c.gate = gateOf(row, night);
    return c;
}

MainMapFigthView::SweepCheck MainMapFigthView::checkSweep(const data::MainLineData& row, bool night,
                                                          int count) {
    SweepCheck c;
    auto gm = GameMgr::instance();
    // This refusal comes before setsGameType is set, so it leaves the global game_type alone; the
    // later ones change it even though nothing is sent.
    if (gm->vip <= 0) {
        c.tip = Langue::getLangue("upgrade_no_vip");
        return c;
    }
    c.setsGameType = true;
    c.gameType = row.isFb() ? GameMgr::FB : GameMgr::MAIN_LINE;
    // The stage must lie behind the progress: with tollgateID 105, point 105 itself is refused and
    // 104 goes on to the next condition. Dungeon rows are measured by their pointID too.
    if (gm->tollgateID <= row.pointID) {
        c.tip = Langue::getLangue("onOpen") + row.pointName;
        return c;
    }
    // The same threshold as in setData(), which offers the nightmare button on a main-line row
    // only when boss_type is above 1.
    if (!row.isFb() && row.boss_type < 2) {
        c.tip = Langue::getLangue("onPass");
        return c;
    }
    auto t = row.tollgateData();
    if (!row.isFb() && night && (!t || t->nightmare_star < 7)) {
        c.tip = Langue::getLangue("enter_nightmare_mode_raids");
        return c;
    }
    // Null is still possible here, for a row without a stage or a nightmare mode without its data,
    // and has to be caught before the cost is read below.
    auto stage = stageOf(row, night);
    if (!stage) {
        c.tip = Langue::getLangue("codeError");
        return c;
    }
    // The whole batch must be affordable at once: at a cost of 6, ten sweeps need 60, so 59 leads
    // to the purchase even though nine would be covered.
    if (gm->tired < stage->tired * count) {
        c.outcome = SweepCheck::BuyStamina;
        return c;
    }
    c.outcome = SweepCheck::Send;
    // The id travels in 16 signed bits and the count below in 8 unsigned ones, so ids have to stay
    // within 32767 and counts within 255.
    c.request.gate = static_cast<std::int16_t>(gateOf(row, night));
    // The id is tested before the game type: 20001 gives type 5 for either kind of row, while
    // 20000 gives 1 on the main line and 2 in a dungeon.
    c.request.type =
        static_cast<std::uint8_t>(c.request.gate > 20000 ? 5 : (c.gameType == GameMgr::MAIN_LINE ? 1 : 2));
    c.request.num = static_cast<std::uint8_t>(count);
    return c;
}

void MainMapFigthView::init() {
    noamBtn_Scale9Button->setText(part("Pvp_nightmare_mode", 0));
    emBtn_Scale9Button->setText(part("Pvp_nightmare_mode", 2));
    sdBtns_Scale9Button->setText(Langue::getLangue("sweep_shi_raids"));
    sdBtn_Scale9Button->setText(Langue::getLangue("game_Sweep"));
    figthBtn_Scale9Button->setText(Langue::getLangue("Start_a_fight"));
    txt_power->setText(Langue::getLangue("sweep_Physical_exertion"));
    txt_zheng->setText(Langue::getLangue("Enemy_lineup"));
    txt_goods->setText(Langue::getLangue("sweep_Loot_goods"));
    noamBtn_Scale9Button->setVisible(false);
    emBtn_Scale9Button->setVisible(false);
    // Both lists page sideways, a view-wide page at a time.
    const auto paged = [](engine::List& list, float gap, float w, float h,
                          engine::List::RendererFactory make) {
        engine::ListLayout layout;
        layout.type = engine::LayoutType::TiledColumns;
        layout.horizontalGap = gap;
        layout.useSquareTiles = false;
        layout.horizontalAlign = engine::HorizontalAlign::Left;
        layout.verticalAlign = engine::VerticalAlign::Top;
        layout.paging = engine::Paging::Horizontal;
        list.setLayout(layout);
        list.setPaging(engine::Paging::Horizontal);
        list.setVerticalScrollPolicy(engine::ScrollPolicy::Off);
        list.setItemSize(w, h);
        list.setItemRendererFactory(std::move(make));
    };
    paged(*list_monster, 0, MonsterItemRender::W, MonsterItemRender::H,
          [] { return std::make_shared<MonsterItemRender>(); });
    // Enemy tiles do nothing when tapped. The loot list stays selectable, because onLootSelected()
    // works from its selection.
    list_monster->setSelectable(false);
    paged(*list_goods, 10, MainRewardRender::W, MainRewardRender::H,
          [] { return std::make_shared<MainRewardRender>(); });
}

void MainMapFigthView::addListenerHandler() {
    addViewListener(noamBtn_Scale9Button, engine::Event::TRIGGERED, delegate(&MainMapFigthView::onToggle));
    addViewListener(emBtn_Scale9Button, engine::Event::TRIGGERED, delegate(&MainMapFigthView::onToggle));
    addViewListener(figthBtn_Scale9Button, engine::Event::TRIGGERED, delegate(&MainMapFigthView::onFight));
    addViewListener(sdBtn_Scale9Button, engine::Event::TRIGGERED, delegate(&MainMapFigthView::onSweepOnce));
    addViewListener(sdBtns_Scale9Button, engine::Event::TRIGGERED, delegate(&MainMapFigthView::onSweepTen));
    addServerListener(net::data::s::SSweep::CMD, delegate(&MainMapFigthView::onSweepReply));
    addViewListener(list_goods, engine::Event::CHANGE, delegate(&MainMapFigthView::onLootSelected));
}

void MainMapFigthView::onLootSelected(engine::Event&) {
    // Held as a copy, so the item outlives the clearing of the selection below. A change that
    // leaves nothing selected ends at the next check.
    const auto item = list_goods->selectedItem();
    if (!item.has_value()) return;
    // The tile never stays selected, so that every tap opens the item again (the clearing is ignored).
    list_goods->setSelectedIndex(-1);
    if (const auto* goods = std::any_cast<std::shared_ptr<data::Goods>>(&item); goods && *goods)
        MainRewardRender::showInfo(**goods);
}

// Binds the panel to a row and returns it to normal mode, whatever mode the last stage was left
// in. A null row is ignored and the former stage stays on show.
void MainMapFigthView::setData(std::shared_ptr<data::MainLineData> row) {
    if (!row) return;
    row_ = std::move(row);
    _isNigth = false;
    noamBtn_Scale9Button->setText(part("Pvp_nightmare_mode", 0));
    emBtn_Scale9Button->setText(part("Pvp_nightmare_mode", 2));
    noamBtn_Scale9Button->setVisible(false);
    emBtn_Scale9Button->setVisible(false);
    auto t = row_->tollgateData();
    txt_powerNum->setText(std::to_string(t ? t->tired : 0));
    txt_pointName->setText(row_->pointName);
    // A dungeon row always offers the mode switch, under its own label; a main-line row offers it
    // only once boss_type is above 1.
    if (row_->isFb()) {
        noamBtn_Scale9Button->setText(part("Pvp_nightmare_mode", 1));
        noamBtn_Scale9Button->setVisible(true);
    } else {
        noamBtn_Scale9Button->setVisible(row_->boss_type > 1);
    }
    const int stars = t ? t->nightmare_star : 0;
    engine::Ptr<engine::Image> s[] = {star_0, star_1, star_2};
    // Bit k lights star k: a value of 5 shows star_0 and star_2 and hides star_1. Dungeon rows
    // show none.
    for (int k = 0; k < 3; ++k) s[k]->setVisible(!row_->isFb() && ((stars >> k) & 1));
    std::vector<std::any> enemies;
    // Each enemy type gets one tile, in order of first appearance: types 12, 12, 30 with boss_id
    // 30 give two tiles, the second flagged 1. Empty monster rows are skipped.
    std::vector<int> seen;
    if (t)
        for (const auto& g : t->monsters) {
            const int type = data::TableCells::at(g, 0);
            if (g.empty() || std::find(seen.begin(), seen.end(), type) != seen.end()) continue;
            seen.push_back(type);
            enemies.emplace_back(MonsterItemRender::Entry{type, type == row_->boss_id ? 1 : 0});
        }
    list_monster->setDataProvider(std::make_shared<engine::ListCollection>(std::move(enemies)));
    // Back to the first page, since the scroll position left by the previous stage may lie beyond
    // a shorter list.
    list_monster->setHorizontalScrollPosition(0);
    fillLoot();
}

// Reads the stage of the current mode, so _isNigth must be set before the call. A missing row,
// stage or reward list still installs an empty collection, which clears the loot of the stage
// shown before.
void MainMapFigthView::fillLoot() {
    std::vector<std::any> loot;
    auto stage = row_ ? stageOf(*row_, _isNigth) : nullptr;
    if (const auto* list = stage ? stage->rewardList() : nullptr)
        for (const auto& item : *list) loot.emplace_back(item);
    list_goods->setDataProvider(std::make_shared<engine::ListCollection>(std::move(loot)));
    list_goods->setHorizontalScrollPosition(0);
}

// Switches the display only and checks no stars: the conditions for nightmare mode are applied
// when a fight or sweep is tapped. Just one of the two mode buttons is visible at a time, and
// tapping it leads to the other mode.
void MainMapFigthView::toggleMode() {
    if (!row_) return;
    if (!_isNigth) {
        _isNigth = true;
        txt_pointName->setText(row_->isFb() ? row_->pointName
                                            : row_->pointName + "_" + Langue::getLangue("sweep_Nightmare"));
        emBtn_Scale9Button->setVisible(true);
        noamBtn_Scale9Button->setVisible(false);
        auto n = stageOf(*row_, true);
        txt_powerNum->setText(std::to_string(n ? n->tired : 0));
    } else {
        _isNigth = false;
        noamBtn_Scale9Button->setText(part("Pvp_nightmare_mode", row_->isFb() ? 1 : 0));
        emBtn_Scale9Button->setVisible(false);
        noamBtn_Scale9Button->setVisible(true);
        txt_pointName->setText(row_->pointName);
        auto t = row_->tollgateData();
        txt_powerNum->setText(std::to_string(t ? t->tired : 0));
    }
    fillLoot();
}

void MainMapFigthView::fight() {
    if (!row_) return;
    const auto c = checkFight(*row_, _isNigth);
    // Written before the tip is looked at, so a refused fight changes the game type as well.
    GameMgr::instance()->game_type = c.gameType;
    if (!c.tip.empty()) {
        com::utils::RollTips::add(c.tip);
        return;
    }
    net::message::GameMessage::gotoTollgateData(c.gate);
}

// Reached from two sides: the local stamina check made for sweep(), and reply code 2, when the
// server finds too little although the local figure was enough.
void MainMapFigthView::buyStamina() {
    com::dialog::DialogMgr::instance()->isVisibleDialogs(true);
    net::message::GoodsMessage::onBuyTiredClick();
}

void MainMapFigthView::sweep(int count) {
    if (!row_) return;
    const auto c = checkSweep(*row_, _isNigth, count);
    // Applied before the outcome is handled, so the type is already in place when the request goes
    // out.
    if (c.setsGameType) GameMgr::instance()->game_type = c.gameType;
    switch (c.outcome) {
        case SweepCheck::Tip:
            com::utils::RollTips::add(c.tip);
            break;
        case SweepCheck::BuyStamina:
            buyStamina();
            break;
        case SweepCheck::Send:
            net::GameSocket::instance()->sendData(c.request);
            // Put up only when a request was really sent, because it is the reply that removes it.
            com::utils::ShowLoader::add();
            break;
    }
}

void MainMapFigthView::onToggle(engine::Event&) {
    toggleMode();
}
void MainMapFigthView::onFight(engine::Event&) {
    fight();
}
void MainMapFigthView::onSweepOnce(engine::Event&) {
    sweep(1);
}
void MainMapFigthView::onSweepTen(engine::Event&) {
    sweep(10);
}

void MainMapFigthView::onSweepReply(engine::Event& event) {
    const auto* base = event.dataAs<std::shared_ptr<com::net::DataBase>>();
    // A payload that is absent or of another type ends the handler before any code is read.
    auto m = base ? std::dynamic_pointer_cast<net::data::s::SSweep>(*base) : nullptr;
    if (!m) return;
    auto dialogs = com::dialog::DialogMgr::instance();
    const int code = m->code;
    if (code == 0) {
        dialogs->isVisibleDialogs(true);
        // The row is the one bound to the panel when the reply arrives. The reply is stored under
        // its base pointer type, since std::any gives a value back only under the exact type it
        // was stored as.
        std::map<std::string, std::any> param{{"data", row_},
                                              {"sweep", std::shared_ptr<com::net::DataBase>(m)}};
        view::city::TownScreens::open("SweepDia", false, param);
        // The server's figure replaces the local one before "26" goes out, so that a listener
        // reading tired finds the new value.
        GameMgr::instance()->tired = m->tried;
        com::view::ViewDispatcher::dispatch("26");
    } else if (code == 1) {
        com::utils::RollTips::addLangue("sweep_star_Appraisal");
    } else if (code == 2) {
        com::utils::RollTips::addLangue("sweep_Inadequate_tired");
        buyStamina();
    } else if (code == 3) {
        com::utils::RollTips::addLangue("sweep_Inadequate");
        dialogs->isVisibleDialogs(true);
        dialogs->openByName("ZRFastBuyComponent", 12);
    } else if (code == 4) {
        com::utils::RollTips::addLangue("Clearance_once_current_level");
    } else if (code >= 127) {
        com::utils::RollTips::addLangue("codeError");
    }
    // Runs after success and failure alike. A code from 5 to 126 matches no branch, so removing
    // the loader is all that happens for it.
    com::utils::ShowLoader::remove();
}

}  // namespace game::scene::world
