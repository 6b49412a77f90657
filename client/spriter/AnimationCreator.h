#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/spriter/SpriterClip.h"
#include "client/spriter/core/Animation.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/DisplayObjectContainer.h"

namespace game::data {
class HeroData;
class TollgateData;
}  // namespace game::data

namespace spriter {

// Makes skeletal clips by animation name and queues the resources units need: their animation ("role/"),
// portrait ("portrait/"), weapon ("weapon/"), effects ("skill/") and effect sounds ("skillAudio/").
class AnimationCreator {
public:
    using Assets = engine::Ptr<engine::AssetManager>;
    using Hero = std::shared_ptr<game::data::HeroData>;
    // Makes a town building from its animation data, atlas and name (set by the town; none without it).
    using HouseFactory = std::function<engine::Ptr<engine::DisplayObject>(
        std::shared_ptr<const core::AnimationMap>, engine::Ptr<engine::TextureAtlas>, const std::string&)>;

    static std::shared_ptr<AnimationCreator> instance();

    // A new clip on the frame clock, not playing. The atlas is looked for in `assets`, then AssetMgr,
    // then BattleAssets; the manager that has it also gives the data. With autoRelease the clip disposes
    // itself at its first completion.
    engine::Ptr<SpriterClip> create(const std::string& name, const Assets& assets, bool autoRelease = false);
    // The clip of `create`, already playing `animation`; none (and nothing left on the frame clock) when the
    // clip cannot be made or has no such animation, so that the caller shows its own picture instead.
    engine::Ptr<SpriterClip> createPlaying(const std::string& name, const Assets& assets,
                                           const std::string& animation);
    // Plays the effect once at (x, y) on top of the container; the clip goes when it completes, after
    // `done` has run. Without a manager the look-up starts at AssetMgr.
    engine::Ptr<SpriterClip> createSecneEffect(const std::string& effectId, int x, int y,
                                               const engine::Ptr<engine::DisplayObjectContainer>& container,
                                               const Assets& assets = nullptr,
                                               std::function<void()> done = {});
    // The atlas of that name in the manager, else its atlas "town"; none when neither exists.
    engine::Ptr<engine::DisplayObject> createHouse(const std::string& name, const Assets& assets);
    inline static HouseFactory houseFactory;

    // The manager's SCML document of that name (converted once), else its pre-parsed object; none.
    static std::shared_ptr<const core::AnimationMap> getAnimationData(const std::string& name,
                                                                      const engine::AssetManager& assets);

    void loadHeroRes(const game::data::HeroData& hero, engine::AssetManager& assets);
    void loadHeroSkillRes(const game::data::HeroData& hero, engine::AssetManager& assets);
    void loadMeSelfBattleHeros(const std::vector<Hero>& list, engine::AssetManager& assets);
    void loadMonsters(const game::data::TollgateData* tollgate, std::function<void()> callback,
                      engine::AssetManager& assets);
    void loadRiv(std::function<void()> callback, engine::AssetManager& assets);

    // The avatar of the item in the hero's weapon seat (owned item by id, else item row by type); empty
    // when there is none.
    static std::string weaponAvatar(const game::data::HeroData& hero);
    // Queues an asset path of the packaged asset folder.
    static void queue(engine::AssetManager& assets, const std::string& path);

private:
    void loadSkillRes(std::int32_t skillId, engine::AssetManager& assets);
    void loadOwnEffects(std::int32_t show, engine::AssetManager& assets);
    static void startLoad(std::function<void()> callback, engine::AssetManager& assets);
};

}  // namespace spriter
