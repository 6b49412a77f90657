/*
 * Builds Spriter clips from loaded assets and queues the asset files that heroes, monsters and
 * skills need. On the clip side, create finds atlas and animation data, and createPlaying and
 * createSecneEffect start an animation on its result. On the loading side, the load methods gather
 * paths through queue, and startLoad sets the asset manager going. loadMonsters and loadRiv start
 * the load themselves; after the other load methods the caller has to start it, or call one of
 * these two with the same manager.
 */
#include "client/spriter/AnimationCreator.h"

#include <pugixml.hpp>

#include "client/com/singleton/Singleton.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/data/BuffData.h"
#include "client/game/data/EffectSoundData.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/MonsterData.h"
#include "client/game/data/RoleShow.h"
#include "client/game/data/SkillData.h"
#include "client/game/data/TableCells.h"
#include "client/game/data/TollgateData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/manager/BattleAssets.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/utils/ConverURL.h"
#include "client/spriter/AnimationSet.h"
#include "client/spriter/core/SpriterAliases.h"
#include "engine/anim/Juggler.h"

namespace spriter {

using game::data::HeroData;
using game::data::RoleShow;

std::shared_ptr<AnimationCreator> AnimationCreator::instance() {
    return com::singleton::Singleton::getInstance<AnimationCreator>();
}

// Accepts animation data in three forms, tried in this order: XML to be parsed, a finished map
// that is shared as it is, and a raw value to be converted. Null when the name is found in none of
// them.
std::shared_ptr<const core::AnimationMap> AnimationCreator::getAnimationData(
    const std::string& name, const engine::AssetManager& assets) {
    if (auto xml = assets.getXml(name)) return AnimationSet::generateXML(*xml);
    if (auto map = assets.getObjectAs<std::shared_ptr<core::AnimationMap>>(name)) return *map;
    if (auto value = assets.getValue(name)) return core::SpriterAliases::toAnimationMap(*value);
    return nullptr;
}

engine::Ptr<SpriterClip> AnimationCreator::create(const std::string& name, const Assets& assets,
                                                  bool autoRelease) {
    engine::Ptr<engine::AssetManager> source;
    engine::Ptr<engine::TextureAtlas> atlas;
    std::vector<engine::Ptr<engine::AssetManager>> managers;
    if (assets) managers.push_back(assets);
    managers.push_back(game::manager::AssetMgr::instance());
    managers.push_back(game::manager::BattleAssets::instance());
    // The caller's assets come first, then the shared managers. The first one with the atlas also
    // supplies the animation data, so that both come from the same place.
    for (const auto& m : managers)
        if (auto a = m->getTextureAtlas(name)) {
            source = m;
            atlas = std::move(a);
            break;
        }
    // No manager has the atlas: the animation data is still looked up in the last one, and the
    // clip is made with a null atlas.
    if (!source) source = managers.back();

    auto clip = std::make_shared<SpriterClip>(getAnimationData(name, *source), atlas);
    clip->setName(name);
    if (autoRelease) {
        // The clip owns this signal, so capturing a strong pointer would make the clip keep itself
        // alive.
        std::weak_ptr<SpriterClip> weak = clip;
        clip->animationComplete.addOnce([weak](SpriterClip&) {
            if (auto c = weak.lock()) c->dispose();
        });
    }
    if (com::view::ViewRuntime::hasJuggler()) com::view::ViewRuntime::juggler().add(clip);
    return clip;
}

engine::Ptr<SpriterClip> AnimationCreator::createPlaying(const std::string& name, const Assets& assets,
                                                         const std::string& animation) {
    auto clip = create(name, assets);
    if (clip->animations()) clip->play(animation);
    // play alone does not prove that the wanted animation runs, so the current name is compared.
    // On a mismatch the clip leaves the juggler, which create had added it to, and is disposed;
    // the caller gets null.
    if (clip->animation() && clip->animation()->name == animation) return clip;
    if (com::view::ViewRuntime::hasJuggler()) com::view::ViewRuntime::juggler().remove(clip.get());
    clip->dispose();
    return nullptr;
}

// Plays the animation that has the same name as the effect, once, at the given position. When that
// animation is missing, the returned clip is not null but already disposed, and it was never added
// to the container.
engine::Ptr<SpriterClip> AnimationCreator::createSecneEffect(
    const std::string& effectId, int x, int y, const engine::Ptr<engine::DisplayObjectContainer>& container,
    const Assets& assets, std::function<void()> done) {
    auto clip = create(effectId, assets ? assets : game::manager::AssetMgr::instance());
    clip->play(effectId);
    if (!clip->animation()) {
        // Nothing to show: the clip goes at once and `done` never runs.
        clip->dispose();
        return clip;
    }
    // Without this a looping effect would not come to an end, and the clean-up below depends on
    // its completion.
    clip->animation()->looping = false;
    std::weak_ptr<SpriterClip> weak = clip;
    clip->animationComplete.addOnce([weak, done = std::move(done)](SpriterClip&) {
        // Runs while the clip is still in its container. The clip is locked only afterwards,
        // because the callback may have released it.
        if (done) done();
        if (auto c = weak.lock()) {
            c->removeFromParent();
            c->dispose();
        }
    });
    clip->setPosition(static_cast<float>(x), static_cast<float>(y));
    if (container) container->addChild(clip);
    return clip;
}

engine::Ptr<engine::DisplayObject> AnimationCreator::createHouse(const std::string& name,
                                                                 const Assets& assets) {
    if (!assets) return nullptr;
    auto atlas = assets->getTextureAtlas(name);
    // A house without an atlas of its own uses the shared "town" atlas, while its animation data
    // is still looked up under the house's name.
    if (!atlas) atlas = assets->getTextureAtlas("town");
    if (!atlas || !houseFactory) return nullptr;
    return houseFactory(getAnimationData(name, *assets), atlas, name);
}

void AnimationCreator::queue(engine::AssetManager& assets, const std::string& path) {
    assets.enqueue(game::utils::ConverURL::conver(path).string());
}

// A seat1 of 0 or less means no weapon. The id is looked up among the widgets first and then among
// all goods; an id found in neither gives an empty name, which callers take as nothing to load.
std::string AnimationCreator::weaponAvatar(const HeroData& hero) {
    if (hero.seat1 <= 0) return {};
    std::shared_ptr<game::data::Goods> item = game::data::WidgetData::hash.getValue(hero.seat1);
    if (!item) item = game::data::Goods::goods.getValue(hero.seat1);
    return item ? item->avatar : std::string();
}

void AnimationCreator::loadHeroRes(const HeroData& hero, engine::AssetManager& assets) {
    // Comes before the look-up of the role, so the weapon is queued even when the hero's show id
    // has no row.
    if (auto weapon = weaponAvatar(hero); !weapon.empty()) queue(assets, "weapon/" + weapon);
    auto show = RoleShow::hash.getValue(hero.show);
    if (!show) return;
    queue(assets, "role/" + show->avatar);
    queue(assets, "portrait/" + show->half_photo);
}

void AnimationCreator::loadSkillRes(std::int32_t skillId, engine::AssetManager& assets) {
    auto skill = game::data::SkillData::getSkill(skillId);
    if (!skill) return;
    // One sound row, found by skillEffect, goes with whichever effect names are set; a skill with
    // all five names empty queues no sound.
    auto sound = game::data::EffectSoundData::hash.getValue(skill->skillEffect);
    for (const std::string* effect : {&skill->ringEffect, &skill->attackEffect, &skill->underAttackEffect,
                                      &skill->skillEffect, &skill->fireEffect}) {
        if (effect->empty()) continue;
        queue(assets, "skill/" + *effect);
        if (sound) queue(assets, "skillAudio/" + sound->sound + ".mp3");
    }
    // What follows concerns skills that apply a buff, whose effect and sound have to be loaded as
    // well.
    if (skill->cmd.find("set_buff") == std::string::npos) return;
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const auto comma = skill->cmd.find(',', start);
        // At the last part comma is npos, and the huge length that results is cut by substr to the
        // rest of the text.
        parts.push_back(skill->cmd.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (parts.size() < 2) return;
    // The buff id is the part before the last: "set_buff,12,3" splits into three parts and gives
    // 12. The size check above keeps this index from wrapping below zero.
    const std::int32_t buffId = game::data::TableCells::toInt(parts[parts.size() - 2]);
    if (buffId <= 0) return;
    auto buff = game::data::BuffData::hash.getValue(buffId);
    if (!buff || buff->buffEffect.empty()) return;
    queue(assets, "skill/" + buff->buffEffect);
    if (auto buffSound = game::data::EffectSoundData::hash.getValue(buff->buffEffect))
        queue(assets, "skillAudio/" + buffSound->sound + ".mp3");
}

// Queues the attack and hit effects named by the role's own row, which do not depend on its
// skills.
void AnimationCreator::loadOwnEffects(std::int32_t show, engine::AssetManager& assets) {
    auto role = RoleShow::hash.getValue(show);
    if (!role) return;
    if (!role->attackEffect.empty()) queue(assets, "skill/" + role->attackEffect);
    if (!role->underAttackEffect.empty()) queue(assets, "skill/" + role->underAttackEffect);
}

void AnimationCreator::loadHeroSkillRes(const HeroData& hero, engine::AssetManager& assets) {
    // Ids of 0 or less are empty skill slots.
    for (std::int32_t id : {hero.skill1, hero.skill2, hero.skill3})
        if (id > 0) loadSkillRes(id, assets);
    loadOwnEffects(hero.show, assets);
}

void AnimationCreator::loadMeSelfBattleHeros(const std::vector<Hero>& list, engine::AssetManager& assets) {
    for (const auto& hero : list) {
        // Heroes without a positive seat are not placed for battle, so their files are left out.
        if (!hero || hero->seat <= 0) continue;
        loadHeroRes(*hero, assets);
        loadHeroSkillRes(*hero, assets);
    }
}

void AnimationCreator::startLoad(std::function<void()> callback, engine::AssetManager& assets) {
    assets.loadQueue([callback = std::move(callback)](double ratio) {
        // Progress is reported as a ratio, and the callback waits until it reaches 1. An empty
        // callback is allowed.
        if (ratio >= 1 && callback) callback();
    });
}

// A null tollgate adds nothing but still starts the load, so files queued earlier on this manager
// are fetched.
void AnimationCreator::loadMonsters(const game::data::TollgateData* tollgate, std::function<void()> callback,
                                    engine::AssetManager& assets) {
    if (tollgate) {
        for (const auto& entry : tollgate->monsters) {
            // The first cell of an entry is the monster id. A monster missing from its table, or
            // whose show id has no row, is skipped whole, skills included.
            auto monster = game::data::MonsterData::monster.getValue(game::data::TableCells::at(entry, 0));
            if (!monster) continue;
            auto show = RoleShow::hash.getValue(monster->show);
            if (!show) continue;
            for (std::int32_t id : {monster->skill1, monster->skill2, monster->skill3})
                if (id > 0) loadSkillRes(id, assets);
            loadOwnEffects(monster->show, assets);
            queue(assets, "role/" + show->avatar);
            queue(assets, "portrait/" + show->half_photo);
        }
    }
    startLoad(std::move(callback), assets);
}

void AnimationCreator::loadRiv(std::function<void()> callback, engine::AssetManager& assets) {
    for (const auto& hero : game::managers::HeroDataMgr::instance()->battleHeros.values()) {
        // Takes the heroes of team 2 from the battle list; the other side goes through
        // loadMeSelfBattleHeros.
        if (!hero || hero->team != 2) continue;
        if (auto weapon = weaponAvatar(*hero); !weapon.empty()) queue(assets, "weapon/" + weapon);
        for (std::int32_t id : {hero->skill1, hero->skill2, hero->skill3})
            if (id > 0) loadSkillRes(id, assets);
        // A missing role row costs just the role and portrait files here; weapon and skills are
        // queued regardless.
        if (auto show = RoleShow::hash.getValue(hero->show)) {
            queue(assets, "role/" + show->avatar);
            queue(assets, "portrait/" + show->half_photo);
        }
        loadOwnEffects(hero->show, assets);
    }
    // Started after the loop, so that one load covers the files of every hero queued above.
    startLoad(std::move(callback), assets);
}

}  // namespace spriter
