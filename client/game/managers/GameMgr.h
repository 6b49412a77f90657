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
namespace game::net::data::s {
struct SBattle;
struct SColiseumPrizeSend;
}  // namespace game::net::data::s

namespace game::managers {

// The player's values that are not heroes or items.
class GameMgr {
public:
    static constexpr std::int32_t MAIN_LINE = 0;
    static constexpr std::int32_t FB = 1;
    static constexpr std::int32_t ARENA = 2;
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
    // The last battle reply; none after a replay or a reset.
    std::shared_ptr<net::data::s::SBattle> sBattle;
    bool isPass = false;
    bool isGameover = true;
    // The arena prize push of the last arena battle; nothing reads it.
    std::shared_ptr<net::data::s::SColiseumPrizeSend> reward_Battle;

    // Fired by updateMoney before the bus event.
    engine::Signal<> onUpateMoney;
    // The app-wide event bus (ViewDispatcher::dispatch); the framework connects it. updateMoney
    // sends "10" through it.
    static inline std::function<void(const std::string& eventId)> dispatchEvent;
    // Steps of other subsystems that a new login runs (dropping their records from the registry).
    engine::Signal<> onReset;

    void updateMoney();
    // Resets the model for a new login: owned heroes and items go, the currencies, stamina, two bag
    // sizes and the avatar return to 0, the progress to 1, the arena name and the battle reply go; then
    // onReset runs. Every other value stays until the next login's pushes set it.
    void initAllData();
    // A logout: initAllData, then every other account value back to its start value.
    void resetAccount();
};

}  // namespace game::managers
