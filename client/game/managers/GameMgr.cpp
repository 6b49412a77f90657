#include "client/game/managers/GameMgr.h"

#include "client/com/singleton/AccountState.h"
#include "client/com/singleton/Singleton.h"
#include "client/game/data/WidgetData.h"
#include "client/game/managers/HeroDataMgr.h"

namespace game::managers {

namespace {
// The player model. Beyond the login scene's reset, the values one account would otherwise show
// to the next until its player data arrives: identity, VIP, code, bag and hero slots, the
// first-recharge state, horns, badges and the battle in hand. The chat interval stays.
const com::singleton::AccountState playerModel{"GameMgr", [] {
                                                   auto gm = GameMgr::instance();
                                                   gm->initAllData();
                                                   gm->sign_reward = 0;
                                                   gm->tollgateID = 1;
                                                   gm->uid = gm->vip = gm->code = gm->horn = 0;
                                                   gm->vipData = std::make_shared<data::VipData>();
                                                   gm->bagprop = gm->hero_gridCount = 0;
                                                   gm->rankLevel = gm->firstpay = gm->tollgateprize = 0;
                                                   gm->hasNotice = false;
                                                   gm->game_type = gm->battle_type = 0;
                                                   gm->tollgateData.reset();
                                                   gm->isPass = false;
                                               }};
}  // namespace

std::shared_ptr<GameMgr> GameMgr::instance() {
    return com::singleton::Singleton::getInstance<GameMgr>();
}

void GameMgr::updateMoney() {
    onUpateMoney.dispatch();
    if (dispatchEvent) dispatchEvent("10");
}

void GameMgr::initAllData() {
    HeroDataMgr::instance()->hash.clear();
    data::WidgetData::hash.clear();
    coin = tired = star = time = diamond = bagequ = bagmat = honor = picture = 0;
    tollgateID = 1;
    arenaname.clear();
    sBattleSuccess.reset();
    isGameover = true;
    onReset.dispatch();
}

}  // namespace game::managers
