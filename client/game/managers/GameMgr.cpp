#include "client/game/managers/GameMgr.h"

#include "client/com/singleton/AccountState.h"
#include "client/com/singleton/Singleton.h"
#include "client/game/data/WidgetData.h"
#include "client/game/managers/HeroDataMgr.h"

namespace game::managers {

namespace {
// The player model, with the values the login scene's reset leaves for the next player data.
const com::singleton::AccountState playerModel{"GameMgr", [] { GameMgr::instance()->resetAccount(); }};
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
    // Nothing reads the progress before the next base values; 1 is the start value.
    tollgateID = 1;
    arenaname.clear();
    sBattle.reset();
    isGameover = true;
    onReset.dispatch();
}

void GameMgr::resetAccount() {
    initAllData();
    vip = 0;
    vipData = std::make_shared<data::VipData>();
    // The chat interval stays: it belongs to the device's last message, not to the account.
    bagprop = hero_gridCount = horn = 0;
    uid = code = rankLevel = firstpay = tollgateprize = sign_reward = 0;
    hasNotice = false;
    game_type = battle_type = 0;
    tollgateData.reset();
    isPass = false;
    reward_Battle.reset();
}

}  // namespace game::managers
