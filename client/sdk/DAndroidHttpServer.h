#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace sdk {

// Client of the account web service. This edition only asks it for a session, kept in the local store
// under "a_qoz" and reused while younger than five hours.
class DAndroidHttpServer : public std::enable_shared_from_this<DAndroidHttpServer> {
public:
    static constexpr double kSessionLifeMs = 5.0 * 3600 * 1000;
    static constexpr int kMaxRequests = 3;

    static std::shared_ptr<DAndroidHttpServer> getInstance();
    // Base address of the service ("…/account/").
    inline static std::string baseUrl;
    // Milliseconds since the Unix epoch (tests replace it).
    inline static std::function<double()> now;

    // Takes a stored session younger than five hours, else asks the service; never waits.
    void getSession();
    const std::string& sessionId() const { return sessionId_; }
    int requests() const { return requests_; }

private:
    void request();
    void onReply(const std::string& text, bool transferOk, const std::string& why);

    std::string sessionId_;
    int requests_ = 0;
};

}  // namespace sdk
