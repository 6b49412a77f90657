/*
 * Serves ranking rows from a cache kept per type and asks the server only when a type has no
 * stored reply. On a miss the caller gets no rows; the reply arrives later through
 * handleNotification, and onRankList stores it and fires REFRESH_RANK_LIST with the rows.
 * fight_level and myself_value follow the type last received or last read from the cache, so they
 * describe one type at a time.
 */
#include "client/game/managers/ZRRankListInfoManager.h"

#include "client/com/mvc/INotification.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/manager/ZRGlobalDef.h"
#include "client/game/managers/ZRSingleManager.h"
#include "client/game/managers/ZRTollgateInfoManager.h"
#include "client/game/net/data/c/CRankList.h"
#include "client/game/net/data/s/SRankHero.h"
#include "client/game/net/message/Message.h"

namespace game::managers {

using manager::ZRFunctionManager;
using manager::ZRGlobalDef;

std::shared_ptr<ZRRankListInfoManager> ZRRankListInfoManager::instance() {
    if (auto holder = ZRSingleManager::instance())
        if (auto m = std::dynamic_pointer_cast<ZRRankListInfoManager>(holder->rankListInfoManager)) return m;
    return unheld<ZRRankListInfoManager>("ZRRankListInfoManager");
}

void ZRRankListInfoManager::install() {
    // The hub is put in place before the factory is set, so it is there by the time the factory
    // runs.
    ZRTollgateInfoManager::installHub();
    if (!ZRSingleManager::factories.rankList)
        ZRSingleManager::factories.rankList = [] {
            return ZRDataInfoManager::create<ZRRankListInfoManager>();
        };
}

ZRRankListInfoManager::Rows ZRRankListInfoManager::getRankInfos(int type) {
    auto it = cache_.find(type);
    // A miss leaves fight_level and myself_value at their former values, and each further call
    // before the reply sends the request again.
    if (it == cache_.end()) {
        auto m = std::make_shared<net::data::c::CRankList>();
        m->type = type;
        if (com::view::ViewRuntime::sendData) com::view::ViewRuntime::sendData(m);
        return {};
    }
    fight_level = it->second->lev.value;
    myself_value = it->second->num.value;
    return Rows(it->second->ranks.begin(), it->second->ranks.end());
}

std::vector<std::string> ZRRankListInfoManager::listNotificationName() {
    if (downProcotols.empty()) {
        pushProcotol(net::data::s::SRankList::CMD);
        pushProcotol(net::data::s::SRankHero::CMD);
    }
    return downProcotols;
}

void ZRRankListInfoManager::handleNotification(com::mvc::INotification& note) {
    const auto& body = note.getBody();
    if (auto m = net::message::Message::messageOf<net::data::s::SRankList>(body)) {
        onRankList(*m);
    } else if (auto h = net::message::Message::messageOf<net::data::s::SRankHero>(body)) {
        ZRFunctionManager::executeFunction(ZRGlobalDef::LOOK_OVER_HERO,
                                           std::shared_ptr<com::net::DataBase>(h));
    }
}

void ZRRankListInfoManager::onRankList(const net::data::s::SRankList& m) {
    // The cache keeps its own copy of the message, and a newer reply of the same type replaces the
    // older one.
    auto kept = std::make_shared<net::data::s::SRankList>(m);
    cache_[m.type.value] = kept;
    fight_level = m.lev.value;
    myself_value = m.num.value;
    // The cache and both values are set by now, so a callback that calls getRankInfos for this
    // type finds the rows.
    ZRFunctionManager::executeFunction(ZRGlobalDef::REFRESH_RANK_LIST,
                                       Rows(kept->ranks.begin(), kept->ranks.end()));
}

}  // namespace game::managers
