/*
 * Opens arena dialogs filled with invented replies. Four entry points share one helper that opens
 * the arena on a tab while outgoing requests are switched off and hands a made-up ranking to the
 * PvP manager as a notification. The reports entry then delivers a second reply the same way. The
 * rival card skips the manager and passes its reply to the dialog as the parameter.
 */
#include "client/game/view/arena/ArenaDemo.h"

#include <algorithm>
#include <utility>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/mvc/Notification.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/data/HeroData.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/ZRPvpInfoManager.h"
#include "client/game/net/data/s/SColiseumRankInfo.h"
#include "client/game/net/data/s/SColiseumReport.h"
#include "client/game/net/data/s/SColiseumRivalHero.h"
#include "client/game/view/arena/ArenaDialog.h"
#include "client/game/view/arena/ArenaRoleDialog.h"

namespace game::view::arena {

namespace s = net::data::s;
namespace vo = net::data::vo;

namespace {

const char* kNames[] = {"Ardent", "Bramble", "Cinder", "Dusk", "Ember"};

void deliver(const std::shared_ptr<com::net::DataBase>& reply) {
    com::mvc::Notification note(std::to_string(reply->getCmd()), reply);
    managers::ZRPvpInfoManager::instance()->handleNotification(note);
}

void feedRanking() {
    auto r = std::make_shared<s::SColiseumRankInfo>();
    r->rank = 6;
    r->exp = 320;
    r->level = 2;
    r->wars = 4;
    r->chance = 0;
    // Places 1 to 5 take their names from kNames; place 6 is the player, with the live uid, and
    // must not index that five-entry table. Power falls by 200 a place, from 2800 at place 1 to
    // 1800 at place 6.
    for (int pos = 1; pos <= 6; ++pos) {
        auto row = std::make_shared<vo::ColiseumRankInfo>();
        row->pos = row->id = pos;
        const bool own = pos == 6;
        row->rid = own ? managers::GameMgr::instance()->uid : 1000000 + pos;
        row->name = own ? std::string("Ironclad") : std::string(kNames[pos - 1]) + " " + std::to_string(pos);
        row->picture = static_cast<std::uint8_t>(pos);
        row->power = 3000 - 200 * pos;
        r->targets.push_back(row);
    }
    deliver(r);
}

// The arena dialog on a tab; with no server, its requests go nowhere and the made-up ranking answers.
engine::Ptr<engine::DisplayObject> arenaOn(int tab) {
    // Emptied while the dialog opens and put back before returning, also when no dialog came up,
    // so later screens send as before.
    auto keep = std::exchange(com::view::ViewRuntime::sendData, {});
    // The rules tab gets the ranking before it is built; the others get it after the dialog has
    // registered its callbacks in open.
    if (tab == 3) feedRanking();
    auto d = com::dialog::DialogMgr::instance()->open<ArenaDialog>(tab);
    if (d && tab != 3) feedRanking();
    com::view::ViewRuntime::sendData = keep;
    return d;
}

}  // namespace

engine::Ptr<engine::DisplayObject> ArenaDemo::ranking() {
    return arenaOn(0);
}

engine::Ptr<engine::DisplayObject> ArenaDemo::reports() {
    auto d = arenaOn(1);
    // Removed before the null test, so a loader raised while opening does not stay up in either
    // case.
    com::utils::ShowLoader::remove();
    if (!d) return d;
    auto r = std::make_shared<s::SColiseumReport>();
    for (int i = 0; i < 3; ++i) {
        auto row = std::make_shared<vo::ColiseumReportList>();
        row->id = i + 1;
        row->name = std::string(kNames[i]) + " " + std::to_string(i + 1);
        row->win = static_cast<std::uint8_t>(i % 2);
        row->combat = 2800 - 200 * i;
        row->pic = i + 1;
        r->lists.push_back(row);
    }
    deliver(r);
    return d;
}

engine::Ptr<engine::DisplayObject> ArenaDemo::exchange() {
    return arenaOn(2);
}

engine::Ptr<engine::DisplayObject> ArenaDemo::rules() {
    return arenaOn(3);
}

engine::Ptr<engine::DisplayObject> ArenaDemo::rivalCard() {
    auto r = std::make_shared<s::SColiseumRivalHero>();
    r->name = "Cinder 3";
    r->guild = "Ash Guard";
    r->rank = 3;
    r->wins = 17;
    r->combat = 2400;
    r->pic = 3;
    r->vip = 3;
    // Sorted so the same three templates are picked whatever order the table yields its keys; a
    // smaller table gives fewer heroes. Seats 11, 15 and 17 land on cells 1, 5 and 7 of the card.
    auto types = data::HeroData::hero.keys();
    std::sort(types.begin(), types.end());
    const int seats[] = {11, 15, 17};
    for (std::size_t i = 0; i < types.size() && i < 3; ++i) {
        auto h = std::make_shared<vo::ColiseumRivalHeroVO>();
        h->type = types[i];
        h->seat = static_cast<std::uint8_t>(seats[i]);
        r->heroes.push_back(h);
    }
    return com::dialog::DialogMgr::instance()->open<ArenaRoleDialog>(std::shared_ptr<com::net::DataBase>(r));
}

}  // namespace game::view::arena
