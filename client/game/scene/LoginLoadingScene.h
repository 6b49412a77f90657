#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/game/scene/LoadingScene.h"

namespace game::scene {

// The first scene: refuses to go on without a network, downloads the files of the launcher's update
// list whose local copies differ, then loads the start-up assets with the progress bar, sets up the
// language texts, decodes the data bundle, creates the device adapter, reads the configuration and
// switches to the login scene. A bundle that cannot be decoded is shown as an error and ends the road.
class LoginLoadingScene : public LoadingScene {
public:
    // Built-in texts without an entry of Val.
    static constexpr const char* UPDATE_NOTICE = "Detecting update files .. please wait";
    static constexpr const char* DOWN_ERROR = "Failed to load the file, restart the game";
    // The folders and files of the asset phase, in order (the bundle's name comes from the data version).
    static std::vector<std::string> assetPaths();

    // Facts of the device; unset hooks ask the running app.
    struct Hooks {
        std::function<bool()> networkAvailable;
        std::function<bool()> onWifi;
        std::function<double()> now;  // milliseconds of the app clock
        // Runs in place of the switch to the login scene once everything is loaded (a view opened alone).
        std::function<void()> loaded;
    };
    inline static Hooks hooks;

    void init() override;
    void show() override;

    void checkUpdateFile();
    // The local copy: the storage copy, else the main module in the application folder, else the
    // packaged asset.
    static std::filesystem::path getFile(const std::string& fileName);
    // Lower-case hex MD5 of the local copy, none when there is no local copy.
    static std::optional<std::string> getFileMd5(const std::string& fileName);
    void setServerRatio(double value, double k, const std::string& des);
    void onServerDownError();
    void gameAssetsLoader();
    void setRatio(int value);
    // Also drops the texture "progressbar_home" from the asset manager.
    void dispose() override;

    // The step the road stopped at, for tests and logs: "network", "download", "restart", "decode",
    // "done" or empty while it runs.
    const std::string& stoppedAt() const { return stoppedAt_; }
    // The list of files that were downloaded (or are being).
    const std::vector<std::string>& downloadList() const { return downloadList_; }

private:
    static std::string builtIn(const std::string& key);
    static bool networkAvailable();
    static bool onWifi();
    double now() const;
    void startDownload();
    void onAssetsProgress(double p);
    void finishAssets();

    std::vector<std::string> downloadList_;
    std::string stoppedAt_;
    std::int64_t total_k = 0;
    std::int64_t curr_k = 0;
    double time = 0;
    bool started_ = false;
};

}  // namespace game::scene
