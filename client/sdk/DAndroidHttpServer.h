#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game::data {
class DiamondShopData;
}

namespace sdk {

// Client of the account web service. This edition only asks it for a session, kept in the local store
// under "a_qoz" and reused while younger than five hours.
class DAndroidHttpServer : public std::enable_shared_from_this<DAndroidHttpServer> {
public:
    static constexpr double kSessionLifeMs = 5.0 * 3600 * 1000;

    static std::shared_ptr<DAndroidHttpServer> getInstance();
    // Base address of the service (the setting account_base); its path ends in "7lorlor/".
    inline static std::string server_url;
    // Milliseconds since the Unix epoch (tests replace it).
    inline static std::function<double()> now;

    // Takes a stored session younger than five hours, else asks the service; never waits.
    void getSession();
    // The current session id, or empty.
    std::string session_id;
    // Session requests sent since the last reset (a "Session expired" reply resets it).
    int session_count = 0;

    // Account registration ("register" in the service's terms) and login with an e-mail address; the
    // handler runs on success. Each repeats on "Could not connect to host" and, after a new session, on
    // "Session expired", while its counter is at most CONNECT_MAX.
    static constexpr int CONNECT_MAX = 3;
    void registerAccount(const std::string& email, const std::string& pwd,
                         std::function<void()> onReturnHandler);
    void login(const std::string& email, const std::string& pwd, std::function<void()> onReturnHandler);
    // Payments outside the store (not reached in this edition); one request each, no retries.
    void pay_qoz(const game::data::DiamondShopData& diamond);
    void pay_MyCard(const game::data::DiamondShopData& diamond);
    void pay_paypal(const game::data::DiamondShopData& diamond);
    void pay_MyCard1(const std::string& cardId, const std::string& cardPwd);
    int register_count = 0;
    int login_count = 0;

    // The busy indicator without text; removeLoader first tips "connect_out" when given reply data.
    static void addLoader();
    static void removeLoader(const std::optional<std::string>& data = std::nullopt);

private:
    using Params = std::vector<std::pair<std::string, std::string>>;
    void request();
    // `asked`: when the request went out (milliseconds since the epoch).
    void onReply(const std::string& text, bool transferOk, const std::string& why, double asked);
    void account(bool isRegister, const std::string& email, const std::string& pwd,
                 std::function<void()> onReturnHandler);
    // One request with the busy indicator: the JSON reply (none when it is not JSON) or a failure.
    // `method` "post" sends the fields in the body (secrets such as card numbers stay out of addresses).
    void call(const std::string& file, const Params& params,
              std::function<void(const std::string& error, const std::string& url)> onReply,
              const std::string& method = "get");
    void pay(const std::string& file, const std::string& productId, bool opensPage);
};

}  // namespace sdk
