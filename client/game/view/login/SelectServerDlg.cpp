/*
 * Leads the player from a server choice to an account dialog. show requests the server list; its
 * result fills the recent servers, selects a default and tries the automatic login. A button press
 * notes login or register in isLogin and starts the status check, and the GET_LOGIN result makes
 * connectFor open the connection and then the matching dialog. Both results arrive through
 * onListResult, told apart by the event's data.
 */
#include "client/game/view/login/SelectServerDlg.h"

#include <sstream>

#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/utils/RollTips.h"
#include "client/com/utils/ShowLoader.h"
#include "client/game/common/Config.h"
#include "client/game/common/Constants.h"
#include "client/game/dialog/MsgDialog.h"
#include "client/game/net/GameSocket.h"
#include "client/game/net/message/ConnectMessage.h"
#include "client/game/utils/DeviceType.h"
#include "client/game/utils/LocalShareManager.h"
#include "client/game/view/login/ShowServerListDlg.h"
#include "client/game/view/login/UserLoginDlg.h"
#include "client/game/view/login/UserRegisterDlg.h"
#include "client/sdk/AccountManager.h"
#include "client/sdk/HttpServerList.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TouchEvent.h"
#include "engine/text/TextField.h"

namespace game::view::login {

using common::Constants;
using sdk::HttpServerList;
using utils::LocalShareManager;

// Accepts three stored forms: a general array, whose non-numbers are skipped, an integer vector,
// and comma-separated text. Any other value gives an empty list.
std::vector<int> SelectServerDlg::storedIds() {
    std::vector<int> ids;
    const engine::Value v = LocalShareManager::getInstance()->get(LocalShareManager::SERVER);
    if (v.isArray()) {
        for (const auto& e : v.asArray().dense)
            if (e.isNumber()) ids.push_back(static_cast<int>(e.asDouble()));
    } else if (v.isVectorInt()) {
        for (auto i : v.asVectorInt().items) ids.push_back(i);
    } else if (v.isString()) {
        std::stringstream in(v.asString());
        std::string part;
        while (std::getline(in, part, ',')) {
            // stoi throws on a part without a leading number or out of range. Catching it per part
            // keeps the rest: "7,x,3" gives 7 and 3.
            try {
                ids.push_back(std::stoi(part));
            } catch (const std::exception&) {
            }
        }
    }
    return ids;
}

std::vector<SelectServerDlg::Server> SelectServerDlg::buildRecent(const std::vector<int>& ids) {
    std::vector<Server> out;
    for (int id : ids) {
        auto s = HttpServerList::findServer(id);
        // An id that the current server list no longer knows is dropped.
        if (!s) continue;
        bool seen = false;
        // Repeats are found by comparing pointers, which relies on findServer giving the same
        // object for the same id: 7, 3, 7 then yields two servers.
        for (const auto& o : out) seen = seen || o == s;
        if (!seen) out.push_back(s);
    }
    return out;
}

SelectServerDlg::Server SelectServerDlg::defaultServer() {
    if (HttpServerList::list_login && !HttpServerList::list_login->empty())
        return HttpServerList::list_login->front();
    const auto& list = HttpServerList::list_server;
    // Walks from the back, so the last acceptable entry wins: statuses 4, 2, 3 in list order
    // select the server with status 2.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->status != 3 && (*it)->status != 5) return *it;
    return nullptr;
}

void SelectServerDlg::pushRecent(const Server& server) {
    if (!server) return;
    if (!HttpServerList::list_login) HttpServerList::list_login.emplace();
    auto& list = *HttpServerList::list_login;
    // Erasing by sid before the insert moves a known server to the front: pushing 3 onto 7, 3, 5
    // gives 3, 7, 5, and pushing 9 after that gives 9, 3, 7. The argument must live outside this
    // list, as cur_server does, because erasing shifts the elements before it is read again.
    std::erase_if(list, [&](const Server& s) { return s->sid == server->sid; });
    list.insert(list.begin(), server);
    if (list.size() > static_cast<std::size_t>(MAX_RECENT)) list.resize(MAX_RECENT);
}

void SelectServerDlg::init() {
    txt_des->setText(getLangue("Currently_Logged_Region"));
    text_change->setText(getLangue("Game_Replace_onstituency"));
    login_Scale9Button->setText(getLangue("userLogin"));
    registered_Scale9Button->setText(getLangue(utils::DeviceType::isIOS() ? "fastLogin" : "userRegist"));
}

void SelectServerDlg::addListenerHandler() {
    Dialog::addListenerHandler();
    addContextListener(HttpServerList::GET_SERVER_LIST_OK, delegate(&SelectServerDlg::onListResult));
    addContextListener(HttpServerList::GET_SERVER_LIST_FAIL, delegate(&SelectServerDlg::onListFail));
    addContextListener(SELECTED_SERVER, delegate(&SelectServerDlg::onSelected));
    addContextListener(AUTO_LOGIN, delegate(&SelectServerDlg::onAutoLogin));
    addViewListener(login_Scale9Button, "triggered", delegate(&SelectServerDlg::onLoginTriggered));
    addViewListener(registered_Scale9Button, "triggered", delegate(&SelectServerDlg::onRegisterTriggered));
    addViewListener(BgServer, engine::Event::TOUCH, delegate(&SelectServerDlg::onServerTouch));
}

void SelectServerDlg::show() {
    // Falls back to the standard width while no positive virtual width is set. The panel is then
    // centred across and sits on the bottom edge.
    const float w =
        static_cast<float>(Constants::virtualWidth > 0 ? Constants::virtualWidth : Constants::standardWidth);
    setPosition((w - WIDTH) / 2, static_cast<float>(Constants::standardHeight) - HEIGHT);
    HttpServerList::getInstance()->getServerList();
}

void SelectServerDlg::onListResult(engine::Event& e) {
    // The pointer form of any_cast gives null for another payload type instead of throwing, so
    // such an event is ignored.
    const auto* type = std::any_cast<std::string>(&e.data());
    if (!type) return;
    if (*type == HttpServerList::GET_LIST) {
        com::utils::ShowLoader::remove();
        // Stored ids are read only while no recent list exists, so a later refresh keeps what
        // pushRecent put there. This must come before defaultServer, which prefers the first
        // recent server.
        if (!HttpServerList::list_login) HttpServerList::list_login = buildRecent(storedIds());
        selectServer(defaultServer());
        // When the notice is shown, its callback starts the automatic login, so the delayed
        // attempt below must not run as well.
        if (tellDamage()) return;
        delayCall([this] { autoLogin(); }, 0.1);
    } else if (*type == HttpServerList::GET_LOGIN) {
        connectFor(isLogin);
    }
}

void SelectServerDlg::onListFail(engine::Event&) {}

bool SelectServerDlg::tellDamage() {
    if (damageTold || !LocalShareManager::getInstance()->damage()) return false;
    damageTold = true;
    // The automatic login waits until the player has read the notice.
    std::weak_ptr<SelectServerDlg> weak = std::static_pointer_cast<SelectServerDlg>(shared_from_this());
    // The weak pointer keeps the open notice from prolonging this dialog's life, and a dialog
    // disposed in the meantime starts no login.
    dialog::MsgDialog::showText(LocalShareManager::DAMAGE_NOTICE, [weak](const std::any&) {
        if (auto self = weak.lock(); self && !self->isDisposed()) self->autoLogin();
    });
    return true;
}

void SelectServerDlg::onSelected(engine::Event& e) {
    if (const auto* s = std::any_cast<Server>(&e.data())) selectServer(*s);
}

void SelectServerDlg::onAutoLogin(engine::Event&) {
    autoLogin();
}

void SelectServerDlg::selectServer(const Server& server) {
    // defaultServer can return null; the earlier selection and the address in Constants then stay
    // as they are.
    if (!server) return;
    cur_server = server;
    Constants::IP = server->ip;
    Constants::PORT = server->port;
    Constants::SERVER_NAME = server->name;
    Constants::SID = server->sid;
    txt_servername->setText(server->name);
    tag_new->setVisible(server->status == 4);
    tag_hot->setVisible(server->status == 2);
    if (!server->des.empty()) {
        // The description is first tried as a language key and shown as it stands when that gives
        // no text.
        const std::string t = getLangue(server->des);
        com::utils::RollTips::add(t.empty() ? server->des : t);
    }
}

void SelectServerDlg::autoLogin() {
    // isInit is static, so one successful start blocks further attempts even from a new dialog.
    // The early returns here and for missing credentials leave it false, so a later AUTO_LOGIN
    // event can try again.
    if (isInit || !common::Config::isAutoLogin || !cur_server) return;
    if (utils::DeviceType::isIOS()) {
        isInit = true;
        onRegisterButton();
        return;
    }
    const engine::Value saved = LocalShareManager::getInstance()->get(LocalShareManager::USER_PWD);
    if (!saved.isString() || saved.asString().empty()) return;
    isInit = true;
    UserLoginDlg::isAutoLogin = true;
    onLoginButton();
}

void SelectServerDlg::onLoginTriggered(engine::Event&) {
    onLoginButton();
}

void SelectServerDlg::onRegisterTriggered(engine::Event&) {
    onRegisterButton();
}

void SelectServerDlg::onLoginButton() {
    // Kept until the GET_LOGIN result, where onListResult passes it to connectFor.
    isLogin = true;
    validate();
}

void SelectServerDlg::onRegisterButton() {
    isLogin = false;
    validate();
}

void SelectServerDlg::validate() {
    if (!cur_server) {
        addTips("select_server");
        return;
    }
    // The loader stays up through the status check and the connecting; the callback in connectFor
    // takes it down.
    com::utils::ShowLoader::add(getLangue("login"));
    HttpServerList::getInstance()->checkLoginStatus();
}

void SelectServerDlg::onServerTouch(engine::Event& e) {
    auto* te = dynamic_cast<engine::TouchEvent*>(&e);
    // Reacts only to the start of a touch, so the move and end of the same tap do not open the
    // list again.
    if (!te || !te->getTouch(BgServer.get(), engine::TouchPhase::Began)) return;
    com::dialog::DialogMgr::instance()->open<ShowServerListDlg>();
}

void SelectServerDlg::connectFor(bool login) {
    pushRecent(cur_server);
    auto socket = net::GameSocket::instance();
    // A connection left from an earlier attempt may belong to another server, so it is closed
    // before connecting anew.
    if (socket->connected()) socket->close(true);
    // Clears a mark that an earlier platformLogin may have left.
    if (login) net::message::ConnectMessage::isDeviceLogin = false;
    // Captures only the flag, and platformLogin is static, so the callback does not need this
    // dialog to be alive still.
    net::message::ConnectMessage::connect([login] {
        com::utils::ShowLoader::remove();
        if (!login && utils::DeviceType::isIOS()) {
            platformLogin();
            return;
        }
        auto mgr = com::dialog::DialogMgr::instance();
        if (login)
            mgr->open<UserLoginDlg>({}, {}, {}, com::dialog::Dialog::OPEN_MODE_TRANSLUCENCE, 0, 0);
        else
            mgr->open<UserRegisterDlg>({}, {}, {}, com::dialog::Dialog::OPEN_MODE_TRANSLUCENCE, 0, 0);
    });
}

void SelectServerDlg::platformLogin() {
    using net::message::ConnectMessage;
    sdk::AccountManager::login(
        [] {
            ConnectMessage::isDeviceLogin = true;
            std::string account = sdk::AccountManager::accountId();
            // Only the first colon is removed: "a:12:3" becomes "a12:3".
            if (const auto colon = account.find(':'); colon != std::string::npos) account.erase(colon, 1);
            ConnectMessage::sendRegisterHandler(account, account);
        },
        [] {
            const engine::Value saved = LocalShareManager::getInstance()->get(LocalShareManager::USER_PWD);
            const std::string text = saved.isString() ? saved.asString() : std::string();
            // Saved credentials are reused here only if they contain the device text; other
            // accounts fall through to the registration dialog.
            if (!text.empty() && text.find(common::Config::device) != std::string::npos) {
                const auto colon = text.find(':');
                ConnectMessage::isDeviceLogin = true;
                // Splits at the first colon: "ab:cd:e" gives "ab" and "cd:e". Without a colon,
                // substr with npos takes the whole text and the second part is empty.
                ConnectMessage::sendRegisterHandler(text.substr(0, colon), colon == std::string::npos
                                                                               ? std::string()
                                                                               : text.substr(colon + 1));
                return;
            }
            com::utils::ShowLoader::remove();
            if (common::Constants::ANDROID) return;
            ConnectMessage::isDeviceLogin = false;
            com::dialog::DialogMgr::instance()->open<UserRegisterDlg>({}, {}, {}, OPEN_MODE_TRANSLUCENCE, 0,
                                                                      0);
        });
}

}  // namespace game::view::login
