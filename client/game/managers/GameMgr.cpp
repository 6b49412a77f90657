#include "client/game/managers/GameMgr.h"

#include "client/com/singleton/AccountState.h"
#include "client/com/singleton/Singleton.h"
#include "client/game/data/WidgetData.h"
#include "client/game/managers/HeroDataMgr.h"

namespace game::managers {

namespace {
// The player model, with the values the login scene's reset leaves for the next player data.
const com::singleton::AccountState playerModel{"GameMgr", [] {
                                                   auto gm = GameMgr::instance();
                                                   gm->initAllData();
                                                   gm->uid = gm->vip = gm->code = gm->horn = 0;
                                                   gm->hasNotice = false;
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
    coin = diamond = honor = star = tired = time = 0;
    vip = 0;
    vipData = std::make_shared<data::VipData>();
    tollgateID = 1;
    bagequ = bagprop = bagmat = 0;
    hero_gridCount = 0;
    arenaname.clear();
    picture = horn = chatTime = 0;
    uid = code = rankLevel = firstpay = tollgateprize = sign_reward = 0;
    hasNotice = false;
    game_type = battle_type = 0;
    tollgateData.reset();
    sBattleSuccess.reset();
    isPass = false;
    isGameover = true;
    onReset.dispatch();
}

}  // namespace game::managers
