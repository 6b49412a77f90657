/*
 * Brings an arena battle to the screen in two ways: from rival records the caller already holds,
 * or by asking the server for them first. Both ways set the game type, empty the enemy roster,
 * build the rival's units in it and end in start(), which hands its own unit loading and scene
 * change to the staged load of BattleLoader. On the request way the loader is an observer from
 * before the request is sent until the load has finished or an answer leads to no battle.
 */
#include "client/game/scene/ArenaBattleLoader.h"

#include "client/Game.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/mvc/Facade.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/utils/RollTips.h"
#include "client/com/utils/ShowLoader.h"
#include "client/game/common/ZRSession.h"
#include "client/game/manager/BattleAssets.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/GameSocket.h"
#include "client/game/net/data/c/CArena_RivalFightInfo.h"
#include "client/game/net/data/s/SArena_RivalFightInfo.h"
#include "client/game/net/message/Message.h"
#include "client/game/scene/BattleScene.h"
#include "client/spriter/AnimationCreator.h"
#include "engine/core/Log.h"

namespace game::scene {

bool ArenaBattleLoader::showBattle(std::int32_t name, std::int32_t id,
                                   const std::vector<game::managers::HeroDataMgr::RivalRecord>& messages) {
    // Tested before any shared state changes, so a false return leaves the game type, the roster
    // and the loading display as they were.
    if (messages.empty()) {
        engine::log::warn("[battle] arena rival " + std::to_string(id) + " has no units");
        return false;
    }
    game::managers::GameMgr::instance()->game_type = game::managers::GameMgr::ARENA;
    com::utils::ShowLoader::add();
    auto heroes = game::managers::HeroDataMgr::instance();
    // start() loads whatever battleHeros holds and the scene puts it on the field, so an enemy
    // left from an earlier battle would join this one.
    heroes->battleHeros.clear();
    heroes->createRival(messages, name);
    // After this function returns, the callbacks stored by runStages() keep the loader alive. It
    // has to be a shared pointer because start() calls shared_from_this().
    auto loader = std::make_shared<ArenaBattleLoader>(id, name);
    loader->start();
    return true;
}

std::shared_ptr<ArenaBattleLoader> ArenaBattleLoader::load(std::int32_t id, std::int32_t type,
                                                           std::int32_t name) {
    game::managers::HeroDataMgr::instance()->battleHeros.clear();
    game::managers::GameMgr::instance()->game_type = game::managers::GameMgr::ARENA;
    auto loader = std::make_shared<ArenaBattleLoader>(id, name);
    // Set before the request goes out: while it is false, handleNotification() ignores the answer
    // and removeObserver() does nothing.
    loader->observing_ = true;
    for (const auto& n : loader->listNotificationName()) com::mvc::Facade::addObserver(n, loader);
    net::data::c::CArena_RivalFightInfo request;
    request.id = id;
    request.type = static_cast<std::uint8_t>(type);
    game::net::GameSocket::instance()->sendData(request);
    com::utils::ShowLoader::add();
    return loader;
}

std::vector<std::string> ArenaBattleLoader::listNotificationName() {
    return {std::to_string(net::data::s::SArena_RivalFightInfo::CMD)};
}

void ArenaBattleLoader::handleNotification(com::mvc::INotification& note) {
    auto m = net::message::Message::messageOf<net::data::s::SArena_RivalFightInfo>(note.getBody());
    if (!m || !observing_) return;
    // Removing the observer may drop the last reference to this loader, so one is held here until
    // the function ends.
    auto keep = std::static_pointer_cast<ArenaBattleLoader>(shared_from_this());
    const int code = m->code;
    if (code == 0) {
        std::vector<game::managers::HeroDataMgr::RivalRecord> rivals;
        for (const auto& u : m->messege)
            if (u) rivals.push_back({u->type, u->level, u->hp, u->weapon, u->seat});
        // Null entries were skipped above, so the list can be empty even when the message had
        // entries; that case ends like a refusal.
        if (!rivals.empty()) {
            com::utils::ShowLoader::add();
            game::managers::HeroDataMgr::instance()->createRival(rivals, name_);
            // Observing stops when the scene changes.
            start();
            return;
        }
        engine::log::warn("[battle] arena rival " + std::to_string(id_) + " has no units");
    } else if (code == 1) {
        com::utils::RollTips::addLangue("arenaNumBuy");
    } else if (code == 2) {
        com::utils::RollTips::addLangue("JieBangNoenough");
    } else if (code == 3) {
        com::utils::RollTips::addLangue("No_Challenge_yourself");
    } else if (code >= 127) {
        // The code is appended to the text, so 130 shows as the codeError text followed by 130.
        // Codes 4 to 126 match no branch and end the wait without a tip.
        com::utils::RollTips::add(com::langue::Langue::getLangue("codeError") + std::to_string(code));
    }
    removeObserver();
    com::utils::ShowLoader::remove();
}

// Expects the rival's units in battleHeros already, since nothing here creates them.
void ArenaBattleLoader::start() {
    auto assets = game::manager::BattleAssets::instance();
    const std::int32_t rival = id_;
    runStages(
        [assets] {
            // Runs after the map has loaded, so the roster is read at that time and not when
            // start() is called.
            auto creator = spriter::AnimationCreator::instance();
            auto roster = game::managers::HeroDataMgr::instance();
            for (const auto& enemy : roster->battleHeros.values()) {
                creator->loadHeroRes(*enemy, *assets);
                creator->loadHeroSkillRes(*enemy, *assets);
            }
            creator->loadMeSelfBattleHeros(roster->getOnBattleHero(), *assets);
        },
        [self = std::static_pointer_cast<ArenaBattleLoader>(shared_from_this()), rival] {
            // Does nothing after showBattle(), which never registered an observer.
            self->removeObserver();
            com::utils::ShowLoader::remove();
            com::dialog::DialogMgr::instance()->closeAllDialog();
            game::common::ZRSession::isPvp = true;
            if (auto* popUps = Game::popUps()) popUps->removeAllPopUps();
            BattleScene::Data data;
            // With pos 3 the scene sends data.id as the rival. The stage stays unset, so the scene
            // finds no story, helpers or main-line row.
            data.pos = 3;
            data.id = rival;
            com::scene::SceneMgr::instance()->changeScene<BattleScene>(data);
        });
}

}  // namespace game::scene
