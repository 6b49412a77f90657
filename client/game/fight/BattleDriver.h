#pragma once
#include <functional>
#include <memory>
#include <string>

#include "client/com/singleton/AccountState.h"
#include "client/game/data/HeroData.h"
#include "client/game/net/data/s/SBattle.h"
#include "client/game/net/data/vo/BattleVo.h"
#include "engine/anim/DelayedCall.h"
#include "engine/signal/Connection.h"
#include "engine/signal/Signal.h"

namespace game::scene {
class BattleScene;
}
namespace game::hero {
class Hero;
}

namespace game::fight {

// Plays the action list: each action becomes commands on its actor's queue, and the next action is taken
// at the first hit that actor lands after it was taken (once per action; a watchdog goes on when the
// actor has nothing left to play and no hit came). At the end: the victory pose and the win or lose
// dialog, or the stage's entry after a best-clear video.
class BattleDriver : public std::enable_shared_from_this<BattleDriver> {
public:
    using Action = engine::Ptr<game::net::data::vo::BattleVo>;

    // Battle time after which an idle actor that landed no hit is given up on.
    static constexpr double kWatchdogSeconds = 8;

    inline static std::int32_t point = 0;
    inline static const com::singleton::AccountState point_account{"BattleDriver.point", point};
    // The record of the fought battle; null during a best-clear video.
    inline static std::shared_ptr<game::net::data::s::SBattle> sBattle;
    inline static const com::singleton::AccountState sBattle_account{"BattleDriver.sBattle", sBattle};
    // Replays: called at game over instead of the result dialogs.
    inline static std::function<void(bool won)> onFinished;

    explicit BattleDriver(const std::shared_ptr<game::scene::BattleScene>& scene);

    void starup(std::int32_t tollgateID = 0);
    void dispose();
    // The win and lose dialogs' retry (3, "agin", "agin").
    static void resultCallback();

    bool skip = false;
    engine::Signal<game::data::HeroData&> freePowerSkill;
    bool finished() const { return over_; }

private:
    void takeAction();
    void landed();
    void armWatchdog(const game::net::data::vo::BattleVo* action, int number);
    void queue(const engine::Ptr<game::hero::Hero>& sponsor, const Action& action);
    void gameOver();
    void showUpgrade();
    void victoryPose();
    void result();

    std::weak_ptr<game::scene::BattleScene> scene_;
    Action current_;
    bool advanced_ = true;
    bool over_ = false;
    int taken_ = 0;
    std::weak_ptr<game::hero::Hero> listening_;
    engine::Connection connection_;
    engine::Ptr<engine::DelayedCall> watchdog_;
    std::shared_ptr<void> powerSkill_;
};

}  // namespace game::fight
