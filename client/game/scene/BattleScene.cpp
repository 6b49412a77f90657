/*
 * Runs one battle on screen, from the line-up to the playback and the clean-up. start() resets the
 * field, places the enemy and opens the formation dialog; confirming it sends the battle request,
 * while a line-up event places the player's units. isTweening says that those units stand and
 * isReturnMsg that the record is here; tryBegin() goes on once both are set, in whichever order
 * they came. Then the actions in pending_ are checked, story and intro are shown, and BattleDriver
 * plays. A video takes the same path with its recording in place of the reply.
 */
#include "client/game/scene/BattleScene.h"

#include <map>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/net/wire/Relayout.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/sound/SoundManager.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Constants.h"
#include "client/game/common/ZRSession.h"
#include "client/game/data/Goods.h"
#include "client/game/data/MainLineData.h"
#include "client/game/data/StoryConfigData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/fight/BattleDriver.h"
#include "client/game/fight/ClipTimer.h"
#include "client/game/fight/FieldAssets.h"
#include "client/game/fight/Position.h"
#include "client/game/fight/RecordCheck.h"
#include "client/game/hero/Hero.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/manager/BattleAssets.h"
#include "client/game/manager/BattleHeroMgr.h"
#include "client/game/manager/CommandSet.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/manager/ZRGlobalDef.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/net/GameSocket.h"
#include "client/game/net/data/c/CBattle.h"
#include "client/game/net/data/s/SColiseumPrizeSend.h"
#include "client/game/net/message/GameMessage.h"
#include "client/game/view/battle/BattleUI.h"
#include "client/game/view/battle/NewBattleWords.h"
#include "client/game/view/battle/VSEntify.h"
#include "client/game/view/embattle/EmBattleDlg.h"
#include "client/game/view/gameover/WinView.h"
#include "client/sdk/DataEyeManger.h"
#include "client/spriter/AnimationCreator.h"
#include "engine/anim/Juggler.h"
#include "engine/core/Log.h"
#include "engine/display/Image.h"

namespace game::scene {

using game::managers::GameMgr;
using game::managers::HeroDataMgr;

BattleScene::BattleScene() = default;

// Null when another kind of scene is on screen, so the result has to be tested before use.
engine::Ptr<BattleScene> BattleScene::current() {
    return std::dynamic_pointer_cast<BattleScene>(com::scene::SceneMgr::instance()->getCurScene());
}

void BattleScene::init() {
    setName("BattleScene");
    // The order of this list is the drawing order, with effects above the interface.
    for (auto* layer : {&bgLayer_, &roleLayer_, &powerLayer_, &uiLayer_, &effectLayer_}) {
        *layer = std::make_shared<engine::Sprite>();
        addChild(*layer);
    }
    // The effect layer covers the interface, so it must let touches through or the buttons below
    // would not get them.
    for (const auto& l : {bgLayer_, roleLayer_, powerLayer_, effectLayer_}) l->setTouchable(false);
}

std::any BattleScene::data() const {
    // Gives back the stage pointer and not the Data that setData() took, so the two are not a
    // matching pair.
    return data_.tollgate;
}

void BattleScene::setData(const std::any& value) {
    // A prize kept from an earlier battle must not show up in this one, so it goes before the new
    // battle starts. A value of another type starts nothing.
    GameMgr::instance()->reward_Battle.reset();
    if (const auto* d = std::any_cast<Data>(&value)) start(*d);
}

void BattleScene::addListenerHandler() {
    addServerListener(game::net::data::s::SBattle::CMD, delegate(&BattleScene::onBattle));
    addServerListener(game::net::data::s::SVideoInfo::CMD, delegate(&BattleScene::onVideo));
    addServerListener(game::net::data::s::SColiseumPrizeSend::CMD, delegate(&BattleScene::onArenaPrize));
    addContextListener("60", delegate(&BattleScene::onLineUp));
    // The battle request had no reply in time: the field is cleared, the connection layer offers to
    // reconnect.
    addViewListener(com::view::ViewDispatcher::instance(), "9", delegate(&BattleScene::onRequestTimeout));
}

void BattleScene::onRequestTimeout(engine::Event&) {
    // Once the playback has begun it needs the units that would be cleared here, so a late timeout
    // is ignored.
    if (begun_) return;
    game::manager::BattleHeroMgr::instance()->dispose();
    roleLayer_->removeChildren(0, -1, true);
    com::utils::ShowLoader::remove();
}

void BattleScene::onArenaPrize(engine::Event& event) {
    // A payload of another type gives null, here or in the cast below, and the event is then
    // ignored.
    const auto* base = event.dataAs<std::shared_ptr<com::net::DataBase>>();
    if (auto m = base ? std::dynamic_pointer_cast<game::net::data::s::SColiseumPrizeSend>(*base) : nullptr)
        GameMgr::instance()->reward_Battle = m;
}

void BattleScene::onVideo(engine::Event& event) {
    if (data_.offline) return;
    const auto* base = event.dataAs<std::shared_ptr<com::net::DataBase>>();
    if (auto m = base ? std::dynamic_pointer_cast<game::net::data::s::SVideoInfo>(*base) : nullptr)
        playVideo(m);
}

// Builds a unit from the hero table's row and lays the recorded values over it. Null for a type
// the table does not have; playVideo() leaves such a hero out.
std::shared_ptr<game::data::HeroData> BattleScene::videoHero(const game::net::data::vo::videoHeroes& record) {
    using game::data::HeroData;
    auto row = HeroData::hero.getValue(record.type);
    if (!row) return nullptr;
    // A clone, because the recorded values would otherwise be written into the shared table row.
    auto h = row->cloneAs<HeroData>();
    HeroData::copyVO(*h, record);
    h->heroPrototype = HeroData::fromVO(record);
    // Battle units go by their seat, so the seat takes the place of the id, as makeOwnUnits() does
    // too.
    h->id = h->seat;
    h->currenthp = h->hp;
    // Team 1 is the player's side: makeEnemyUnits() passes over it.
    h->team = 1;
    return h;
}

void BattleScene::playVideo(const std::shared_ptr<game::net::data::s::SVideoInfo>& video) {
    // A recording without actions is ignored, which also makes the front() further down valid.
    // Once a battle has begun, a video can't replace it.
    if (!video || video->videoData.empty() || begun_) return;
    auto gm = GameMgr::instance();
    auto heroes = HeroDataMgr::instance();
    auto registry = game::manager::BattleHeroMgr::instance();
    heroes->battleHeros.clear();
    game::fight::BattleDriver::sBattle = nullptr;
    gm->sBattle.reset();
    gm->battle_type = -1;
    gm->isPass = true;
    // From now on onLineUp() ignores line-up events, so the recorded units are not mixed with the
    // player's present ones.
    video_ = true;
    // Seats 11 to 19 are the player's side. Its units make room for the recorded ones, while the
    // enemy units placed by start() stay.
    for (int seat = 11; seat <= 19; ++seat)
        if (auto u = registry->hash.getValue(seat)) {
            // Taken out of the registry first, so that no lookup by seat can find a unit that is
            // already disposed.
            registry->hash.remove(seat);
            u->removeFromParent(true);
        }
    std::vector<std::shared_ptr<game::data::HeroData>> list;
    for (const auto& v : video->heroes) {
        auto h = v ? videoHero(*v) : nullptr;
        if (!h) continue;
        // makeOwnUnits() looks up health and power in this roster by seat, so the recorded heroes
        // have to be in it as well as in the list.
        heroes->battleHeros.put(h->seat, h);
        list.push_back(h);
    }
    const auto& first = video->videoData.front();
    // The recording's actions play as battle actions (the same layout).
    const auto actions = com::net::wire::relayoutList<game::net::data::vo::BattleVo>(first->videoCommands);
    pending_.assign(actions.begin(), actions.end());
    // The recording stands for the server's reply. The other flag is taken back until
    // makeOwnUnits() has placed the recorded heroes; it then calls tryBegin() itself.
    isReturnMsg = true;
    isTweening = false;
    makeOwnUnits(list);
}

void BattleScene::onBattle(engine::Event& event) {
    if (data_.offline) return;
    const auto* base = event.dataAs<std::shared_ptr<com::net::DataBase>>();
    if (auto m = base ? std::dynamic_pointer_cast<game::net::data::s::SBattle>(*base) : nullptr)
        receiveBattle(m);
}

std::vector<std::string> BattleScene::listNotificationName() {
    return {};
}
void BattleScene::handleNotification(com::mvc::INotification&) {}

void BattleScene::setFieldOffset(float dx) {
    // The interface layer is left out, so it keeps its place while the field moves.
    for (const auto& l : {bgLayer_, roleLayer_, powerLayer_, effectLayer_}) l->setX(dx);
}

void BattleScene::addToRoleLayer(const engine::Ptr<engine::DisplayObject>& obj, float x, float y) {
    if (!obj) return;
    // Cut to whole units towards zero, so 10.9 becomes 10 and -3.7 becomes -3.
    obj->setPosition(std::trunc(x), std::trunc(y));
    roleLayer_->addChild(obj);
    // addChild() puts the newcomer in front of the others, so the depth order is restored after
    // each addition.
    game::hero::MoveableEntity::sortByY(*roleLayer_);
}

void BattleScene::addToPowerSkillLayer(const engine::Ptr<engine::DisplayObject>& obj, float x, float y) {
    if (!obj) return;
    obj->setPosition(std::trunc(x), std::trunc(y));
    powerLayer_->addChild(obj);
    game::hero::MoveableEntity::sortByY(*powerLayer_);
}

void BattleScene::addEffect(const engine::Ptr<engine::DisplayObject>& obj, float x, float y) {
    if (!obj) return;
    obj->setPosition(std::trunc(x), std::trunc(y));
    // Not sorted by depth, unlike the two layers above: a later effect covers an earlier one.
    effectLayer_->addChild(obj);
}

void BattleScene::start(const Data& d) {
    // The registry and the layers are emptied before anything new is made, since makeEnemyUnits()
    // skips a seat that is still taken.
    game::manager::BattleHeroMgr::instance()->dispose();
    for (const auto& l : {bgLayer_, roleLayer_, powerLayer_, uiLayer_, effectLayer_})
        l->removeChildren(0, -1, true);
    data_ = d;
    begun_ = false;
    // Each start is a battle of its own: the stage is fought for real after a video.
    video_ = false;
    ui_.reset();
    words_.reset();
    // The old driver is stopped before its pointer is replaced, because nothing else here could
    // reach it afterwards.
    if (driver_) driver_->dispose();
    driver_ = std::make_shared<game::fight::BattleDriver>(
        std::static_pointer_cast<BattleScene>(shared_from_this()));
    auto gm = GameMgr::instance();
    gm->tollgateData = d.tollgate;
    std::string sceneName = "map_013";
    music_ = "battle_bgm";
    if (d.tollgate) {
        if (auto row = game::data::MainLineData::getPoint(d.tollgate->id)) {
            // An empty column keeps the default, so a row may name a map without naming music.
            if (!row->scene.empty()) sceneName = row->scene;
            if (!row->bgm.empty()) music_ = row->bgm;
        }
    }
    if (!d.offline) {
        auto sound = com::sound::SoundManager::instance();
        sound->playSound(music_, true, 0, com::sound::SoundManager::MUSIC_REPETITIONS);
        sound->tweenVolume(music_, 0.75, 2);
    }
    makeBackground(sceneName);
    if (d.tollgate && !d.offline)
        if (auto row = game::data::MainLineData::getPoint(d.tollgate->id)) {
            sdk::DataEyeManger::instance()->beginTollgate(row->pointName);
            if (row->boss_level > 0) showBossMarks(*row);
        }
    // Both flags are reset before the formation dialog opens; a flag left from the last battle
    // would let tryBegin() go on with half of what it needs.
    isTweening = false;
    isReturnMsg = false;
    // An offline battle gets no units and no dialog here: its caller supplies the line-up and the
    // record.
    if (d.offline) return;
    // The loader has loaded the enemy's looks.
    makeEnemyUnits();
    openFormation();
}

void BattleScene::openFormation() {
    // The dialog keeps these callbacks, and a weak pointer stops it from keeping a closed scene
    // alive.
    std::weak_ptr<BattleScene> weak = std::static_pointer_cast<BattleScene>(shared_from_this());
    auto ok = [weak](const std::any&) {
        auto self = weak.lock();
        if (!self || self->isDisposed()) return;
        self->sendBattleRequest();
        com::utils::ShowLoader::add();
    };
    auto cancel = [](const std::any&) {
        // Read when the dialog is cancelled, not when it opens. A game type outside the three
        // handled here leads nowhere else.
        const auto type = GameMgr::instance()->game_type;
        if (type == GameMgr::MAIN_LINE || type == GameMgr::FB) {
            game::net::message::GameMessage::backToMap(type == GameMgr::FB);
        } else if (type == GameMgr::ARENA) {
            auto dialogs = com::dialog::DialogMgr::instance();
            // Closing comes before opening: in the other order the arena dialog would be closed
            // again at once.
            dialogs->closeAllDialog();
            game::net::message::GameMessage::hooks.gotoCity();
            dialogs->openByName("ArenaDialog");
        }
    };
    com::dialog::DialogMgr::instance()->open<game::view::embattle::EmBattleDlg>(
        data_.tollgate, ok, cancel, com::dialog::Dialog::OPEN_MODE_NOTHING);
}

void BattleScene::onLineUp(engine::Event& event) {
    // A video brings its own heroes and an offline battle is set up by its caller, so the line-up
    // event counts for neither.
    if (data_.offline || video_) return;
    if (const auto* list = event.dataAs<std::vector<std::shared_ptr<game::data::HeroData>>>())
        makeOwnUnits(*list);
}

void BattleScene::makeBackground(const std::string& sceneName) {
    // A flattened layer keeps showing its old picture, so this is undone before the new map goes
    // in.
    bgLayer_->unflatten();
    std::string name = sceneName;
    // The pictures are stored under a longer name: map_013 is looked up as map_1_013.
    if (auto p = name.find("map"); p != std::string::npos) name.replace(p, 3, "map_1");
    // The battle's own assets are searched first, then the general ones. If neither has the
    // picture, the background stays empty and the battle goes on.
    auto tex = game::fight::FieldAssets::texture(game::manager::BattleAssets::instance().get(), name);
    if (!tex) tex = game::fight::FieldAssets::texture(game::manager::AssetMgr::instance().get(), name);
    if (!tex) return;
    auto image = std::make_shared<engine::Image>(tex);
    const float W = static_cast<float>(game::common::Constants::virtualWidth);
    // A narrow picture is stretched to the full width, a wide one is centred with its sides cut
    // off: 100 too wide gives an x of -50.
    if (image->width() < W) image->setWidth(W);
    image->setX((W - image->width()) / 2);
    image->setBlendMode(engine::BlendMode::None);
    bgLayer_->addChild(image);
    // The map does not change during the battle: drawn once into one picture.
    bgLayer_->flatten();
}

void BattleScene::showBossMarks(const game::data::MainLineData& row) {
    auto creator = spriter::AnimationCreator::instance();
    auto assets = game::manager::AssetMgr::instance();
    // The field position for the mark is the boss seat plus 20, so seat 5 is marked at position
    // 25.
    const auto at = game::fight::Position::instance()->getPoint(row.boss_seat + 20);
    creator->createSecneEffect("effect_006", static_cast<int>(at.x), static_cast<int>(at.y - 20),
                               effectLayer_, assets);
    auto global = game::common::ZRSession::layerGlobal();
    if (!global) return;
    using game::common::Constants;
    // The banner goes on the global layer, outside this scene, so it is given the screen scale
    // itself.
    const double scale = Constants::isScaleWidth ? Constants::scale_x : Constants::scale;
    auto banner =
        creator->createSecneEffect(row.boss_level == 1 ? "effect_007" : "effect_008",
                                   Constants::virtualWidth / 2, Constants::virtualHeight / 2, global, assets);
    // The effect may be missing or already gone when the call returns.
    if (banner && !banner->isDisposed()) banner->setScale(static_cast<float>(scale));
}

void BattleScene::sendBattleRequest() {
    game::net::data::c::CBattle m;
    const std::int32_t id = data_.tollgate ? data_.tollgate->id : data_.id;
    // An arena battle has no stage, so the rival's id travels in the stage field.
    if (data_.pos == 3) {
        m.type = 3;
        m.currentCheckPoint = data_.id;
        m.pos = 0;
    } else {
        // The id is tested first and wins over pos: 20001 gives type 5 even with pos 2, while
        // 20000 gives 2 or 1 depending on pos.
        m.type = id > 20000 ? 5 : data_.pos == 2 ? 2 : 1;
        m.currentCheckPoint = id;
        m.pos = data_.pos == 2 ? 2 : 0;
    }
    game::net::GameSocket::instance()->sendData(m);
}

void BattleScene::makeEnemyUnits() {
    auto registry = game::manager::BattleHeroMgr::instance();
    for (const auto& h : HeroDataMgr::instance()->battleHeros.values()) {
        // Called from start() and again from makeOwnUnits(), so seats that already have a unit are
        // skipped. The roster can also hold the player's copies, which are team 1 and not wanted
        // here.
        if (!h || h->team == 1 || registry->hash.getValue(h->seat)) continue;
        auto unit = registry->createHero(h, true, game::manager::BattleAssets::instance());
        roleLayer_->addChild(unit);
    }
}

// Places the player's units and the stage's helpers, then reports them ready to tryBegin(). With
// load set, their looks are queued first and the placing waits for them; without it, the placing
// happens before this returns.
void BattleScene::makeOwnUnits(const std::vector<std::shared_ptr<game::data::HeroData>>& heroes, bool load) {
    std::weak_ptr<BattleScene> weak = std::static_pointer_cast<BattleScene>(shared_from_this());
    // Holds its own copy of the list, because the caller's may be gone by the time the load ends.
    // If the scene was closed meanwhile, nothing is placed.
    auto place = [weak, heroes] {
        auto self = weak.lock();
        if (!self || self->isDisposed()) return;
        self->makeEnemyUnits();
        auto registry = game::manager::BattleHeroMgr::instance();
        std::vector<std::shared_ptr<game::data::HeroData>> list = heroes;
        std::vector<std::int32_t> helpSeats;
        if (self->data_.tollgate)
            for (const auto& help : self->data_.tollgate->helpHeroList()) {
                list.push_back(help);
                helpSeats.push_back(help->seat);
            }
        for (const auto& entry : list) {
            // Entries without a seat on the player's side are not on the field, so they get no
            // unit.
            if (!entry || entry->seat < 11 || entry->seat > 19) continue;
            // Where a helper has the seat, an entry with an id above 0 gives way to it. Helpers
            // get through this test themselves by having an id of 0 or less.
            if (entry->id > 0 &&
                std::find(helpSeats.begin(), helpSeats.end(), entry->seat) != helpSeats.end())
                continue;
            // The battle changes health, seat id and team on this copy, so the player's model
            // keeps its values.
            auto copy = entry->cloneAs<game::data::HeroData>();
            copy->id = copy->seat;
            copy->team = 1;
            // If the record came before the units, receiveBattle() has already put the server's
            // health and power into the roster, and they are taken over here.
            if (auto battle = HeroDataMgr::instance()->battleHeros.getValue(copy->seat)) {
                copy->hp = battle->hp;
                copy->power = battle->power;
            }
            copy->currenthp = copy->hp;
            auto unit = registry->createHero(copy, false, game::manager::BattleAssets::instance());
            registry->put(copy->seat, unit);
            unit->startAnimation();
            unit->reastPos();
            self->roleLayer_->addChild(unit);
        }
        // Set after the last unit stands, because fillActions() checks the record against the
        // units on the field.
        self->isTweening = true;
        self->tryBegin();
    };
    if (!load) {
        place();
        return;
    }
    auto assets = game::manager::BattleAssets::instance();
    auto creator = spriter::AnimationCreator::instance();
    creator->loadMeSelfBattleHeros(heroes, *assets);
    if (data_.tollgate)
        for (const auto& help : data_.tollgate->helpHeroList())
            creator->loadMeSelfBattleHeros({help}, *assets);
    spriter::AnimationCreator::queue(*assets, "skill/skill_103");
    creator->loadRiv(place, *assets);
}

std::vector<std::shared_ptr<game::data::Goods>> BattleScene::lootOf(
    const game::net::data::s::SBattle& record) {
    std::vector<std::shared_ptr<game::data::Goods>> loot;
    // A stack may come more than once (its pile growing) before the bag takes it: each entry adds what it
    // grew by since the last entry of that stack, or since the bag.
    std::map<std::int32_t, int> piles;
    for (const auto& p : record.props) {
        if (!p) continue;
        auto row = game::data::Goods::goods.getValue(p->type);
        // With 3 in the bag and entries of 5 and then 6 for the same stack, the first adds 2 and
        // the second adds 1. A stack new to the bag counts from 0.
        auto [it, first] = piles.try_emplace(p->id, 0);
        if (first)
            if (auto owned = game::data::WidgetData::hash.getValue(p->id)) it->second = owned->pile;
        const int added = p->pile - it->second;
        it->second = p->pile;
        // Nothing is added for a pile that did not grow or for goods missing from the table, but
        // the pile is remembered either way.
        for (int i = 0; row && i < added; ++i) loot.push_back(row);
    }
    for (const auto& e : record.equip)
        if (auto row = e ? game::data::Goods::goods.getValue(e->type) : nullptr) loot.push_back(row);
    return loot;
}

// Takes in the server's record in a fixed order: loot, bag, levels, unit values, stage progress,
// and last the actions for the playback. An offline battle leaves out the parts that would change
// the player's own goods and heroes.
void BattleScene::receiveBattle(const std::shared_ptr<game::net::data::s::SBattle>& record) {
    if (!record) return;
    auto gm = GameMgr::instance();
    auto heroes = HeroDataMgr::instance();
    if (data_.pos == 3 && hooks.lowerArenaCount) hooks.lowerArenaCount();
    game::fight::BattleDriver::sBattle = record;
    gm->sBattle = record;
    gm->tired = record->tried;
    if (!data_.offline) {
        // Filled again further down from the heroes in the line-up, and then given the server's
        // values by seat.
        heroes->battleHeros.clear();
        // The loot list counts what the battle added, before the rewards reach the bag.
        game::view::gameover::WinView::rewardData = lootOf(*record);
        game::data::WidgetData::createPropsFrom(std::vector(record->props.begin(), record->props.end()));
        game::data::WidgetData::createEquipFrom(std::vector(record->equip.begin(), record->equip.end()));
        for (const auto& h : heroes->getOnBattleHero()) heroes->createHero(*h);
        // Level and experience go into the model here, not in the win dialog's list rows.
        game::view::gameover::WinView::levelsBefore.clear();
        for (const auto& up : record->upgrade) {
            for (const auto& h : heroes->getOnBattleHero()) {
                // The record names a hero by seat here, not by hero id.
                if (h->seat != up->id) continue;
                // Noted before the level is overwritten below, since the old value is lost after
                // that.
                game::view::gameover::WinView::levelsBefore[h->seat] = h->level;
                // Listeners hear of a real change of level only, and before the model has it;
                // experience is stored in both cases.
                if (h->level != up->level)
                    manager::ZRFunctionManager::executeFunction(
                        manager::ZRGlobalDef::UPDATA_LEVEL_HEROS,
                        managers::HeroDataMgr::LevelChange{h->id, up->level});
                h->level = up->level;
                h->exp = up->exp;
            }
        }
    }
    for (const auto& s : record->battleHeroes) {
        // The roster copy and the unit on the field are updated separately, because the record may
        // arrive while the units are still loading. In that case makeOwnUnits() later reads the
        // roster.
        if (auto b = heroes->battleHeros.getValue(s->pos)) {
            b->hp = b->currenthp = s->hp;
            b->power = s->power;
        }
        if (auto u = game::manager::BattleHeroMgr::instance()->hash.getValue(s->pos)) {
            u->data->hp = u->data->currenthp = s->hp;
            u->onHPChange.dispatch(*u);
        }
    }
    if (data_.tollgate) {
        // Type 2 counts as passed at once. Otherwise the server's checkpoint has to lie beyond
        // this stage: for stage 105, 106 is passed and 105 is not.
        gm->isPass = data_.tollgate->type == 2 || record->currentCheckPoint > data_.tollgate->id;
        // The player's progress moves only after winning the stage it points at, with pos 0, so a
        // repeated win on an older stage leaves it alone. It becomes the checkpoint plus one: 105
        // gives 106.
        if (record->success == 1 && data_.pos == 0 && data_.tollgate->id > 0 &&
            data_.tollgate->id == gm->tollgateID)
            gm->tollgateID = record->currentCheckPoint + 1;
        // A stage with a nightmare twin: its stars are asked for again.
        if (record->success == 1 && !data_.offline && data_.tollgate->nightmareData())
            game::net::message::GameMessage::getFbNightmareInfo();
        const auto point = game::data::MainLineData::getPoint(data_.tollgate->id);
        if (point && !data_.offline) {
            auto eye = sdk::DataEyeManger::instance();
            // A win on a stage that counts as passed is reported neither as completed nor as
            // failed.
            if (record->success == 1 && !gm->isPass)
                eye->completeTollgate(point->pointName);
            else if (record->success != 1)
                eye->failTollgate(point->pointName, std::to_string(heroes->getPower()));
        }
    }
    gm->battle_type = data_.pos;
    pending_.assign(record->battleCommands.begin(), record->battleCommands.end());
    // A real record ends the video state, so the story may be shown and the interface is not in
    // replay mode.
    video_ = false;
    isReturnMsg = true;
    // If the player's units are not placed yet, this only shows the loading display, and
    // makeOwnUnits() calls it again.
    tryBegin();
    game::manager::ZRFunctionManager::executeFunction("update_tollgate_notice");
}

// Checks the actions against the seats that have a unit, logs what was wrong and hands the result
// to CommandSet. Both sides must be on the field, or actions of missing units would be judged
// wrongly.
void BattleScene::fillActions() {
    std::vector<std::string> warnings;
    auto registry = game::manager::BattleHeroMgr::instance();
    auto actions = game::fight::RecordCheck::clean(
        pending_, [&](int seat) { return registry->hash.getValue(seat) != nullptr; }, warnings);
    for (const auto& w : warnings) engine::log::warn("[battle] record: " + w);
    // A null entry closes the list, so it has to be added after the check and stay last.
    actions.push_back(nullptr);
    game::manager::CommandSet::instance()->init(std::move(actions));
}

void BattleScene::tryBegin() {
    if (!isTweening || !isReturnMsg) {
        com::utils::ShowLoader::add();
        return;
    }
    // Both sources may call again after the start; a second run would make a second interface and
    // fill the actions anew.
    if (begun_) return;
    begun_ = true;
    // The units are on the field by now, so the record is checked against them.
    fillActions();
    ui_ = com::view::Clickable::create<game::view::battle::BattleUI>();
    uiLayer_->addChild(ui_);
    // Interface and driver know each other through weak pointers, so neither keeps the other alive
    // after a restart replaces them.
    std::weak_ptr<game::fight::BattleDriver> wd = driver_;
    ui_->onPass = [wd] {
        if (auto d = wd.lock()) d->skip = true;
    };
    std::weak_ptr<game::view::battle::BattleUI> wu = ui_;
    driver_->freePowerSkill.add([wu](game::data::HeroData& h) {
        if (auto u = wu.lock()) u->freeSkill(h);
    });
    ui_->setReplay(video_);
    // A saved battle plays at speed 1 whatever this device chose, so that its course is the same.
    if (data_.offline) ui_->applySpeed(1);
    com::utils::ShowLoader::remove();
    // The story lines before the fight (a fought stage battle only), then the intro.
    std::weak_ptr<BattleScene> weak = std::static_pointer_cast<BattleScene>(shared_from_this());
    // playVideo() and an arena battle both end up without a story here: the first has no record
    // set, the second has no stage.
    auto story = data_.tollgate && game::fight::BattleDriver::sBattle && !video_ && !data_.offline
                     ? game::data::StoryConfigData::getStory(data_.tollgate->id, 1)
                     : nullptr;
    if (story) {
        words_ = com::view::Clickable::create<game::view::battle::NewBattleWords>(story, [weak] {
            if (auto self = weak.lock(); self && !self->isDisposed()) self->playIntro();
        });
        uiLayer_->addChild(words_);
        // The intro is started by the callback when the story ends; going on here would play both
        // at once.
        return;
    }
    playIntro();
}

void BattleScene::playIntro() {
    // Lets go of the story view, which is finished by now; without a story there is nothing to
    // release.
    words_.reset();
    ui_->showBattleView();
    // The versus intro, then the playback.
    std::weak_ptr<BattleScene> weak = std::static_pointer_cast<BattleScene>(shared_from_this());
    intro_ = game::view::battle::VSEntify::create(effectLayer_, !data_.offline);
    intro_->onComplete.add([weak](game::view::battle::VSEntify&) {
        if (auto self = weak.lock()) {
            // Released before the playback begins, so the scene does not hold a finished intro.
            // beginPlayback() itself checks whether the scene was closed meanwhile.
            self->intro_.reset();
            self->beginPlayback();
        }
    });
}

void BattleScene::beginPlayback() {
    if (isDisposed()) return;
    // Cleared before the driver starts, so that the end of the last battle does not count for this
    // one.
    GameMgr::instance()->isGameover = false;
    // A battle without a stage, such as one in the arena, starts with id 0.
    driver_->starup(data_.tollgate ? data_.tollgate->id : 0);
}

void BattleScene::dispose() {
    // The music fades out and stops; the playing channel keeps its sound when the assets go.
    if (!music_.empty() && !data_.offline)
        com::sound::SoundManager::instance()->tweenVolumeSmall(music_, 0, 1);
    // The roster, the stage and the battle assets are shared with the loaders, so they are emptied
    // here and not left for the next battle. The units go before the assets that their pictures
    // come from, and the base class comes last because the steps before it still use this scene.
    HeroDataMgr::instance()->battleHeros.clear();
    game::manager::BattleHeroMgr::instance()->dispose();
    GameMgr::instance()->tollgateData.reset();
    game::manager::BattleAssets::instance()->dispose();
    if (driver_) driver_->dispose();
    BaseScene::dispose();
}

}  // namespace game::scene
