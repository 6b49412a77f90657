#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "client/com/singleton/AccountState.h"
#include "client/game/net/message/Message.h"

namespace game::net::data::s {
struct SQOTALogin;
struct SMsgCode;
struct SGivehero;
struct SPingSocket;
}  // namespace game::net::data::s

namespace game::net::message {

// The account side of the connection: connect (with automatic login), login and registration with
// the signed login request, role creation, ping and the server's system codes.
class ConnectMessage : public Message {
public:
    static constexpr std::int32_t START_HERO = 30005;
    static constexpr double PING_CHECK_SECONDS = 5;

    inline static bool isAutoLogin = false;
    inline static const com::singleton::AccountState isAutoLogin_account{"ConnectMessage.isAutoLogin",
                                                                         isAutoLogin};
    inline static bool isDeviceLogin = false;
    inline static const com::singleton::AccountState isDeviceLogin_account{"ConnectMessage.isDeviceLogin",
                                                                           isDeviceLogin};
    inline static bool isPingOk = true;

    // Steps of later parts of the client; unset hooks do nothing (or answer false).
    struct Hooks {
        std::function<void()> gotoGameLoading;         // the game loading scene
        std::function<void(int)> updateServerStep;     // the guide's server step
        std::function<void(int code)> showNoticeCode;  // the notice-code dialog; a stand-in before it
        std::function<void()> logout;
        std::function<std::int64_t()> unixTime;  // whole seconds; the system clock when unset
    };
    inline static Hooks hooks;

    static void connect(std::function<void()> socketConnected = {});
    static void login();
    static void sendRegisterHandler(const std::string& account, const std::string& password);
    static void sendCreateRole(int pos = 1);
    static void ping();

    // MD5 hex of sid, rand, key and account joined without separators.
    static std::string loginSignature(int sid, std::int64_t rand, const std::string& key,
                                      const std::string& account);
    // The first 8 hex digits of MD5(device code + account).
    static std::string devicePassword(const std::string& account);
    // The language key of a system code, empty for codes that open nothing.
    static std::string noticeKey(int code);

    void addListenerHandler() override;

private:
    static std::int64_t now();
    static void sendLogin(int type, int sid, const std::string& account, const std::string& password,
                          bool showLoader);
    static void saveAccount();
    void onLogin(data::s::SQOTALogin& m);
    void onMsgCode(data::s::SMsgCode& m);
    void onGivehero(data::s::SGivehero& m);
};

}  // namespace game::net::message
