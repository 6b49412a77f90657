/*
 * Hands the notification styles to the platform and reports the token it answers with to the push
 * service. Control runs from start through the subscribe hook to onToken and then send, which
 * repeats itself from its own reply handler.
 */
#include "client/sdk/PushNotifications.h"

#include "client/com/singleton/Singleton.h"
#include "client/game/common/Constants.h"
#include "client/sdk/HttpClient.h"

namespace sdk {

std::shared_ptr<PushNotifications> PushNotifications::getInstance() {
    return com::singleton::Singleton::getInstance<PushNotifications>();
}

void PushNotifications::start() {
    for (const char* s : {"alert", "badge", "sound"}) styles.emplace_back(s);
    if (subscribe) subscribe(styles);
}

void PushNotifications::onToken(const std::string& token) {
    send(token);
}

void PushNotifications::send(const std::string& token) {
    if (send_count >= MAX_SENDS || PushAddress.empty()) return;
    ++send_count;
    using game::common::Constants;
    const std::string rid = Constants::username.empty() ? "null" : Constants::username;
    std::weak_ptr<PushNotifications> weak = weak_from_this();
    HttpClient::send(
        PushAddress,
        {{"pid", token}, {"sid", std::to_string(Constants::SID)}, {"rid", rid}, {"packid", packId}}, {},
        [weak, token](const std::optional<std::string>&) {
            // Any reply triggers another send until the counter stops it: the first send makes it
            // 1, its reply makes it 2, and the next reply returns at the check.
            if (auto self = weak.lock()) self->send(token);
        });
}

}  // namespace sdk
