#include "client/game/net/message/ConnectMessage.h"

#include <chrono>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/net/SettingsFile.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/view/EventType.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Config.h"
#include "client/game/common/Constants.h"
#include "client/game/data/Val.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/GameSocket.h"
#include "client/game/net/ReconnectDlg.h"
#include "client/game/net/data/c/CGivehero.h"
#include "client/game/net/data/c/CPingSocket.h"
#include "client/game/net/data/c/CQOTALogin.h"
#include "client/game/net/data/s/SGivehero.h"
#include "client/game/net/data/s/SMsgCode.h"
#include "client/game/net/data/s/SPingSocket.h"
#include "client/game/net/data/s/SQOTALogin.h"
#include "client/game/scene/BattleScene.h"
#include "client/game/scene/LoginScene.h"
#include "client/game/utils/LocalShareManager.h"
#include "client/sdk/DataEyeManger.h"
#include "engine/anim/Juggler.h"
#include "engine/codec/Md5.h"

using game::common::Config;
using game::common::Constants;

namespace game::net::message {

namespace {

void openMessage(const std::string& text) {
    if (GameSocket::hooks.openMessageDialog)
        GameSocket::hooks.openMessageDialog(text);
    else
        ReconnectDlg::show(text);
}

void removeMessage() {
    if (GameSocket::hooks.removeMessageDialog)
        GameSocket::hooks.removeMessageDialog();
    else
        ReconnectDlg::remove();
}

std::string builtIn(const std::string& name) {
    return game::data::Val::getlange(name, Config::Device_Lan);
}

}  // namespace

std::int64_t ConnectMessage::now() {
    if (hooks.unixTime) return hooks.unixTime();
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string ConnectMessage::loginSignature(int sid, std::int64_t rand, const std::string& key,
                                           const std::string& account) {
    return engine::Md5::hex(std::to_string(sid) + std::to_string(rand) + key + account);
}

std::string ConnectMessage::devicePassword(const std::string& account) {
    return engine::Md5::hex(Config::device + account).substr(0, 8);
}

std::string ConnectMessage::noticeKey(int code) {
    switch (code) {
        case 1001:
            return "ServerClose";
        case 1002:
            return "elsewhereLogin";
        case 1003:
            return "serverFull";
        case 1004:
            return "serverBusy";
        case 1008:
            return "packFulls";
        case 1009:
            return "connect_out";
        case 1010:
            return "update_data";
        default:
            return {};
    }
}

void ConnectMessage::connect(std::function<void()> socketConnected) {
    auto socket = GameSocket::instance();
    socket->connect(Constants::IP, Constants::PORT);
    if (socketConnected)
        socket->socketConnected.addOnce([cb = std::move(socketConnected)](GameSocket&) { cb(); });
    if (isAutoLogin) {
        socket->socketConnected.addOnce([](GameSocket&) {
            login();
            dispatch(com::view::EventType::CONNNECT);
            removeMessage();
        });
    }
}

void ConnectMessage::sendLogin(int type, int sid, const std::string& account, const std::string& password,
                               bool showLoader) {
    data::c::CQOTALogin m;
    m.type = type;
    m.rand = static_cast<std::int32_t>(now());
    m.sid = sid;
    m.platform = Config::device;
    m.account = Config::isAccountPreName ? Config::device + account : account;
    m.password = password;
    m.signature = loginSignature(m.sid, m.rand, com::net::SettingsFile::active.signing_key, m.account);
    sendMessage(m, showLoader);
}

void ConnectMessage::login() {
    if (Constants::username.empty() || Constants::password.empty()) {
        addTips("userPwdNotNull");
        return;
    }
    com::utils::ShowLoader::add(getLangue("login"));
    sdk::DataEyeManger::instance()->login();
    const std::string password = isDeviceLogin ? devicePassword(Constants::username) : Constants::password;
    sendLogin(2, 1, Constants::username, password, false);
}

void ConnectMessage::sendRegisterHandler(const std::string& account, const std::string& password) {
    Constants::username = account;
    Constants::password = password;
    std::string sent = password;
    if (isDeviceLogin) {
        if (Constants::iOS) {
            sent = com::net::SettingsFile::active.ios_device_password;
            utils::LocalShareManager::getInstance()->save(utils::LocalShareManager::USER_PWD,
                                                          account + ":" + sent);
        } else {
            sent = devicePassword(account);
        }
    }
    sendLogin(1, Constants::SID, account, sent, true);
}

void ConnectMessage::sendCreateRole(int /*pos*/) {
    data::c::CGivehero m;
    m.id = START_HERO;
    sendMessage(m);
}

void ConnectMessage::ping() {
    auto socket = GameSocket::instance();
    if (!socket->connected()) return;
    isPingOk = false;
    socket->sendData(data::c::CPingSocket{});
    if (com::view::ViewRuntime::hasJuggler()) {
        com::view::ViewRuntime::juggler().delayCall(
            [] {
                if (!isPingOk) openMessage(builtIn("connect_again"));
            },
            PING_CHECK_SECONDS);
    }
}

void ConnectMessage::saveAccount() {
    if (isDeviceLogin) return;
    utils::LocalShareManager::getInstance()->save(utils::LocalShareManager::USER_PWD,
                                                  Constants::username + ":" + Constants::password);
}

void ConnectMessage::addListenerHandler() {
    on(&ConnectMessage::onLogin);
    on(&ConnectMessage::onMsgCode);
    on(&ConnectMessage::onGivehero);
    addHandler(std::to_string(data::s::SPingSocket::CMD), [] { isPingOk = true; });
    addHandler(com::view::EventType::CONNNECT, [] { isPingOk = true; });
}

void ConnectMessage::onLogin(data::s::SQOTALogin& m) {
    Constants::UID = m.id;
    managers::GameMgr::instance()->uid = m.id;
    switch (m.status.value) {
        case 10:
            saveAccount();
            if (hooks.updateServerStep) hooks.updateServerStep(1);
            if (m.progress == 1) sendCreateRole();
            break;
        case 11:
            if (isDeviceLogin)
                login();
            else
                addTips("userExist");
            break;
        case 20:
            saveAccount();
            if (hooks.updateServerStep) hooks.updateServerStep(m.progress - 1);
            if (m.progress == 1) sendCreateRole();
            if (com::scene::SceneMgr::instance()->isScene<scene::LoginScene>() && hooks.gotoGameLoading)
                hooks.gotoGameLoading();
            break;
        case 21:
            addTips("securityCodeNoAcount");
            break;
        case 22:
            addTips("pwdError");
            break;
        case 23:
            addTips("passwordNotNull");
            break;
        case 127:
            addTips("loginError");
            break;
        default:
            break;
    }
}

void ConnectMessage::onMsgCode(data::s::SMsgCode& m) {
    if (com::scene::SceneMgr::instance()->isScene<scene::BattleScene>()) return;
    const int code = m.code;
    if (hooks.showNoticeCode) {
        hooks.showNoticeCode(code);
        return;
    }
    const std::string key = noticeKey(code);
    if (key.empty()) return;
    std::string text = builtIn(key);
    if (text.empty() && com::langue::Langue::isInited()) text = com::langue::Langue::getLangue(key);
    if (text.empty()) text = key;
    openMessage(text);
    if (code == 1009 || code == 1010) com::utils::ShowLoader::remove();
}

void ConnectMessage::onGivehero(data::s::SGivehero& m) {
    if (m.code == 0) {
        if (hooks.gotoGameLoading) hooks.gotoGameLoading();
        com::dialog::DialogMgr::instance()->closeAllDialog();
        return;
    }
    warin({"创建角色:", m.toString()});
}

}  // namespace game::net::message
