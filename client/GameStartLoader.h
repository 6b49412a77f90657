#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "client/UpdateList.h"

#include "engine/core/Ptr.h"
#include "engine/display/Sprite.h"

namespace engine {
class Application;
class TextField;
}  // namespace engine

// The start program of updatable installs: shows a spinner, asks the asset-check service whether the
// packaged files are current, fills the update tables of ConverURL (the stored files in use, or the
// downloaded update list that the first loading scene works through) and hands over to the game
// module. The module is this program: the hand-over goes on in-process.
class GameStartLoader : public std::enable_shared_from_this<GameStartLoader> {
public:
    // The fields of the application descriptor that the launcher reads.
    struct Descriptor {
        std::string versionNumber = "2.0.9";
        std::string copyright = "game";  // file name of the game module
        std::string description;         // a subfolder where files are also looked for
    };
    // Receives the version number of the list used and the module's file name.
    using HandOver = std::function<void(int version, const std::string& module)>;

    static constexpr const char* DEVICE = "a_google";
    static constexpr int VERSION = 1;
    // The asset-check endpoint used on desktops.
    inline static std::string desktopCheckAddress = "http://127.0.0.1:8180/mst/check_assets.php";
    // The address the asset build writes into the packaged list: the stand-in's default web services. A
    // list naming it is sent to the endpoint of the settings in force (desktopCheckAddress) instead,
    // which the demo's embedded stand-in moves to a port of its own.
    inline static std::string packagedCheckAddress = "http://127.0.0.1:8180/mst/check_assets.php";

    static std::shared_ptr<GameStartLoader> create(engine::Application& app, Descriptor descriptor,
                                                   HandOver handOver);
    GameStartLoader(engine::Application& app, Descriptor descriptor, HandOver handOver);
    ~GameStartLoader();

    void start();

    // The first of: application folder + name, application folder + description + name, storage folder
    // + name, storage folder + description + name that exists; else the last.
    std::filesystem::path findFile(const std::string& name) const;

    bool handedOver() const { return handedOver_; }
    // The error that stopped the launcher, shown on its screen; empty while it runs or after hand-over.
    const std::string& failure() const { return failure_; }
    int version() const { return version_; }

private:
    using List = UpdateList;
    void readLocalList();
    // Parses and checks a list; on failure shows the error and returns nothing.
    std::optional<List> parse(const std::string& text, const std::string& source);
    // True when the storage folder was cleaned and the launcher starts again. A list read from the
    // stored file itself never cleans it away.
    bool cleanStorageFor(const List& list, const std::filesystem::path& source = {});
    void sendAssetCheck();
    void onAssetCheck(const std::string& reply);
    void onDownloadedList(const std::string& text);
    void loadModule();
    void fail(const std::string& why);
    void showSpinner();
    void removeSpinner();

    engine::Application& app_;
    Descriptor descriptor_;
    HandOver handOver_;
    List local_;
    List downloaded_;
    int version_ = 0;
    bool restarted_ = false;
    bool handedOver_ = false;
    std::string failure_;
    engine::Ptr<engine::Sprite> spinner_;
    engine::Ptr<engine::TextField> errorText_;
};
