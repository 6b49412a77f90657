#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/sdk/ServerInfoData.h"

namespace engine {
class DelayedCall;
}

namespace sdk {

// The server-list and version-check client. One request object is open at a time; its result goes on
// the bus as "4_1" (success) or "4_2" (failure) with the request type as data.
class HttpServerList : public std::enable_shared_from_this<HttpServerList> {
public:
    using Server = std::shared_ptr<ServerInfoData>;
    static constexpr const char* GET_LIST = "1";
    static constexpr const char* GET_LOGIN = "2";
    static constexpr const char* GET_SERVER_LIST_OK = "4_1";
    static constexpr const char* GET_SERVER_LIST_FAIL = "4_2";
    static constexpr const char* UPDATE_PACKAGE = "6";
    static constexpr double LIST_TIMEOUT = 15;
    static constexpr double CHECK_TIMEOUT = 20;
    // An error callback earlier than this, carrying reply data, is left to the time-out.
    static constexpr double EARLY_ERROR_MS = 10000;

    inline static std::string ServerListAddress;
    inline static std::string VervionCheckAddress;
    // The application's version number (of the application descriptor).
    inline static std::string appVersion = "2.0.9";
    // Ascending by sid.
    inline static std::vector<Server> list_server;
    // The recent servers, newest first, at most three; none until server selection builds it.
    inline static std::optional<std::vector<Server>> list_login;

    // Later parts of the client and the platform; unset hooks fall back as noted.
    struct Hooks {
        // The message dialog with a text and an OK action (a native alert when unset).
        std::function<void(const std::string& text, std::function<void()> onOk)> showMessage;
        // Opens an address in the system browser (logged when unset).
        std::function<void(const std::string& url)> openUrl;
        // The package update scene with the package address (logged when unset).
        std::function<void(const std::string& url)> updateGame;
        // Milliseconds of the app clock (a steady clock when unset).
        std::function<double()> now;
    };
    inline static Hooks hooks;

    // The open request, or a new one when none is open.
    static std::shared_ptr<HttpServerList> getInstance();
    // The open request, or null.
    static std::shared_ptr<HttpServerList> openRequest() { return open_; }

    void getServerList();
    // For the selected server (SID of Constants).
    void checkLoginStatus();

    // Six-field lines only ("name|sid|ip|port|status|des"), numbers that are not numbers give 0; sorted
    // ascending by sid (stable).
    static std::vector<Server> parseServerList(const std::string& reply);
    // The last server of the list with that sid, or null.
    static Server findServer(int sid);

    // The three ways a request ends; after the end they do nothing.
    void onListReply(const std::string& reply);
    void onCheckReply(const std::string& reply);
    void onError(const std::optional<std::string>& data);
    void onTimeout();

    const std::string& type() const { return type_; }
    bool isOpen() const { return open_.get() == this; }

private:
    void start(const std::string& type, double timeoutSeconds);
    void end();
    // Ends the request with the tip "connect_out", whatever the failure was.
    void fail();
    double now() const;

    std::string type_;
    double curr_time = 0;
    std::shared_ptr<engine::DelayedCall> delayCall;
    inline static std::shared_ptr<HttpServerList> open_;
};

}  // namespace sdk
