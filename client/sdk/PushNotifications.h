#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sdk {

// Subscribes to remote push notifications and registers each delivered token (at most twice a run)
// with the push service, together with the selected server and the account.
class PushNotifications : public std::enable_shared_from_this<PushNotifications> {
public:
    static constexpr int MAX_SENDS = 2;
    // The push service's address; the entry class sets it.
    inline static std::string PushAddress;
    inline static std::string packId = "com.korvaa.lufien.google";
    // The platform's subscription (styles); it answers with a token event (onToken). Unset: no token.
    inline static std::function<void(const std::vector<std::string>& styles)> subscribe;

    static std::shared_ptr<PushNotifications> getInstance();

    void start();
    // A token the platform delivered.
    void onToken(const std::string& token);

    int send_count = 0;
    std::vector<std::string> styles;

private:
    void send(const std::string& token);
};

}  // namespace sdk
