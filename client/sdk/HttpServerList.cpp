/*
 * Fetches the server list and sends the login check for the current server, then reports through
 * events on the view dispatcher. getServerList() and checkLoginStatus() each call start(), which
 * makes the object the open one and arms the time-out, and then send their request. Whatever
 * settles the request calls end(), and the handlers ignore what arrives after that. The open_
 * pointer is shared by all instances: getInstance() returns that object while a request runs and a
 * new one otherwise.
 */
#include "client/sdk/HttpServerList.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "client/com/langue/Langue.h"
#include "client/com/utils/RollTips.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Config.h"
#include "client/game/common/Constants.h"
#include "client/game/utils/DeviceType.h"
#include "client/sdk/AccountManager.h"
#include "client/sdk/HttpClient.h"
#include "client/sdk/ServerReplies.h"
#include "engine/anim/Juggler.h"
#include "engine/core/Log.h"

namespace sdk {
namespace {

std::string text(const std::string& key) {
    return com::langue::Langue::isInited() ? com::langue::Langue::getLangue(key) : std::string();
}

void tip(const std::string& key) {
    if (!com::view::ViewRuntime::hasJuggler()) return;
    const std::string t = text(key);
    // Without a text the key itself is shown, so a message from the service can be passed in as
    // well, as the "close" reply does.
    com::utils::RollTips::add(t.empty() ? key : t);
}

void removeLoader() {
    if (com::view::ViewRuntime::hasJuggler()) com::utils::ShowLoader::remove();
}

void showMessage(const std::string& message, std::function<void()> onOk) {
    if (HttpServerList::hooks.showMessage)
        HttpServerList::hooks.showMessage(message, std::move(onOk));
    else
        AccountManager::showAlert(message, std::move(onOk));
}

}  // namespace

std::shared_ptr<HttpServerList> HttpServerList::getInstance() {
    if (open_) return open_;
    return std::make_shared<HttpServerList>();
}

HttpServerList::Server HttpServerList::findServer(int sid) {
    // With duplicate ids the last entry wins; an unknown id gives an empty Server.
    Server found;
    for (const auto& s : list_server)
        if (s->sid == sid) found = s;
    return found;
}

std::vector<HttpServerList::Server> HttpServerList::parseServerList(const std::string& reply) {
    return ServerReplies::parseServerList(reply);
}

double HttpServerList::now() const {
    if (hooks.now) return hooks.now();
    // Only the span since curr_time matters here, and a steady clock keeps it right when the
    // system time is changed.
    return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

void HttpServerList::start(const std::string& type, double timeoutSeconds) {
    // The callbacks hold weak pointers, so open_ keeps the object alive while it waits, even when
    // the caller drops it at once. The object must already belong to a shared_ptr, or
    // shared_from_this() throws.
    open_ = shared_from_this();
    type_ = type;
    curr_time = now();
    // A timer left from an earlier start() would otherwise end the new request too soon.
    if (delayCall) delayCall->cancel();
    delayCall.reset();
    if (com::view::ViewRuntime::hasJuggler()) {
        std::weak_ptr<HttpServerList> weak = weak_from_this();
        delayCall = com::view::ViewRuntime::juggler().delayCall(
            [weak] {
                if (auto self = weak.lock()) self->onTimeout();
            },
            timeoutSeconds);
    }
}

void HttpServerList::end() {
    if (delayCall) delayCall->cancel();
    delayCall.reset();
    // An object that has been replaced as the open one must not close the newer request.
    if (open_.get() == this) open_.reset();
}

void HttpServerList::getServerList() {
    if (com::view::ViewRuntime::hasJuggler()) com::utils::ShowLoader::add(text("connect"));
    // Comes before send(), because without an HTTP client onError() runs inside send() and ignores
    // the failure unless the object is open.
    start(GET_LIST, LIST_TIMEOUT);
    std::weak_ptr<HttpServerList> weak = weak_from_this();
    HttpClient::send(
        ServerListAddress, {{"v", appVersion}, {"p", game::common::Config::device}},
        [weak](const std::string& reply) {
            if (auto self = weak.lock()) self->onListReply(reply);
        },
        [weak](const std::optional<std::string>& data) {
            if (auto self = weak.lock()) self->onError(data);
        });
}

void HttpServerList::checkLoginStatus() {
    start(GET_LOGIN, CHECK_TIMEOUT);
    std::weak_ptr<HttpServerList> weak = weak_from_this();
    HttpClient::send(
        VervionCheckAddress,
        {{"v", appVersion},
         {"p", game::common::Config::device},
         {"s", std::to_string(game::common::Constants::SID)}},
        [weak](const std::string& reply) {
            if (auto self = weak.lock()) self->onCheckReply(reply);
        },
        [weak](const std::optional<std::string>& data) {
            if (auto self = weak.lock()) self->onError(data);
        });
}

void HttpServerList::onListReply(const std::string& reply) {
    // The type test drops a list reply that arrives after the same object has moved on to a login
    // check.
    if (!isOpen() || type_ != GET_LIST) return;
    list_server = parseServerList(reply);
    // Ends before the dispatch, so that a listener which starts another request does not have its
    // time-out cancelled here.
    end();
    com::view::ViewDispatcher::dispatch(GET_SERVER_LIST_OK, std::string(GET_LIST));
}

void HttpServerList::onCheckReply(const std::string& reply) {
    if (!isOpen() || type_ != GET_LOGIN) return;
    const auto parsed = ServerReplies::parseCheckReply(reply);
    const std::string& head = parsed.head;
    const std::string second = parsed.second;
    using game::common::Config;
    // With checkUpdate off, "update_game" passes like "ok"; with it on, it reaches the last
    // branch.
    if (head == "ok" || (head == "update_game" && !Config::checkUpdate)) {
        end();
        com::view::ViewDispatcher::dispatch(GET_SERVER_LIST_OK, std::string(GET_LOGIN));
    } else if (head == "error") {
        end();
        removeLoader();
        // end() has released open_, so OK loads the list through a new object, unless another
        // request has opened meanwhile.
        showMessage(second, [] {
            list_login.reset();
            getInstance()->getServerList();
        });
    } else if (head == "close") {
        // fail() tips "connect_out" and sends the failure event; the service's reason follows as a
        // second tip.
        fail();
        tip(second);
    } else if (head == "update_game") {
        end();
        removeLoader();
        const std::string& d = Config::device;
        const bool google = Config::isGoogle();
        // These platforms ask the player first and act on OK, where the hook is looked up at that
        // moment. On others updateGame gets the value at once, without a question.
        if (google || d == Config::windows || game::utils::DeviceType::isIOS()) {
            showMessage(text("GAME_UPDATE"), [google, second] {
                if (google)
                    com::view::ViewDispatcher::dispatch(UPDATE_PACKAGE, second);
                else if (hooks.openUrl)
                    hooks.openUrl(second);
                else
                    engine::log::info("update page: " + second);
            });
        } else if (hooks.updateGame) {
            hooks.updateGame(second);
        } else {
            engine::log::info("package update: " + second);
        }
    }
    // any other reply: the time-out decides
}

void HttpServerList::onError(const std::optional<std::string>& data) {
    if (!isOpen()) return;
    // Without reply data the request fails at once. With data it fails only from EARLY_ERROR_MS
    // after the start; an earlier error is left to the time-out.
    if (!data || now() - curr_time >= EARLY_ERROR_MS) fail();
}

void HttpServerList::onTimeout() {
    if (!isOpen()) return;
    fail();
}

void HttpServerList::fail() {
    // Copied before end(), so the event names the request that failed whatever happens to type_
    // afterwards.
    const std::string type = type_;
    end();
    removeLoader();
    tip("connect_out");
    com::view::ViewDispatcher::dispatch(GET_SERVER_LIST_FAIL, type);
}

}  // namespace sdk
