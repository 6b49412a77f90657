#pragma once
#include "client/game/data/HeroData.h"
#include "client/game/hero/MoveableEntity.h"
#include "client/spriter/SpriterClip.h"

namespace game::hero {
class Hero;
}

namespace game::fight {

// The projectile of a ranged attack: the attacker's attack effect flying at 2.2 units per millisecond of
// battle time to its target, where it removes itself.
class MageBall : public game::hero::MoveableEntity {
public:
    explicit MageBall(std::shared_ptr<game::data::HeroData> heroData);
    void init();
    // Launches a projectile of `sponsor` at `target` on the effect layer; `arrived` runs on arrival.
    static void launch(const std::shared_ptr<game::hero::Hero>& sponsor,
                       const std::shared_ptr<game::hero::Hero>& target, std::function<void()> arrived);

private:
    std::shared_ptr<game::data::HeroData> data_;
    engine::Ptr<spriter::SpriterClip> clip_;
};

}  // namespace game::fight
