#include "client/sdk/DAndroidHttpServer.h"

#include <chrono>

#include "client/com/singleton/Singleton.h"
#include "client/com/utils/RollTips.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/utils/LoaderManger.h"
#include "client/game/utils/LocalShareManager.h"
#include "engine/codec/Json.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"

namespace sdk {
namespace {

double nowMs() {
    if (DAndroidHttpServer::now) return DAndroidHttpServer::now();
    return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count());
}

}  // namespace

std::shared_ptr<DAndroidHttpServer> DAndroidHttpServer::getInstance() {
    return com::singleton::Singleton::getInstance<DAndroidHttpServer>();
}

void DAndroidHttpServer::getSession() {
    using game::utils::LocalShareManager;
    const engine::Value stored = LocalShareManager::getInstance()->get(LocalShareManager::SESSION);
    if (stored.isObject() && stored["session_id"].isString() && stored["time"].isNumber() &&
        nowMs() - stored["time"].asDouble() < kSessionLifeMs) {
        sessionId_ = stored["session_id"].asString();
        return;
    }
    requests_ = 0;
    request();
}

void DAndroidHttpServer::request() {
    auto http = game::utils::LoaderManger::http();
    if (!http || baseUrl.empty()) {
        engine::log::warn("account service: no HTTP client or address; no session");
        return;
    }
    ++requests_;
    std::weak_ptr<DAndroidHttpServer> weak = weak_from_this();
    http->get(baseUrl + "get_session_id.php", {}, [weak](const engine::HttpResponse& r) {
        if (auto self = weak.lock())
            self->onReply(r.text(), r.ok(), r.error.empty() ? "status " + std::to_string(r.status) : r.error);
    });
}

void DAndroidHttpServer::onReply(const std::string& text, bool transferOk, const std::string& why) {
    std::string error = transferOk ? std::string() : why;
    if (error.empty()) {
        try {
            const auto j = engine::Json::parse(text, "session reply");
            if (j.is_object() && j.contains("session_id") && j["session_id"].is_string() &&
                !j["session_id"].get<std::string>().empty()) {
                sessionId_ = j["session_id"].get<std::string>();
                auto record = engine::Value::object();
                record["session_id"] = sessionId_;
                record["time"] = nowMs();
                using game::utils::LocalShareManager;
                LocalShareManager::getInstance()->save(LocalShareManager::SESSION, record);
                return;
            }
            error = j.is_object() && j.contains("error") && j["error"].is_string()
                        ? j["error"].get<std::string>()
                        : "no session in the reply";
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    engine::log::warn("account service: " + error);
    if (requests_ < kMaxRequests) {
        request();
        return;
    }
    if (com::view::ViewRuntime::hasJuggler())
        com::utils::RollTips::add(error);
    else
        engine::log::error("account service: no session: " + error);
}

}  // namespace sdk
