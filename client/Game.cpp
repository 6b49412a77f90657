/*
 * Brings the client up once and then keeps account data current from server messages. start()
 * installs the managers, hangs the layers on the stage and begins a load whose completion callback
 * switches to the first scene. After that, handleNotification() picks a branch by the
 * notification's numeric name, unwraps the body with bodyOf() and writes the result into GameMgr,
 * HeroDataMgr or WidgetData. A body of an unexpected type comes back as null and leaves the data
 * untouched.
 */
#include "client/Game.h"

#include <any>

#include "client/Main.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/PlayerName.h"
#include "client/com/langue/WordFilter.h"
#include "client/com/mvc/Facade.h"
#include "client/com/net/DataBase.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Assets.h"
#include "client/game/common/Constants.h"
#include "client/game/common/ZRSession.h"
#include "client/game/data/GameGoodsVo.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/dialog/MsgTips.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/managers/ZRMessageInfoManager.h"
#include "client/game/managers/ZRPvpInfoManager.h"
#include "client/game/managers/ZRRankListInfoManager.h"
#include "client/game/managers/ZRSingleManager.h"
#include "client/game/managers/ZRTollgateInfoManager.h"
#include "client/game/net/data/AddCmd.h"
#include "client/game/net/data/s/SAllgoods.h"
#include "client/game/net/data/s/SDelGoods.h"
#include "client/game/net/data/s/SDeletehero.h"
#include "client/game/net/data/s/SGet_game_coin.h"
#include "client/game/net/data/s/SGet_game_diamond.h"
#include "client/game/net/data/s/SGet_game_honor.h"
#include "client/game/net/data/s/SGet_game_luck.h"
#include "client/game/net/data/s/SMsgCode.h"
#include "client/game/net/data/s/SNewhero.h"
#include "client/game/scene/LoginLoadingScene.h"
#include "client/game/utils/ConverURL.h"
#include "client/game/view/gameover/WinView.h"
#include "engine/core/Log.h"
#include "engine/display/EnterFrameEvent.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"

using game::common::ZRSession;
using game::managers::GameMgr;
namespace s = game::net::data::s;

namespace {

// The message in a notification's body: the message itself or the message base it travels as.
template <class T>
std::shared_ptr<const T> bodyOf(const com::mvc::INotification& n) {
    // any_cast matches only the exact stored type, without converting between pointer types, so
    // every form a sender may use is tried in turn.
    const std::any& b = n.getBody();
    if (auto p = std::any_cast<std::shared_ptr<T>>(&b)) return *p;
    if (auto p = std::any_cast<std::shared_ptr<const T>>(&b)) return *p;
    // A pointer to a base type says nothing about the message inside; the dynamic cast gives null
    // if it is another message than T.
    if (auto p = std::any_cast<std::shared_ptr<com::net::DataBase>>(&b))
        return std::dynamic_pointer_cast<T>(*p);
    if (auto p = std::any_cast<std::shared_ptr<com::net::IData>>(&b)) return std::dynamic_pointer_cast<T>(*p);
    // A message stored by value is copied, so the result stays valid after the notification is
    // gone.
    if (auto p = std::any_cast<T>(&b)) return std::make_shared<T>(*p);
    return nullptr;
}

}  // namespace

com::scene::SceneMgr::SceneClass Game::firstScene =
    com::scene::SceneMgr::SceneClass::of<game::scene::LoginLoadingScene>();

// The stats field is a child of the stage, not of this view, so it is taken off explicitly.
// current_ is cleared only if it still points here, because a Game started later may have replaced
// it.
Game::~Game() {
    resetCode_.disconnect();
    if (stats_) stats_->removeFromParent(true);
    if (current_ == this) current_ = nullptr;
}

// The caller gets a borrowed pointer that dies with the Game. It is null before start() and also
// during its early steps, since current_ is set before popUps_ is made.
engine::PopUpManager* Game::popUps() {
    return current_ ? current_->popUps_.get() : nullptr;
}

void Game::start() {
    // A second call does nothing; otherwise the layers, the reset handler and the load would all
    // be set up again.
    if (started_) return;
    started_ = true;
    current_ = this;
    // The holder is made with all four of its managers.
    game::managers::ZRPvpInfoManager::install();
    game::managers::ZRMessageInfoManager::install();
    game::managers::ZRRankListInfoManager::install();
    game::managers::ZRTollgateInfoManager::install();
    game::managers::ZRSingleManager::initialize();
    // A notice code kept for the win dialog goes with the account (logout, a new login).
    resetCode_ = GameMgr::instance()->onReset.add([] { game::view::gameover::WinView::code = 0; });
    decompress();
    com::scene::SceneMgr::instance()->init(ZRSession::layerSence());
    com::dialog::DialogMgr::instance()->init(ZRSession::layerPanel());
    popUps_ = std::make_unique<engine::PopUpManager>(*ZRSession::layerPanel());
    // Calling an empty std::function throws, so the hook is skipped when none was set. It runs
    // once the scene, dialog and pop-up managers have their layers.
    if (createControllers) createControllers();
    game::net::data::AddCmd::init();
    engine::Stage* stage = com::view::ViewRuntime::stage();
    if (stage) stage->setAlpha(0.999f);
    com::langue::WordFilter::instance()->init(game::common::Assets::Dirtyword);
    com::langue::PlayerName::XML_CLASS = game::common::Assets::Username;
    com::langue::PlayerName::EN_NAMES = game::common::Assets::Username_En;
    // Without a stage the layers stay unattached, but the scaling below still applies to them.
    if (stage) {
        for (const auto& layer : {ZRSession::layerSence(), ZRSession::layerChat(), ZRSession::layerPanel(),
                                  ZRSession::layerGlobal(), ZRSession::layerGuideGlobal()})
            stage->addChild(layer);
    }
    // Only the guide, global and chat layers are scaled here; the scene and panel layers keep
    // their own scale.
    const auto scale = static_cast<float>(game::common::Constants::scale);
    ZRSession::layerGuideGlobal()->setScale(scale);
    ZRSession::layerGlobal()->setScale(scale);
    ZRSession::layerChat()->setScale(scale);
    if (stage && Main::current() && Main::current()->app().device().debugRuntime()) showStats(*stage);
}

void Game::showStats(engine::Stage& stage) {
    stats_ = engine::TextField::create(com::view::ViewRuntime::fonts(), 120, 14, "");
    auto format = stats_->format();
    format.size = 10;
    format.color = 0xc0ffc0;
    format.hAlign = engine::HAlign::Right;
    stats_->setFormat(format);
    stats_->setTouchable(false);
    stats_->setScale(2);
    // The field is drawn at twice its size, so its width counts double: a 120 wide box on a 960
    // wide stage starts at 960 - 240 - 4 = 716, leaving a margin of 4 on the right.
    stats_->setPosition(stage.stageWidth() - 2 * stats_->boxWidth() - 4, 2);
    stage.addChild(stats_);
    // The listener belongs to the field itself; capturing the owning pointer would make a cycle
    // that keeps the field alive forever.
    engine::TextField* raw = stats_.get();
    // The counters live on the heap so that they persist between calls and are shared by any
    // copies of the listener.
    auto frames = std::make_shared<int>(0);
    auto seconds = std::make_shared<double>(0);
    stats_->addEventListener("enterFrame", [raw, frames, seconds](engine::Event& e) {
        ++*frames;
        if (auto* f = dynamic_cast<engine::EnterFrameEvent*>(&e)) *seconds += f->passedTime();
        // The text changes about once a second. Waiting for a full second also keeps the divisor
        // above zero: 60 frames in 1.005 s give 59.7, and adding 0.5 before truncation shows 60.
        if (*seconds < 1) return;
        const int drawCalls = Main::current() ? Main::current()->app().renderer().drawCallsLastFrame() : 0;
        raw->setText(std::to_string(static_cast<int>(*frames / *seconds + 0.5)) + " fps  " +
                     std::to_string(drawCalls) + " draws");
        *frames = 0;
        *seconds = 0;
    });
}

// Needs a Game already owned by a shared_ptr, because shared_from_this() throws otherwise; it
// cannot be called from the constructor.
void Game::decompress() {
    auto assets = game::manager::AssetMgr::instance();
    assets->enqueue(game::utils::ConverURL::conver("progressbar_home/").string());
    std::weak_ptr<Game> weak = std::static_pointer_cast<Game>(shared_from_this());
    // A load already running goes first; this one follows it.
    assets->loadQueue([weak](double ratio) {
        // Progress such as 0.6 is ignored and only a ratio of 1 changes the scene. The weak
        // pointer lets a Game destroyed during the load go, and then no scene change follows.
        if (ratio < 1 || !weak.lock()) return;
        com::scene::SceneMgr::instance()->changeScene(firstScene);
    });
}

std::vector<std::string> Game::listNotificationName() {
    // Keep this list in step with the branches of handleNotification(): a name listed without a
    // branch is silently ignored.
    return {"14025", "11006", "11005", "13030", "14015", "13001", "11004", "10001", "11008"};
}

void Game::handleNotification(com::mvc::INotification& n) {
    const std::string name = n.getName();
    auto gm = GameMgr::instance();
    if (name == "11006") {
        if (auto m = bodyOf<s::SGet_game_diamond>(n)) {
            // Currency messages carry the new total, which replaces the old value; updateMoney()
            // comes after the assignment so that it works with the new one.
            gm->diamond = m->diamond;
            gm->updateMoney();
        }
    } else if (name == "11005") {
        if (auto m = bodyOf<s::SGet_game_coin>(n)) {
            gm->coin = m->coin;
            gm->updateMoney();
        }
    } else if (name == "11004") {
        if (auto m = bodyOf<s::SGet_game_honor>(n)) {
            gm->honor = m->honor;
            gm->updateMoney();
            // Honor is also passed, as an int, to the function registered under this name.
            game::manager::ZRFunctionManager::executeFunction("pvp_refrhes_honor",
                                                              static_cast<int>(m->honor));
        }
    } else if (name == "11008") {
        if (auto m = bodyOf<s::SGet_game_luck>(n)) {
            gm->star = m->luck;
            gm->updateMoney();
        }
    } else if (name == "10001") {
        if (auto m = bodyOf<s::SMsgCode>(n)) {
            // Type 1 is shown at once, type 2 is stored for the win view, and other types are
            // dropped.
            if (m->type == 1) {
                game::dialog::MsgTips::instance()->tips(m->code);
            } else if (m->type == 2) {
                game::view::gameover::WinView::code = m->code;
            }
        }
    } else if (name == "13001") {
        onAllGoods(n);
    } else if (name == "13030") {
        onDelGoods(n);
    } else if (name == "14015") {
        if (auto m = bodyOf<s::SDeletehero>(n))
            for (auto id : m->heroes) game::managers::HeroDataMgr::instance()->hash.remove(id);
    } else if (name == "14025") {
        if (auto m = bodyOf<s::SNewhero>(n))
            game::managers::HeroDataMgr::instance()->create(*game::data::HeroData::fromVO(*m));
    }
}

void Game::onAllGoods(com::mvc::INotification& n) {
    auto m = bodyOf<s::SAllgoods>(n);
    // Only messages of type 3 are applied; the rest are ignored here.
    if (!m || m->type != 3) return;
    using game::data::WidgetData;
    for (const auto& vo : m->props)
        if (vo) WidgetData::applyGoodsChange(game::data::GameGoodsVo::of(*vo));
    // Runs even when props is empty, and works on a copy of the list because the message is const.
    WidgetData::createEquipFrom(std::vector(m->equip.begin(), m->equip.end()));
}

void Game::onDelGoods(com::mvc::INotification& n) {
    auto m = bodyOf<s::SDelGoods>(n);
    if (!m) return;
    using game::data::WidgetData;
    // Unlike onAllGoods(), this has no type filter; null entries are skipped.
    for (const auto& vo : m->props)
        if (vo) WidgetData::applyDelGoods(vo->id, vo->pile);
}
