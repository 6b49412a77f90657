/*
 * Gives the shell tests a clean process state and short-lived resources: a temp folder, file
 * helpers, a local HTTP server and a bounded wait on an IoLoop. The two classes tie cleanup to
 * scope, while the shell's statics need an explicit resetShell before and after use.
 */
#pragma once
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/singleton/Singleton.h"
#include "client/game/common/ZRSession.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/manager/BattleAssets.h"
#include "client/game/utils/ConverURL.h"
#include "client/game/utils/DeviceType.h"
#include "client/game/utils/LoaderManger.h"
#include "client/game/utils/LocalShareManager.h"
#include "engine/core/IoLoop.h"
#include "engine/net/PollUntil.h"

namespace shelltest {

namespace fs = std::filesystem;

// A fresh folder under the temp directory, removed at the end.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ = fs::temp_directory_path() / ("shell-test-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(path_);
    }
    ~TempDir() {
        // The error_code overload reports failure without a filesystem exception, which must not
        // escape a destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    fs::path operator/(const std::string& rel) const { return path_ / rel; }

private:
    fs::path path_;
};

inline void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // Replaces existing content. Binary mode keeps the bytes exact, and the temporary stream
    // closes at the end of the statement, so the file can be read at once.
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string readFile(const fs::path& path) {
    // A file that cannot be opened yields an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Forgets the process-wide state the shell classes keep.
inline void resetShell() {
    game::utils::ConverURL::reset();
    game::utils::DeviceType::reset();
    game::utils::LocalShareManager::storeFolder.clear();
    com::singleton::Singleton::remove<game::utils::LocalShareManager>();
    com::singleton::Singleton::remove<game::manager::AssetMgr>();
    com::singleton::Singleton::remove<game::manager::BattleAssets>();
    game::manager::AssetMgr::attach(nullptr);
    game::utils::LoaderManger::setHttp(nullptr);
    game::utils::LoaderManger::random = nullptr;
    com::singleton::Singleton::remove<com::scene::SceneMgr>();
    com::singleton::Singleton::remove<com::dialog::DialogMgr>();
    using game::common::ZRSession;
    // These layers are reached through static calls and are not dropped like the singletons above,
    // so each is emptied, detached and set back to scale 1.
    for (const auto& layer : {ZRSession::layerSence(), ZRSession::layerChat(), ZRSession::layerPanel(),
                              ZRSession::layerGlobal(), ZRSession::layerGuideGlobal()}) {
        layer->removeChildren(0, -1, true);
        layer->removeFromParent();
        layer->setScale(1);
    }
}

// A loopback HTTP server on its own thread.
class HttpServer {
public:
    HttpServer() {
        // Binding happens before the thread starts, so port_ is already set when base() is first
        // called and the system's choice of port avoids clashes.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // The constructor then waits until the server runs, so a test can send its first request
        // right away.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~HttpServer() {
        // stop() makes listen_after_bind return; joining first would wait forever, and destroying
        // a thread that is still joinable ends the program.
        server_.stop();
        thread_.join();
    }
    httplib::Server& server() { return server_; }
    // Ends in a slash, so append paths without a leading one.
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// Forwards to the net tests' helper, with a default limit of 5000 ms.
inline bool pollUntil(engine::IoLoop& loop, const std::function<bool()>& done, int timeoutMs = 5000) {
    return nettest::pollUntil(loop, done, timeoutMs);
}

}  // namespace shelltest
