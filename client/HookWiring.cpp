/*
 * Assigns small lambdas and function addresses to static hook fields of many classes, so that
 * those classes can trigger scene changes, dialogs and device queries without including each
 * other. wire() does all the assigning, and emptySlots() reads the same fields back and names
 * those still unset. The hooks fetch singletons and device state when they are called, not when
 * they are wired, so wiring itself starts nothing. The two functions have to be kept in step by
 * hand: a new hook needs an assignment in one and a table row in the other.
 */
#include "client/HookWiring.h"

#include <chrono>
#include <utility>

#include "client/Main.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/data/StoryConfigData.h"
#include "client/game/data/TaskData.h"
#include "client/game/dialog/MsgDialog.h"
#include "client/game/dialog/MsgTipsDlg.h"
#include "client/game/dialog/ResignDlg.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/ZRPvpInfoManager.h"
#include "client/game/net/GameSocket.h"
#include "client/game/net/ReconnectDlg.h"
#include "client/game/net/message/ConnectMessage.h"
#include "client/game/net/message/GameMessage.h"
#include "client/game/net/message/GoodsMessage.h"
#include "client/game/net/message/RoleInfomationMessage.h"
#include "client/game/net/message/TaskDataMgr.h"
#include "client/game/scene/BattleLoader.h"
#include "client/game/scene/BattleScene.h"
#include "client/game/scene/GameLoadingScene.h"
#include "client/game/scene/LoginLoadingScene.h"
#include "client/game/scene/UpdateGameScene.h"
#include "client/game/view/SystemSet/SystemSetDlg.h"
#include "client/game/view/city/CityFace.h"
#include "client/game/view/dispark/DisparkControl.h"
#include "client/game/view/new2Guide/NewGuide2Manager.h"
#include "client/sdk/HttpServerList.h"
#include "engine/app/Application.h"
#include "engine/app/OpenUrl.h"
#include "engine/core/Log.h"

namespace {

using game::net::GameSocket;
using game::net::message::ConnectMessage;
using game::net::message::GameMessage;
using game::net::message::RoleInfomationMessage;
using game::view::new2Guide::NewGuide2Manager;

// The scene type is chosen at compile time, so a hook needs no scene object. Scenes that take no
// data get an empty any.
template <class Scene>
void changeTo(const std::any& data = {}) {
    com::scene::SceneMgr::instance()->changeScene<Scene>(data);
}

// One function shared by the dialog, socket and connection hooks, so every way of logging out from
// them takes the same path.
void logout() {
    game::view::SystemSet::SystemSetDlg::logout();
}

// One slot's name and whether it is filled.
struct Slot {
    // Points to a string literal, so the slot owns nothing and can be copied freely.
    const char* name;
    bool filled;
};

// A template because the hooks have different signatures. The cast only tests whether something is
// assigned; the hook is not called.
template <class F>
Slot slot(const char* name, const F& f) {
    return {name, static_cast<bool>(f)};
}

}  // namespace

void HookWiring::wire(engine::Application& app) {
    // The lambdas copy this pointer and are stored in static fields, so the application must
    // outlive any call of these hooks.
    engine::Application* const a = &app;
    // Takes the juggler's elapsed time times 1000, so 2.5 becomes 2500. It follows the juggler and
    // not the system clock, which makes it fit for measuring intervals but not for dates.
    auto appMs = [a] { return a->juggler().elapsedTime() * 1000; };
    // Asked anew on each call, so a connection lost after wiring is noticed.
    auto network = [a] { return a->device().networkAvailable(); };
    auto wifi = [a] { return a->device().wifi(); };

    auto& main = Main::hooks;
    main.ping = [] { ConnectMessage::ping(); };
    main.takeBuyDiamondSuccess = [] {
        // Reads the flag and clears it in one step, so one purchase is announced once, however
        // often Main::onActivate() asks.
        return std::exchange(RoleInfomationMessage::buyDiamondSuccess, false);
    };
    main.showMessage = [](const std::string& text) { game::dialog::MsgDialog::showText(text); };
    main.goodsAutoTest = [] {
        // Flipped before the call, so autoTest() already sees the new state; the same key press
        // turns it on and off.
        game::net::message::GoodsMessage::isOpen = !game::net::message::GoodsMessage::isOpen;
        game::net::message::GoodsMessage::autoTest();
    };

    auto& dialog = game::dialog::MsgDialog::hooks;
    dialog.connect = [](std::function<void()> onConnected) {
        // The callback is moved along, so this lambda keeps no copy of it.
        ConnectMessage::connect(std::move(onConnected));
    };
    dialog.logout = &logout;

    auto& socket = GameSocket::hooks;
    // A static function with a matching signature can be assigned by address; lambdas are used
    // where a singleton, an argument or a conversion is involved.
    socket.isGuideRunning = &NewGuide2Manager::isRunning;
    // Battle running is the negation of isGameover, read at each call.
    socket.isBattleRunning = [] { return !game::managers::GameMgr::instance()->isGameover; };
    socket.logout = &logout;
    // The answer is connectionLost(), so that function decides what the socket takes for an open
    // dialog.
    socket.isMessageDialogOpen = [] { return game::dialog::MsgDialog::connectionLost(); };
    socket.openMessageDialog = [](const std::string& text) { game::dialog::MsgDialog::showText(text); };
    socket.removeMessageDialog = [] { game::dialog::MsgDialog::remove(); };

    auto& connect = ConnectMessage::hooks;
    connect.gotoGameLoading = [] { changeTo<game::scene::GameLoadingScene>(); };
    connect.updateServerStep = &NewGuide2Manager::updateServerStep;
    connect.showNoticeCode = [](int code) { game::dialog::MsgTipsDlg::instance()->tips(code); };
    connect.logout = &logout;
    // Wall-clock time in whole seconds, with the fraction cut off: 1000.9 becomes 1000. Unlike
    // appMs it can jump when the system clock is set.
    connect.unixTime = [] {
        return static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                             std::chrono::system_clock::now().time_since_epoch())
                                             .count());
    };

    auto& message = GameMessage::hooks;
    message.loadBattle = [](std::int32_t id, int pos) { game::scene::BattleLoader::load(id, pos); };
    // Both callbacks arrive by value and are moved on, so the dialog gets them even after the
    // message handler has returned.
    message.confirm = [](const std::string& text, std::function<void()> ok, std::function<void()> close) {
        game::dialog::ResignDlg::ask(text, std::move(ok), std::move(close));
    };
    message.gotoCity = [] { changeTo<game::view::city::CityFace>(); };

    auto& role = RoleInfomationMessage::hooks;
    role.gotoCity = [] { changeTo<game::view::city::CityFace>(); };
    role.changeStatues = [](const std::vector<std::pair<int, int>>& list) {
        game::view::dispark::DisparkControl::instance()->changeStatues(list);
    };
    role.isGuideRunning = &NewGuide2Manager::isRunning;
    // Main switches this flag off on deactivation and on again on activation, so on platforms
    // where those handlers are connected the answer is false while the app is in the background.
    role.isEngineRunning = [] { return com::view::ViewRuntime::started; };
    role.showMessage = [](const std::string& text) { game::dialog::MsgDialog::showText(text); };

    // Set through the class directly, as there is just this one hook to fill here.
    game::scene::BattleScene::hooks.lowerArenaCount = [] {
        game::managers::ZRPvpInfoManager::instance()->lowerCount();
    };

    auto& loading = game::scene::LoginLoadingScene::hooks;
    // The same closures are copied into the login loading and the update scene, so both judge
    // network and time alike.
    loading.networkAvailable = network;
    loading.onWifi = wifi;
    loading.now = appMs;

    auto& update = game::scene::UpdateGameScene::hooks;
    update.networkAvailable = network;
    update.onWifi = wifi;
    update.now = appMs;

    auto& servers = sdk::HttpServerList::hooks;
    servers.showMessage = [](const std::string& text, std::function<void()> onOk) {
        // showText() passes an argument to its callback that the server list has no use for, so
        // this wrapper drops it. The check is needed because calling an empty std::function
        // throws.
        game::dialog::MsgDialog::showText(text, [onOk = std::move(onOk)](const std::any&) {
            if (onOk) onOk();
        });
    };
    servers.openUrl = [](const std::string& url) {
        // A failed opening is only logged; the caller gets no result to act on.
        if (!engine::openUrl(url)) engine::log::warn("cannot open " + url);
    };
    // The address travels as a std::string inside the any, so the scene has to read it back as
    // exactly that type.
    servers.updateGame = [](const std::string& url) { changeTo<game::scene::UpdateGameScene>(url); };
    servers.now = appMs;

    // A stage without a task gives 0, so callers must treat 0 as no task and not as an id.
    game::data::StoryConfigData::taskOfTollgate = [](std::int32_t stage) {
        const auto task = game::net::message::TaskDataMgr::instance()->taskDataByTollgateId(stage);
        return task ? task->TaskId : 0;
    };
}

// Useful after wire() to find a hook that was missed: calling an unset std::function throws only
// when the game reaches it, which may be long after the start. A full set gives an empty vector.
std::vector<std::string> HookWiring::emptySlots() {
    const auto& main = Main::hooks;
    const auto& dialog = game::dialog::MsgDialog::hooks;
    const auto& socket = GameSocket::hooks;
    const auto& connect = ConnectMessage::hooks;
    const auto& message = GameMessage::hooks;
    const auto& role = RoleInfomationMessage::hooks;
    const auto& loading = game::scene::LoginLoadingScene::hooks;
    const auto& update = game::scene::UpdateGameScene::hooks;
    const auto& servers = sdk::HttpServerList::hooks;
    // LoginLoadingScene.loaded is left out: it replaces the switch to the login scene only for a view
    // opened alone.
    const Slot slots[] = {
        slot("Main.ping", main.ping),
        slot("Main.takeBuyDiamondSuccess", main.takeBuyDiamondSuccess),
        slot("Main.showMessage", main.showMessage),
        slot("Main.goodsAutoTest", main.goodsAutoTest),
        slot("MsgDialog.connect", dialog.connect),
        slot("MsgDialog.logout", dialog.logout),
        slot("GameSocket.isGuideRunning", socket.isGuideRunning),
        slot("GameSocket.isBattleRunning", socket.isBattleRunning),
        slot("GameSocket.logout", socket.logout),
        slot("GameSocket.isMessageDialogOpen", socket.isMessageDialogOpen),
        slot("GameSocket.openMessageDialog", socket.openMessageDialog),
        slot("GameSocket.removeMessageDialog", socket.removeMessageDialog),
        slot("ConnectMessage.gotoGameLoading", connect.gotoGameLoading),
        slot("ConnectMessage.updateServerStep", connect.updateServerStep),
        slot("ConnectMessage.showNoticeCode", connect.showNoticeCode),
        slot("ConnectMessage.logout", connect.logout),
        slot("ConnectMessage.unixTime", connect.unixTime),
        slot("GameMessage.loadBattle", message.loadBattle),
        slot("GameMessage.confirm", message.confirm),
        slot("GameMessage.gotoCity", message.gotoCity),
        slot("RoleInfomationMessage.gotoCity", role.gotoCity),
        slot("RoleInfomationMessage.changeStatues", role.changeStatues),
        slot("RoleInfomationMessage.isGuideRunning", role.isGuideRunning),
        slot("RoleInfomationMessage.isEngineRunning", role.isEngineRunning),
        slot("RoleInfomationMessage.showMessage", role.showMessage),
        slot("BattleScene.lowerArenaCount", game::scene::BattleScene::hooks.lowerArenaCount),
        slot("LoginLoadingScene.networkAvailable", loading.networkAvailable),
        slot("LoginLoadingScene.onWifi", loading.onWifi),
        slot("LoginLoadingScene.now", loading.now),
        slot("UpdateGameScene.networkAvailable", update.networkAvailable),
        slot("UpdateGameScene.onWifi", update.onWifi),
        slot("UpdateGameScene.now", update.now),
        slot("HttpServerList.showMessage", servers.showMessage),
        slot("HttpServerList.openUrl", servers.openUrl),
        slot("HttpServerList.updateGame", servers.updateGame),
        slot("HttpServerList.now", servers.now),
        slot("StoryConfigData.taskOfTollgate", game::data::StoryConfigData::taskOfTollgate),
    };
    std::vector<std::string> empty;
    // Names come out in table order, so the results of two runs can be compared directly.
    for (const auto& s : slots)
        if (!s.filled) empty.emplace_back(s.name);
    return empty;
}
