/*
 * Takes a stage from its id to the battle scene: it finds the stage row, compares the stamina,
 * creates the monsters, loads the map and then the units, and changes the scene. When the stamina
 * held is too low, the work stops and goes on from the server's reply. runStages() is the core
 * shared with the arena loader, which passes its own callbacks. The guide's loading hold, set in
 * start(), is released where the stage is given up and cleared after the scene change.
 */
#include "client/game/scene/BattleLoader.h"

#include <filesystem>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/mvc/Facade.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/utils/ShowLoader.h"
#include "client/game/common/ZRSession.h"
#include "client/game/data/MainLineData.h"
#include "client/game/data/StoryConfigData.h"
#include "client/game/dialog/MsgDialog.h"
#include "client/game/manager/BattleAssets.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/net/GameSocket.h"
#include "client/game/net/data/c/CGet_tired.h"
#include "client/game/net/data/s/SGet_tired.h"
#include "client/game/net/message/ConnectMessage.h"
#include "client/game/net/message/GameMessage.h"
#include "client/game/net/message/GoodsMessage.h"
#include "client/game/net/message/Message.h"
#include "client/game/net/message/TaskMessage.h"
#include "client/game/scene/BattleScene.h"
#include "client/game/utils/ConverURL.h"
#include "client/game/view/embattle/EmBattleDlg.h"
#include "client/game/view/gameover/LostView.h"
#include "client/game/view/gameover/WinView.h"
#include "client/game/view/new2Guide/NewGuide2Manager.h"
#include "client/spriter/AnimationCreator.h"
#include "engine/core/Log.h"

namespace game::scene {

using spriter::AnimationCreator;

namespace {
// Queues folder/name when the asset tree has that file (a name without extension: any extension); the
// demo draws its battle maps into the atlases and keeps its music with the start-up sounds.
void queueIfPresent(engine::AssetManager& assets, const std::string& folder, const std::string& name) {
    std::error_code ec;
    const auto dir = game::utils::ConverURL::conver(folder);
    // A name matches with or without its extension: map_013 finds map_013.png by its stem,
    // battle_bgm.mp3 matches as a full file name. The first match ends the search, and the
    // directory order is not fixed, so a stem should be unique in its folder. A folder that can't
    // be opened gives an empty loop, and nothing is queued.
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.path().stem() == name || e.path().filename() == name) {
            AnimationCreator::queue(assets, folder + e.path().filename().string());
            return;
        }
}
}  // namespace

void BattleLoader::install() {
    com::dialog::DialogMgr::registerDialog<view::gameover::WinView>("WinView");
    com::dialog::DialogMgr::registerDialog<view::gameover::LostView>("LostView");
    com::dialog::DialogMgr::registerDialog<view::embattle::EmBattleDlg>("EmBattleDlg");
}

// The loader returned may not be loading at all: start() also ends early for an unknown stage, or
// to wait for the stamina, which waitingForAnswer() tells.
std::shared_ptr<BattleLoader> BattleLoader::load(std::int32_t id, int pos) {
    auto loader = std::make_shared<BattleLoader>(id, pos);
    loader->start();
    return loader;
}

void BattleLoader::loadMap(const std::string& scene, const std::string& bgm, std::function<void()> callback) {
    auto assets = game::manager::BattleAssets::instance();
    if (!scene.empty()) queueIfPresent(*assets, "scene/", scene);
    if (!bgm.empty()) queueIfPresent(*assets, "battleBgm/", bgm + ".mp3");
    loadPart("map", 0, std::move(callback));
}

void BattleLoader::loadPart(const char* name, double base, std::function<void()> done) {
    auto self = shared_from_this();
    stage_ = name;
    // The stored callback owns the loader through self, so the caller may drop its pointer during
    // the load. The fired flag lives inside the callback and lets done run once, even if a ratio
    // of 1 is reported again.
    game::manager::BattleAssets::instance()->loadQueue(
        [self, base, done = std::move(done), fired = false](double ratio) mutable {
            // Each part fills half of the scale: in the units part, with base 0.5, a ratio of 0.4
            // gives 0.7.
            self->progress_ = base + ratio / 2;
            if (onProgress) onProgress(self->stage_, self->progress_);
            if (ratio < 1 || std::exchange(fired, true)) return;
            done();
        });
}

void BattleLoader::runStages(std::function<void()> queueUnits, std::function<void()> done) {
    std::string map = "map_013", music = "battle_bgm";
    // For pos 3 the id is a rival's, and a main-line row found under the same number would be
    // unrelated. Such a battle keeps the default map and music, as does a stage without a row.
    if (pos_ != 3)
        if (auto mainLine = game::data::MainLineData::getPoint(id_)) {
            map = mainLine->scene;
            music = mainLine->bgm;
        }
    auto self = shared_from_this();
    // Two loads one after the other, so that the progress tells the stage: the map with its music, then
    // the units and their effects.
    loadMap(map, music, [self, queueUnits = std::move(queueUnits), done = std::move(done)] {
        // Queued only now, so that these files load in the second part and count in its half of
        // the progress.
        queueUnits();
        AnimationCreator::queue(*game::manager::BattleAssets::instance(), "skill/skill_103");
        self->loadPart("units", 0.5, [self, done] {
            // The units part has already reported 0.5 + 1 / 2 = 1, so a listener tells the real
            // end by the stage name and not by the number.
            self->stage_ = "done";
            self->progress_ = 1;
            if (onProgress) onProgress(self->stage_, 1);
            done();
        });
    });
}

void BattleLoader::start() {
    game::common::ZRSession::isPvp = false;
    game::managers::HeroDataMgr::instance()->battleHeros.clear();
    using view::new2Guide::NewGuide2Manager;
    // From here on every way out has to end the hold: the early return below, the refusal in
    // handleNotification() or the end of loadStage().
    NewGuide2Manager::setLoading(true);
    auto tollgate = game::data::TollgateData::hash.getValue(id_);
    if (!tollgate) {
        engine::log::warn("[battle] no stage " + std::to_string(id_));
        com::utils::ShowLoader::remove();
        NewGuide2Manager::releaseHold();
        // A main-line stage that does not exist: say so and go back to the map.
        if (pos_ == 0)
            game::dialog::MsgDialog::showText(com::langue::Langue::getLangue("NOSL"), [](const std::any&) {
                net::message::GameMessage::backToMap(false);
            });
        return;
    }
    auto gm = game::managers::GameMgr::instance();
    // Stamina equal to the cost is enough: with a cost of 6, holding 6 loads the stage and holding
    // 5 asks the server.
    if (gm->tired < tollgate->tired) {
        // The stamina held may be out of date: ask the server once before refusing.
        observing_ = true;
        com::mvc::Facade::addObserver(std::to_string(net::data::s::SGet_tired::CMD), shared_from_this());
        game::net::GameSocket::instance()->sendData(net::data::c::CGet_tired{});
        com::utils::ShowLoader::add();
        // handleNotification() takes over when the reply comes; the guide's hold stays on during
        // the wait.
        return;
    }
    loadStage(tollgate);
}

std::vector<std::string> BattleLoader::listNotificationName() {
    return {std::to_string(net::data::s::SGet_tired::CMD)};
}

void BattleLoader::removeObserver() {
    if (!observing_) return;
    observing_ = false;
    // The names come from a virtual call, so a subclass that listens for another message has that
    // one removed.
    for (const auto& name : listNotificationName()) com::mvc::Facade::removeObserver(name, this);
}

void BattleLoader::handleNotification(com::mvc::INotification& note) {
    auto m = net::message::Message::messageOf<net::data::s::SGet_tired>(note.getBody());
    if (!m || !observing_) return;
    auto keep = shared_from_this();
    // Removed before anything else, so a later stamina message can't start the load a second time.
    removeObserver();
    auto gm = game::managers::GameMgr::instance();
    gm->tired = m->tired;
    gm->time = m->time;
    com::utils::ShowLoader::remove();
    auto tollgate = game::data::TollgateData::hash.getValue(id_);
    // The same test as in start(), now with the server's figure, and a second refusal is final: no
    // further request is sent. The offer to buy stamina is made only if the stage exists.
    if (!tollgate || gm->tired < tollgate->tired) {
        // The stage does not load: the guide's hold goes with it.
        view::new2Guide::NewGuide2Manager::releaseHold();
        if (tollgate) net::message::GoodsMessage::onBuyTiredClick();
        return;
    }
    loadStage(tollgate);
}

void BattleLoader::loadStage(const std::shared_ptr<game::data::TollgateData>& tollgate) {
    auto heroes = game::managers::HeroDataMgr::instance();
    auto assets = game::manager::BattleAssets::instance();
    // The monsters must be in battleHeros before the load starts, because the units callback reads
    // the roster to know what to queue.
    heroes->createMonsters(*tollgate);
    game::managers::GameMgr::instance()->tollgateData = tollgate;
    // Copied into locals so that the callbacks below do not reach into the loader.
    const int pos = pos_;
    const std::int32_t stage = id_;
    runStages(
        [assets, stage] {
            // The story speakers' portraits (this also fixes which hero speaks for the player).
            for (const auto& photo : game::data::StoryConfigData::getAllHalfPhoto(stage))
                if (!photo.empty()) AnimationCreator::queue(*assets, "portrait/" + photo);
            auto creator = AnimationCreator::instance();
            auto roster = game::managers::HeroDataMgr::instance();
            for (const auto& enemy : roster->battleHeros.values()) {
                creator->loadHeroRes(*enemy, *assets);
                creator->loadHeroSkillRes(*enemy, *assets);
            }
            creator->loadMeSelfBattleHeros(roster->getOnBattleHero(), *assets);
        },
        [tollgate, pos] {
            BattleScene::Data data;
            data.tollgate = tollgate;
            // The scene is told apart only between 2 and the rest: a pos of 1 arrives there as 0.
            data.pos = pos == 2 ? 2 : 0;
            com::utils::ShowLoader::remove();
            // The map and its stage panel stay behind; the battle is fought on an empty screen.
            com::dialog::DialogMgr::instance()->closeAllDialog();
            com::scene::SceneMgr::instance()->changeScene<BattleScene>(data);
            view::new2Guide::NewGuide2Manager::setLoading(false);
        });
}

}  // namespace game::scene
