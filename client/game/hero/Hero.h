#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/game/data/HeroData.h"
#include "client/game/data/RoleShow.h"
#include "client/game/data/SkillData.h"
#include "client/game/hero/MoveableEntity.h"
#include "client/game/net/data/vo/BattleVo.h"
#include "client/spriter/SpriterClip.h"
#include "engine/anim/DelayedCall.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"

namespace game::hero {

class HPBar;
namespace command {
class CommandMgr;
}

// One hero or monster on the battle field: its clip, HP bar, ring and buff effects, weapon and its own
// command queue.
class Hero : public MoveableEntity {
public:
    using Action = game::net::data::vo::BattleVo;

    static engine::Ptr<Hero> create(std::shared_ptr<game::data::HeroData> data,
                                    engine::Ptr<engine::AssetManager> assets);
    Hero(std::shared_ptr<game::data::HeroData> data, engine::Ptr<engine::AssetManager> assets);

    std::int32_t id() const { return data->id; }
    std::int32_t team() const { return data->team; }
    const std::shared_ptr<game::data::RoleShow>& role() const { return role_; }

    void reastPos();
    void startAnimation();
    void stopAnimation();

    void playIdleAnimation();
    void playAttackAnimation();
    void playSkillAnimation();
    void playDieAnimation(std::function<void()> callback);
    void playWinAnimation();
    void playMoveAnimation();
    void playUnderAttackAnimation();
    void playAttackSound();
    // Once at the role's attack time in the animation now playing.
    void addFrameCallback(std::function<void()> onComplete);
    // Drops every end listener of the clip, then listens once (when given).
    void onAnimationComplete(std::function<void()> onComplete = {});
    void turnLeft();
    void turnRight();
    int getDis(const MoveableEntity& target) const;
    void updateBuff(const std::vector<std::int32_t>& buffs);
    void addEffect(const game::data::SkillData& skillData);
    void swapPieceByTex(const std::string& piece, const engine::Ptr<engine::Texture>& tex);
    void unswapPiece(const std::string& piece);

    void advanceTime(double time) override;
    void dispose() override;

    const engine::Ptr<spriter::SpriterClip>& clip() const { return clip_; }
    const std::shared_ptr<command::CommandMgr>& command() const { return command_; }
    const std::shared_ptr<HPBar>& hpBar() const { return hpBar_; }
    // The name of the animation last asked for.
    const std::string& animationName() const { return animationName_; }
    std::vector<std::string> buffNames() const;

    std::shared_ptr<game::data::HeroData> data;
    // A command of this unit, as the actor of `action`, has landed its hit.
    engine::Signal<Hero&, const Action*> onNextOne;
    engine::Signal<Hero&> onHPChange;
    engine::Signal<Hero&> skillEffectCallback;
    engine::Signal<Hero&> skillEffectComplete;

private:
    void build();
    void play(const std::string& name);
    void addRingEffect(const std::string& name);

    engine::Ptr<engine::AssetManager> assets_;
    std::shared_ptr<game::data::RoleShow> role_;
    engine::Ptr<spriter::SpriterClip> clip_;
    engine::Ptr<engine::Image> shadow_;
    engine::Ptr<engine::Sprite> ringLayer_, emptyLayer_, buffLayer_, effectLayer_;
    std::shared_ptr<HPBar> hpBar_;
    std::shared_ptr<command::CommandMgr> command_;
    std::map<std::string, std::vector<engine::Ptr<spriter::SpriterClip>>> ringEffects_;
    std::map<std::string, engine::Ptr<spriter::SpriterClip>> buffEffects_;
    engine::Ptr<engine::DelayedCall> endStandIn_;
    std::string animationName_;
};

}  // namespace game::hero
