/*
 * Keeps the arena's state, such as the rank rows, the player's own row, the fight and purchase
 * counts and the fight reports, and updates it from server replies. handleNotification picks the
 * reply by command number, stores what is needed and fires a named event for the views. A refused
 * fight leads on to buyOffer or refreshRankList, which send new requests through the view runtime.
 * Ranks have to arrive before buyOffer is meaningful, since onRankInfo sets the purchase count it
 * works from.
 */
#include "client/game/managers/ZRPvpInfoManager.h"

#include <algorithm>

#include "client/com/data/Cell.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/mvc/INotification.h"
#include "client/com/utils/RollTips.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/ZRSession.h"
#include "client/game/data/VipData.h"
#include "client/game/dialog/ResignDlg.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/manager/ZRGlobalDef.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/ZRSingleManager.h"
#include "client/game/managers/ZRTollgateInfoManager.h"
#include "client/game/net/data/c/CColiseumChance.h"
#include "client/game/net/data/c/CColiseumRankInfo.h"
#include "client/game/net/data/s/SColiseumBuy.h"
#include "client/game/net/data/s/SColiseumChance.h"
#include "client/game/net/data/s/SColiseumPoses.h"
#include "client/game/net/data/s/SColiseumRankInfo.h"
#include "client/game/net/data/s/SColiseumReport.h"
#include "client/game/net/data/s/SColiseumRivalFightInfo.h"
#include "client/game/net/data/s/SColiseumRivalHero.h"
#include "client/game/net/data/s/SColiseumSend.h"
#include "client/game/net/data/s/SGetColiseumPoses.h"
#include "client/game/net/message/Message.h"
#include "client/game/utils/DuzManager.h"
#include "client/game/utils/ZRLogger.h"

namespace game::managers {

using manager::ZRFunctionManager;
using manager::ZRGlobalDef;
using net::message::Message;
namespace s = net::data::s;

namespace {

// When the list is too short, its key is returned instead, so a tip is never built from an index
// outside the list.
std::string entry(const char* list, std::size_t i) {
    const auto lans = com::langue::Langue::getLans(list);
    return i < lans.size() ? lans[i] : std::string(list);
}

// Replaces the first star only, so nested calls fill the stars from left to right.
std::string replaceStar(std::string text, const std::string& value) {
    if (auto at = text.find('*'); at != std::string::npos) text.replace(at, 1, value);
    return text;
}

// Without an installed sender the message is dropped silently.
void send(const std::shared_ptr<com::net::IData>& m) {
    if (com::view::ViewRuntime::sendData) com::view::ViewRuntime::sendData(m);
}

}  // namespace

// Prefers the holder's manager; the fallback is created once, on the first call that finds none
// there.
std::shared_ptr<ZRPvpInfoManager> ZRPvpInfoManager::instance() {
    if (auto holder = ZRSingleManager::instance())
        if (auto m = std::dynamic_pointer_cast<ZRPvpInfoManager>(holder->pvpInfoManager)) return m;
    static auto own = ZRDataInfoManager::create<ZRPvpInfoManager>();
    return own;
}

void ZRPvpInfoManager::install() {
    ZRTollgateInfoManager::installHub();
    // The factory must be in place before the holder check below, which calls it.
    if (!ZRSingleManager::factories.pvp)
        ZRSingleManager::factories.pvp = [] { return ZRDataInfoManager::create<ZRPvpInfoManager>(); };
    // A holder made before this ran gets its arena manager now.
    if (auto holder = ZRSingleManager::instance(); holder && !holder->pvpInfoManager)
        holder->pvpInfoManager = ZRSingleManager::factories.pvp();
}

// Listed once, as pushProcotol throws on duplicates. A new command needs its number here and a
// branch in handleNotification, which compares the same number as text.
std::vector<std::string> ZRPvpInfoManager::listNotificationName() {
    if (downProcotols.empty())
        for (int cmd : {33040, 33035, 33024, 33025, 33012, 33037, 33014, 33051, 33050}) pushProcotol(cmd);
    return downProcotols;
}

// Every branch also checks the body's type, so a known number with another body does nothing.
void ZRPvpInfoManager::handleNotification(com::mvc::INotification& note) {
    const auto& body = note.getBody();
    const std::string name = note.getName();
    auto fire = [](const char* key, const std::any& payload) {
        ZRFunctionManager::executeFunction(key, payload);
    };
    if (name == "33037") {
        if (auto m = Message::messageOf<s::SColiseumRankInfo>(body)) onRankInfo(m);
    } else if (name == "33014") {
        if (auto m = Message::messageOf<s::SColiseumReport>(body)) {
            // Copied in reverse, so the reply's last report comes first in fightInfos. The reply
            // itself, which goes to the listeners, keeps its order.
            fightInfos.assign(m->lists.rbegin(), m->lists.rend());
            // std::any remembers the exact type, so the message is converted to the base pointer
            // that listeners have to ask for.
            fire(ZRGlobalDef::PVP_REVENGES_LIST, std::shared_ptr<com::net::DataBase>(m));
        }
    } else if (name == "33025") {
        if (auto m = Message::messageOf<s::SColiseumRivalFightInfo>(body)) onFight(m);
    } else if (name == "33024") {
        if (auto m = Message::messageOf<s::SColiseumChance>(body)) onChance(m);
    } else if (name == "33035") {
        if (auto m = Message::messageOf<s::SColiseumRivalHero>(body))
            fire(ZRGlobalDef::PVP_LOOK_HEROS, std::shared_ptr<com::net::DataBase>(m));
    } else if (name == "33040") {
        if (auto m = Message::messageOf<s::SColiseumSend>(body))
            fire(ZRGlobalDef::PVP_REFRESH_INFOS, std::shared_ptr<com::net::DataBase>(m));
    } else if (name == "33051") {
        if (auto m = Message::messageOf<s::SGetColiseumPoses>(body)) {
            onbattle = m;
            fire(ZRGlobalDef::PVP_GET_BATTLE, onbattle);
        }
    } else if (name == "33050") {
        if (auto m = Message::messageOf<s::SColiseumPoses>(body))
            fire(ZRGlobalDef::PVP_UPDATE_BATTLE, std::shared_ptr<com::net::DataBase>(m));
    }
}

void ZRPvpInfoManager::onRankInfo(const std::shared_ptr<s::SColiseumRankInfo>& m) {
    rankList.assign(m->targets.begin(), m->targets.end());
    // A reply without the player's own row ends here: the rows are kept, nothing else changes or fires.
    try {
        // This also takes the player's row out of rankList, leaving the other rows there.
        myselfInfo = getRankInfo(GameMgr::instance()->uid);
    } catch (const engine::Error&) {
        return;
    }
    // The reply's wars go into pvpCount, which lowerCount reduces, and its chance into buyCount,
    // from which buyOffer works out the price and VIP need. They are set before the events, so
    // listeners find the new values.
    rank = m->rank;
    pvpLv = m->level;
    pvpCount = m->wars;
    buyCount = m->chance;
    hornor = m->exp;
    ZRFunctionManager::executeFunction(ZRGlobalDef::PVP_RANKS_LIST, std::shared_ptr<com::net::DataBase>(m));
    GameMgr::instance()->rankLevel = m->level;
    com::view::ViewDispatcher::dispatch("27");
}

// Looks a row up by role id and removes it from rankList, so asking again for the same role fails
// until the next rank reply. A missing rival gives null without a log entry.
ZRPvpInfoManager::RankRow ZRPvpInfoManager::getRankInfo(std::int32_t roleId) {
    auto it = std::find_if(rankList.begin(), rankList.end(),
                           [&](const RankRow& r) { return r && r->rid == roleId; });
    if (it == rankList.end()) {
        if (roleId == GameMgr::instance()->uid)
            utils::ZRLogger::error("[ZRPvpInfoManager.getMyselfRankInfo]Cant Find Myself RankInfo!");
        return nullptr;
    }
    RankRow row = *it;
    rankList.erase(it);
    return row;
}

// Matches the row's id, not the role id, and leaves the list unchanged.
ZRPvpInfoManager::RankRow ZRPvpInfoManager::getRankInfoById(std::int32_t id) const {
    for (const auto& r : rankList)
        if (r && r->id == id) return r;
    return nullptr;
}

void ZRPvpInfoManager::refreshRankList() {
    send(std::make_shared<net::data::c::CColiseumRankInfo>());
}

// The loader goes first, so no result code leaves it on screen. Texts are counted from 0: code 3
// shows entry 2. Codes 1 and 2 lead to the purchase offer, 3 to 6 reload the ranks, and other
// nonzero codes share entry 6.
void ZRPvpInfoManager::onFight(const std::shared_ptr<s::SColiseumRivalFightInfo>& m) {
    com::utils::ShowLoader::remove();
    switch (m->code) {
        case 0:
            com::utils::RollTips::addLangue("Into_Game_battle");
            ZRFunctionManager::executeFunction(ZRGlobalDef::PVP_PK_FIGHT,
                                               std::shared_ptr<com::net::DataBase>(m));
            break;
        case 1:
        case 2:
            com::utils::RollTips::add(entry("pvpErrors", m->code - 1u));
            buyOffer();
            break;
        case 3:
        case 4:
        case 5:
        case 6:
            refreshRankList();
            com::utils::RollTips::add(entry("pvpErrors", m->code - 1u));
            break;
        default:
            com::utils::RollTips::add(entry("pvpErrors", 6));
            break;
    }
}

std::int32_t ZRPvpInfoManager::price(std::int32_t b) {
    return com::data::number::toInt32(utils::DuzManager::coliseum_buys(b));
}

// b is the number of purchases already made, so b + 1 is the one being asked for. With b 2,
// jingjiBuy 3, a needed level of 4 and VIP 1, it returns 4. With jingjiBuy 5, or VIP 4 and up, it
// returns nothing and the purchase may go on.
std::optional<std::int32_t> ZRPvpInfoManager::vipNeeded(std::int32_t b, std::int32_t vipLevel,
                                                        std::int32_t jingjiBuy) {
    const std::int32_t needed = data::VipData::getVipByJingjiCount(b + 1);
    if (b + 1 >= jingjiBuy && vipLevel < needed) return needed;
    return std::nullopt;
}

// Offers one more fight purchase, or names the VIP level it takes.
void ZRPvpInfoManager::buyOffer() {
    const std::int32_t b = buyCount;
    auto gm = GameMgr::instance();
    auto row = gm->vipData ? gm->vipData->baseVip : nullptr;
    const std::int32_t level = row ? row->id : gm->vip;
    // Without a VIP row the limit is 0, so for any count from 0 up the level alone decides.
    const std::int32_t jingji = row ? row->jingji_buy : 0;
    if (auto needed = vipNeeded(b, level, jingji)) {
        std::string text = com::langue::Langue::getLangue("vip_jingji_buy");
        // The first star takes the VIP level and the second the purchase number, so the order of
        // the calls matters.
        text = replaceStar(replaceStar(text, std::to_string(*needed)), std::to_string(b + 1));
        com::utils::RollTips::add(text);
        return;
    }
    auto dialogs = com::dialog::DialogMgr::instance();
    dialogs->isVisibleDialogs(true);
    // The price is taken for the purchases already made, b, while the VIP check above looks at b +
    // 1. The request is sent from the callback handed to the dialog.
    game::dialog::ResignDlg::ask(game::dialog::ResignDlg::fillIn(
                                     com::langue::Langue::getLangue("buyPvpCount"), std::to_string(price(b))),
                                 [] { send(std::make_shared<net::data::c::CColiseumChance>()); });
}

// On success only pvpCount is taken from the reply; buyCount is not touched here.
void ZRPvpInfoManager::onChance(const std::shared_ptr<s::SColiseumChance>& m) {
    switch (m->code) {
        case 0:
            pvpCount = m->wars;
            ZRFunctionManager::executeFunction(ZRGlobalDef::PVP_BUY_NUM,
                                               std::shared_ptr<com::net::DataBase>(m));
            break;
        case 1:
            com::utils::RollTips::showTips("diamendNotEnough");
            break;
        case 4:
            com::utils::RollTips::addLangue("vip_max");
            break;
        default:
            com::utils::RollTips::addLangue("proError");
            break;
    }
}

void ZRPvpInfoManager::clears() {
    rank = pvpLv = pvpCount = buyCount = 0;
    myselfInfo = nullptr;
    rankList.clear();
    fightInfos.clear();
    // This flag belongs to the session, not to this object, so it has to be reset explicitly.
    common::ZRSession::isPvped = false;
}

// Lowers the local count, never below 0; the next rank or purchase reply overwrites it with the
// server's number.
void ZRPvpInfoManager::lowerCount() {
    pvpCount = std::max(0, pvpCount - 1);
}

}  // namespace game::managers
