#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "devserver/DevSettings.h"

namespace devserver {

class GuardedHttpServer;

// The web services on HTTP, served by cpp-httplib on a thread of its own: server list, version check,
// account session, push registration, store-payment callback, the launcher's asset check, the update
// list and the update files. The paths follow the settings' base addresses.
class WebServer {
public:
    // Binds settings.host:httpPort (0 picks a free port); throws engine::Error when it cannot.
    WebServer(const DevSettings& settings, int gamePort, int httpPort);
    ~WebServer();
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    int port() const { return port_; }

    // What the version check answers: "ok" (the default), "error|text", "close|text", "update_game|url".
    void setVersionReply(std::string reply);
    // What the asset check answers when no update files are set: "ok" by default.
    void setAssetCheckReply(std::string reply);
    // Files of the content folder offered as an update (relative paths); the asset check then answers
    // "update_assets|<base>" and update.txt lists them with their MD5.
    void setUpdateFiles(std::vector<std::string> paths, int version = 2);
    // The update list as served.
    std::string updateList() const;

    // Push registrations and payment callbacks received, as query/form texts (for tests).
    std::vector<std::string> pushRegistrations() const;
    std::vector<std::string> payments() const;
    // Purchases the store confirmed that the game server has not credited yet (the order tag and the
    // store's product id of each); taking them empties the queue.
    struct Purchase {
        std::string orderTag;
        std::string productId;
    };
    std::vector<Purchase> takePurchases();

private:
    void routes();
    std::string baseUrl() const;

    const DevSettings& settings_;
    int gamePort_;
    int port_ = 0;
    std::unique_ptr<GuardedHttpServer> server_;
    std::thread thread_;
    std::atomic<bool> done_{false};
    mutable std::mutex mutex_;
    std::string versionReply_ = "ok";
    std::string assetReply_ = "ok";
    std::vector<std::string> updateFiles_;
    int updateVersion_ = 2;
    std::vector<std::string> pushes_;
    std::vector<std::string> payments_;
    std::vector<Purchase> purchases_;
};

}  // namespace devserver
