#include "client/game/scene/ArenaBattleLoader.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/utils/ShowLoader.h"
#include "client/game/common/ZRSession.h"
#include "client/game/manager/BattleAssets.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/scene/BattleScene.h"
#include "client/spriter/AnimationCreator.h"
#include "engine/core/Log.h"

namespace game::scene {

bool ArenaBattleLoader::showBattle(std::int32_t name, std::int32_t id,
                                   const std::vector<game::managers::HeroDataMgr::RivalRecord>& messages) {
    if (messages.empty()) {
        engine::log::warn("[battle] arena rival " + std::to_string(id) + " has no units");
        return false;
    }
    game::managers::GameMgr::instance()->game_type = 2;
    com::utils::ShowLoader::add();
    auto heroes = game::managers::HeroDataMgr::instance();
    heroes->battleHeros.clear();
    heroes->createRival(messages, name);
    auto loader = std::make_shared<ArenaBattleLoader>(id, name);
    loader->start();
    return true;
}

void ArenaBattleLoader::start() {
    auto assets = game::manager::BattleAssets::instance();
    const std::int32_t rival = id_;
    runStages(
        [assets] {
            auto creator = spriter::AnimationCreator::instance();
            auto roster = game::managers::HeroDataMgr::instance();
            for (const auto& enemy : roster->battleHeros.values()) {
                creator->loadHeroRes(*enemy, *assets);
                creator->loadHeroSkillRes(*enemy, *assets);
            }
            creator->loadMeSelfBattleHeros(roster->getOnBattleHero(), *assets);
        },
        [rival] {
            com::dialog::DialogMgr::instance()->closeAllDialog();
            game::common::ZRSession::isPvp = true;
            BattleScene::Data data;
            data.pos = 3;
            data.id = rival;
            com::scene::SceneMgr::instance()->changeScene<BattleScene>(data);
        });
}

}  // namespace game::scene
