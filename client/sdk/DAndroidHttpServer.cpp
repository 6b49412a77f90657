/*
 * Talks to the account web service: it obtains a session id and sends the registration, login and
 * payment requests that carry it. getSession() fills session_id from the local store or through
 * request(), whose reply comes back to onReply(). The other requests go through call(), which
 * hands the error and url fields of the JSON reply to its caller. Session, register and login
 * attempts each have their own counter, compared with CONNECT_MAX. A session has to be obtained
 * before the others run, since they send session_id as it stands, even when empty.
 */
#include "client/sdk/DAndroidHttpServer.h"

#include <chrono>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/singleton/Singleton.h"
#include "client/com/utils/RollTips.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Constants.h"
#include "client/game/data/DiamondShopData.h"
#include "client/game/utils/LoaderManger.h"
#include "client/game/utils/LocalShareManager.h"
#include "client/sdk/AccountManager.h"
#include "client/sdk/HttpClient.h"
#include "engine/codec/Json.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"

namespace sdk {
namespace {

double nowMs() {
    // Wall-clock time is needed because the value is saved with the session and compared in a
    // later run, where a steady clock may have started anew.
    if (DAndroidHttpServer::now) return DAndroidHttpServer::now();
    return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count());
}

}  // namespace

// The object has to be owned by a shared_ptr: weak_from_this() would otherwise give empty pointers
// and the replies would be dropped.
std::shared_ptr<DAndroidHttpServer> DAndroidHttpServer::getInstance() {
    return com::singleton::Singleton::getInstance<DAndroidHttpServer>();
}

void DAndroidHttpServer::getSession() {
    using game::utils::LocalShareManager;
    const engine::Value stored = LocalShareManager::getInstance()->get(LocalShareManager::SESSION);
    // The types are checked before use, so a missing or malformed record leads to a new request.
    // The limit is 5 * 3600 * 1000 = 18,000,000 ms: at an age of 17,999,999 ms the record is still
    // taken, at 18,000,000 ms it is not.
    if (stored.isObject() && stored["session_id"].isString() && stored["time"].isNumber() &&
        nowMs() - stored["time"].asDouble() < kSessionLifeMs) {
        session_id = stored["session_id"].asString();
        return;
    }
    request();
}

void DAndroidHttpServer::request() {
    auto http = game::utils::LoaderManger::http();
    if (!http || server_url.empty()) {
        engine::log::warn("account service: no HTTP client or address; no session");
        return;
    }
    // Counted only when a request can go out, so a call without a client or an address uses up no
    // attempt.
    ++session_count;
    // The session's age counts from its request.
    const double asked = nowMs();
    std::weak_ptr<DAndroidHttpServer> weak = weak_from_this();
    // The reply may come after the object is gone, hence the weak pointer. A failure without an
    // error text from the engine is named by its status, for example "status 503".
    http->get(server_url + "get_session_id.php", {}, [weak, asked](const engine::HttpResponse& r) {
        if (auto self = weak.lock())
            self->onReply(r.text(), r.ok(), r.error.empty() ? "status " + std::to_string(r.status) : r.error,
                          asked);
    });
}

// Failed transfers and errors named by the service share the retry path at the end. A reply that
// is not JSON, or that has neither field, is logged and not repeated.
void DAndroidHttpServer::onReply(const std::string& text, bool transferOk, const std::string& why,
                                 double asked) {
    std::string error = transferOk ? std::string() : why;
    if (error.empty()) {
        nlohmann::json j;
        try {
            j = engine::Json::parse(text, "session reply");
        } catch (const std::exception& e) {
            // Not JSON: the handling stops here, and the parser's words stay in the log.
            engine::log::warn(std::string("account service: ") + e.what());
            return;
        }
        // Gives an empty string for a missing field, a field of another type or a reply that is
        // not an object, so a numeric session_id counts as none.
        auto field = [&](const char* k) {
            return j.is_object() && j.contains(k) && j[k].is_string() ? j[k].get<std::string>()
                                                                      : std::string();
        };
        if (auto id = field("session_id"); !id.empty()) {
            session_id = id;
            auto record = engine::Value::object();
            record["session_id"] = session_id;
            record["time"] = asked;
            using game::utils::LocalShareManager;
            LocalShareManager::getInstance()->save(LocalShareManager::SESSION, record);
            return;
        }
        error = field("error");
        if (error.empty()) {
            engine::log::warn("account service: a session reply with neither a session nor an error");
            return;
        }
    }
    engine::log::warn("account service: " + error);
    // request() raised the counter before this test. Starting from zero, failures at counts 1, 2
    // and 3 each send another request and the failure at 4 ends the chain: four requests in all.
    if (session_count <= CONNECT_MAX) {
        request();
        return;
    }
    // An error reply is shown; a request that failed at the HTTP level ends in silence.
    if (transferOk && com::view::ViewRuntime::hasJuggler())
        com::utils::RollTips::add(error);
    else
        engine::log::error("account service: no session: " + error);
}

// onReply runs only for a reply that parses as JSON. After a failed transfer or any other text the
// indicator is removed and the caller hears nothing.
void DAndroidHttpServer::call(const std::string& file, const Params& params,
                              std::function<void(const std::string& error, const std::string& url)> onReply,
                              const std::string& method) {
    // Has to come before send(): without an HTTP client the failure function runs inside send()
    // and would remove an indicator not yet added.
    addLoader();
    HttpClient::send(
        server_url + file, params,
        [onReply = std::move(onReply)](const std::string& text) {
            removeLoader();
            nlohmann::json j;
            try {
                j = engine::Json::parse(text, "account service reply");
            } catch (const std::exception& e) {
                engine::log::warn(std::string("account service: ") + e.what());
                return;
            }
            auto field = [&](const char* k) {
                return j.is_object() && j.contains(k) && j[k].is_string() ? j[k].get<std::string>()
                                                                          : std::string();
            };
            // An absent error field arrives as an empty string, which the callers take as success.
            onReply(field("error"), field("url"));
        },
        [](const std::optional<std::string>& data) { removeLoader(data); }, method);
}

void DAndroidHttpServer::addLoader() {
    if (com::view::ViewRuntime::hasJuggler()) com::utils::ShowLoader::add();
}

void DAndroidHttpServer::removeLoader(const std::optional<std::string>& data) {
    // The same test as in addLoader(), so adding and removing stay paired.
    if (!com::view::ViewRuntime::hasJuggler()) return;
    if (data) com::utils::RollTips::addLangue("connect_out");
    com::utils::ShowLoader::remove();
}

void DAndroidHttpServer::registerAccount(const std::string& email, const std::string& pwd,
                                         std::function<void()> onReturnHandler) {
    account(true, email, pwd, std::move(onReturnHandler));
}

void DAndroidHttpServer::login(const std::string& email, const std::string& pwd,
                               std::function<void()> onReturnHandler) {
    account(false, email, pwd, std::move(onReturnHandler));
}

// Makes one attempt and calls itself again from the reply handler. The errors it tests are those
// in the service's JSON; a failed transfer ends in call(), with no repeat and without running the
// handler.
void DAndroidHttpServer::account(bool isRegister, const std::string& email, const std::string& pwd,
                                 std::function<void()> onReturnHandler) {
    // A reference, so the increment reaches the member. Starting from zero, an error that keeps
    // coming back gives four attempts, since counts 1 to 3 each allow one more.
    int& counter = isRegister ? register_count : login_count;
    ++counter;
    std::weak_ptr<DAndroidHttpServer> weak = weak_from_this();
    call(isRegister ? "reg.php" : "login.php",
         {{"session_id", session_id}, {"email", email}, {"password", pwd}},
         [weak, isRegister, email, pwd, handler = std::move(onReturnHandler)](const std::string& error,
                                                                              const std::string&) {
             auto self = weak.lock();
             if (!self) return;
             const int count = isRegister ? self->register_count : self->login_count;
             if (error.empty()) {
                 // The login after a registration uses its own counter. It gets no handler, so the
                 // caller's handler runs once, on the next line, without waiting for the login's
                 // reply.
                 if (isRegister) self->login(email, pwd, nullptr);
                 if (handler) handler();
             } else if (error == "Could not connect to host" && count <= CONNECT_MAX) {
                 self->account(isRegister, email, pwd, handler);
             } else if (error.find("Session expired") != std::string::npos && count <= CONNECT_MAX) {
                 using game::utils::LocalShareManager;
                 // getSession() would take the stored record back while it is young enough, so the
                 // record goes first. The zeroed counter then gives the session request its full
                 // four attempts.
                 LocalShareManager::getInstance()->clear(LocalShareManager::SESSION);
                 self->session_count = 0;
                 self->getSession();
                 self->account(isRegister, email, pwd, handler);
             } else if (com::view::ViewRuntime::hasJuggler()) {
                 com::utils::RollTips::add(error);
             }
         });
}

// The credentials are read from Constants, not from an earlier login() call, so they have to be
// set there before a payment.
void DAndroidHttpServer::pay(const std::string& file, const std::string& productId, bool opensPage) {
    using game::common::Constants;
    call(file,
         {{"session_id", session_id},
          {"email", Constants::username},
          {"password", Constants::password},
          {"order_id", AccountManager::createTag(productId)}},
         [opensPage](const std::string& error, const std::string& url) {
             if (!error.empty()) {
                 if (com::view::ViewRuntime::hasJuggler()) com::utils::RollTips::add(error);
                 return;
             }
             // The address travels as a std::string, the type that the "5" listener in
             // DGoogleENDevice looks for. With opensPage false, a successful reply ends here
             // without a notice.
             if (opensPage) com::view::ViewDispatcher::dispatch("5", url);
         });
}

void DAndroidHttpServer::pay_qoz(const game::data::DiamondShopData& diamond) {
    pay("pay_qoz_point.php", std::to_string(diamond.shopid), false);
}

void DAndroidHttpServer::pay_MyCard(const game::data::DiamondShopData& diamond) {
    pay("pay_mycard_payment.php", std::to_string(diamond.shopid), true);
}

void DAndroidHttpServer::pay_paypal(const game::data::DiamondShopData& diamond) {
    pay("pay_banktransfer.php", std::to_string(diamond.shopid), true);
}

void DAndroidHttpServer::pay_MyCard1(const std::string& cardId, const std::string& cardPwd) {
    using game::common::Constants;
    call(
        "pay_mycard_ingame.php",
        {{"session_id", session_id},
         {"email", Constants::username},
         {"cardno", cardId},
         {"cardpwd", cardPwd},
         {"password", Constants::password},
         {"order_id", AccountManager::createTag("0")}},
        [](const std::string& error, const std::string&) {
            if (!com::view::ViewRuntime::hasJuggler()) return;
            if (!error.empty()) {
                com::utils::RollTips::add(error);
                return;
            }
            // The dialog is closed only on success; after an error it is left as it is, so the
            // player can correct the entry.
            com::dialog::DialogMgr::instance()->deleteDlg(
                com::dialog::DialogMgr::classByName("MyCardPayView"));
            com::utils::RollTips::addLangue("buySuccess");
        },
        "post");
}

}  // namespace sdk
