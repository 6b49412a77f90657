#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/game/data/VipData.h"
#include "engine/signal/Signal.h"

namespace game::data {
class TollgateData;
}

namespace game::managers {

// The player's values that are not heroes or items.
class GameMgr {
public:
    static constexpr std::int32_t MAIN_LINE = 0;
    static constexpr std::int32_t FB = 1;
    static constexpr std::int32_t Arena = 2;

    static std::shared_ptr<GameMgr> instance();

    std::int32_t coin = 0;
    std::int32_t diamond = 0;
    std::int32_t honor = 0;
    std::int32_t star = 0;
    std::int32_t tired = 0;
    std::int32_t time = 0;
    std::int32_t vip = 0;
    std::shared_ptr<data::VipData> vipData = std::make_shared<data::VipData>();
    std::int32_t tollgateID = 1;
    std::int32_t bagequ = 0;
    std::int32_t bagprop = 0;
    std::int32_t bagmat = 0;
    std::int32_t hero_gridCount = 0;
    std::string arenaname;
    std::int32_t picture = 0;
    std::int32_t horn = 0;
    std::int32_t chatTime = 0;
    std::int32_t uid = 0;
    std::int32_t code = 0;
    std::int32_t rankLevel = 0;
    std::int32_t firstpay = 0;
    std::int32_t tollgateprize = 0;
    std::int32_t sign_reward = 0;
    bool hasNotice = false;
    std::int32_t game_type = 0;
    std::int32_t battle_type = 0;
    std::shared_ptr<data::TollgateData> tollgateData;
    // `success` of the last battle reply; empty when there is none (after a replay or a reset).
    std::optional<std::int32_t> sBattleSuccess;
    bool isPass = false;
    bool isGameover = true;

    // Fired by updateMoney before the bus event.
    engine::Signal<> onUpateMoney;
    // The app-wide event bus (ViewDispatcher::dispatch); the framework connects it. updateMoney
    // sends "10" through it.
    static inline std::function<void(const std::string& eventId)> dispatchEvent;
    // Steps of other subsystems that a new login runs (dropping their records from the registry).
    engine::Signal<> onReset;

    void updateMoney();
    // Resets the model for a new login: owned heroes and items go, currencies, stamina, the
    // equipment and material bags, honour and avatar become 0, the arena name empties and the
    // progress is 1; the other values wait for the next player data.
    void initAllData();
};

}  // namespace game::managers
