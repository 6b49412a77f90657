/*
 * Runs start-up from the network check to the login scene. show() either goes straight to
 * gameAssetsLoader or first takes the update path: checkUpdateFile picks the files that differ,
 * startDownload fetches them, and success leads back to gameAssetsLoader. Once the queue is full,
 * finishAssets decodes the language pack and data. ConverURL::down_list carries state between the
 * steps, first as "path digest" lines and later as bare paths. stoppedAt_ names the point where
 * the flow halted or ended.
 */
#include "client/game/scene/LoginLoadingScene.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "client/Main.h"
#include "client/com/langue/Langue.h"
#include "client/com/scene/SceneMgr.h"
#include "client/game/common/Config.h"
#include "client/game/common/Constants.h"
#include "client/game/data/DataDecompress.h"
#include "client/game/data/Val.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/scene/LoginScene.h"
#include "client/game/scene/StartupRoad.h"
#include "client/game/utils/ConverURL.h"
#include "client/game/utils/LoaderManger.h"
#include "client/sdk/AccountManager.h"
#include "engine/app/Application.h"
#include "engine/codec/ByteArray.h"
#include "engine/codec/Md5.h"
#include "engine/core/Log.h"

namespace game::scene {

namespace fs = std::filesystem;
using common::Config;
using common::Constants;
using utils::ConverURL;

// Built on each call because the bundle's name depends on the current data_version.
std::vector<std::string> LoginLoadingScene::assetPaths() {
    return {"font/", "data/" + Config::data_version + ".dat", "audio/", "other", "loginUi/", "ui/"};
}

// Texts for the time before finishAssets sets up Langue, chosen by the device language.
std::string LoginLoadingScene::builtIn(const std::string& key) {
    return data::Val::getlange(key, Config::Device_Lan);
}

bool LoginLoadingScene::networkAvailable() {
    // A hook wins over the device; with neither a hook nor a Main the network counts as present.
    if (hooks.networkAvailable) return hooks.networkAvailable();
    if (Main* main = Main::current()) return main->app().device().networkAvailable();
    return true;
}

bool LoginLoadingScene::onWifi() {
    if (hooks.onWifi) return hooks.onWifi();
    if (Main* main = Main::current()) return main->app().device().wifi();
    // Unknown counts as no Wi-Fi, so the player is asked before a download unless WINDOWS is set.
    return false;
}

// Milliseconds from a steady clock, so a change of the system time cannot disturb the intervals
// measured in setServerRatio.
double LoginLoadingScene::now() const {
    if (hooks.now) return hooks.now();
    return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

void LoginLoadingScene::init() {
    setName("LoginLoadingScene");
    StartupRoad::install();
    buildPresentation(42);
}

void LoginLoadingScene::show() {
    // A second show() must not start another check or queue.
    if (started_) return;
    started_ = true;
    if (!networkAvailable()) {
        const std::string msg = builtIn("NET_CONNECT_ERROR");
        setText(msg);
        stoppedAt_ = "network";
        sdk::AccountManager::showAlert(
            msg, [] { sdk::AccountManager::exitApp(); }, builtIn("exit"));
        return;
    }
    if (!ConverURL::down_list.empty()) {
        // Moves and places the bar; its text is replaced at once by the notice. The check reads
        // and hashes files in one go, so it is deferred until after the notice is set.
        LoadingScene::setRatio(100, builtIn("loader"));
        setText(std::string(UPDATE_NOTICE) + "!");
        delayCall([this] { checkUpdateFile(); }, 0.1);
        return;
    }
    gameAssetsLoader();
}

fs::path LoginLoadingScene::getFile(const std::string& fileName) {
    // A downloaded copy in storage wins over the file shipped with the application. The error_code
    // form makes a failed lookup count as absent instead of throwing.
    std::error_code ec;
    if (ConverURL::isSafeRelativePath(fileName) && fs::is_regular_file(ConverURL::storageFile(fileName), ec))
        return ConverURL::storageFile(fileName);
    if (!Config::swf_type.empty() && fileName == Config::swf_type)
        return ConverURL::applicationFolder / fileName;
    return ConverURL::conver(fileName);
}

// Gives nullopt for a file that is missing or cannot be opened, which checkUpdateFile treats as
// needing a download. The whole file is held in memory while it is hashed.
std::optional<std::string> LoginLoadingScene::getFileMd5(const std::string& fileName) {
    const fs::path file = getFile(fileName);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    {
        std::ifstream in(file, std::ios::binary);
        if (!in) return std::nullopt;
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::string digest = engine::Md5::hex(bytes);
    bytes.clear();
    return digest;
}

void LoginLoadingScene::checkUpdateFile() {
    // Works on a copy, since down_list is cleared and refilled below.
    const std::vector<std::string> lines = ConverURL::down_list;
    downloadList_.clear();
    for (const auto& raw : lines) {
        std::vector<std::string> parts;
        std::size_t start = 0;
        for (;;) {
            const auto at = raw.find(' ', start);
            parts.push_back(raw.substr(start, at == std::string::npos ? std::string::npos : at - start));
            if (at == std::string::npos) break;
            start = at + 1;
        }
        // Only lines with exactly one space count: "ui/a.png 5f3c" gives two parts, while a double
        // space gives three and the line is skipped.
        if (parts.size() != 2) continue;
        const std::string& path = parts[0];
        // Checked before the path is used to find or register a storage file.
        if (!ConverURL::isSafeRelativePath(path)) {
            engine::log::warn("update list: unsafe path skipped: " + path);
            continue;
        }
        const auto local = getFileMd5(path);
        // An exact string comparison, so the listed digest must use the same letter case as
        // Md5::hex.
        if (local && *local == parts[1]) continue;
        const auto slash = path.rfind('/');
        // Registered under the bare file name: "ui/a.png" is entered as "a.png".
        ConverURL::addUpdate(slash == std::string::npos ? path : path.substr(slash + 1),
                             ConverURL::storageFile(path));
        downloadList_.push_back(path);
    }
    // Added even when no file differs, so the list is never empty and this entry stands last.
    downloadList_.push_back("update.txt");
    // gameAssetsLoader compares these entries with swf_type, which would not match while a digest
    // was still attached.
    ConverURL::down_list.clear();
    for (const auto& p : downloadList_) ConverURL::down_list.push_back(p);
    ratio_ = 0;
    if (onWifi() || Constants::WINDOWS) {
        startDownload();
        return;
    }
    std::weak_ptr<LoginLoadingScene> weak = std::static_pointer_cast<LoginLoadingScene>(shared_from_this());
    sdk::AccountManager::showAlert(
        builtIn("LOAD_NO_WIFT"),
        [weak] {
            if (auto self = weak.lock()) self->startDownload();
        },
        builtIn("GOTO"), [] { sdk::AccountManager::exitApp(); }, builtIn("exit"));
}

void LoginLoadingScene::startDownload() {
    std::weak_ptr<LoginLoadingScene> weak = std::static_pointer_cast<LoginLoadingScene>(shared_from_this());
    // Stays set while the download runs and after a failure; only success clears it.
    stoppedAt_ = "download";
    utils::LoaderManger::startLoaderAndSave(
        ConverURL::down_url, downloadList_,
        [weak] {
            if (auto self = weak.lock()) {
                self->stoppedAt_.clear();
                self->gameAssetsLoader();
            }
        },
        [weak](double value, double k, const std::string& des) {
            if (auto self = weak.lock()) self->setServerRatio(value, k, des);
        },
        [weak](const std::string& why) {
            engine::log::warn("update download failed: " + why);
            if (auto self = weak.lock()) self->onServerDownError();
        });
}

void LoginLoadingScene::setServerRatio(double value, double k, const std::string& des) {
    // The fraction of each amount is dropped before adding, so 0.6 adds nothing.
    total_k += static_cast<std::int64_t>(k);
    // 101 is no percentage but a signal to show the description alone, leaving bar and ratio as
    // they are.
    if (value == 101) {
        setText(des);
        return;
    }
    const std::string head = builtIn("loader_server");
    // total_k gathers amounts until at least 1000 ms have passed, then moves to curr_k and
    // restarts, so 120 and 80 within that time show as 200. A time of 0 means nothing has been
    // shown yet, and the first call refreshes at once.
    if (time == 0 || now() - time >= 1000) {
        time = now();
        setText(head + std::to_string(total_k) + "/k    " + des);
        curr_k = total_k;
        total_k = 0;
    }
    const int v = static_cast<int>(value);
    // Only a new whole percent moves the bar: 37.2 and 37.8 both give 37. Unlike setRatio, a lower
    // value is accepted.
    if (v == ratio_) return;
    ratio_ = v;
    seekBar(v);
    setText(head + std::to_string(curr_k) + "/k    " + des);
    place();
}

void LoginLoadingScene::onServerDownError() {
    stoppedAt_ = "download";
    sdk::AccountManager::showAlert(
        std::string(DOWN_ERROR) + "!", [] { sdk::AccountManager::exitApp(); }, builtIn("exit"));
}

void LoginLoadingScene::gameAssetsLoader() {
    if (!Config::swf_type.empty()) {
        for (const auto& p : ConverURL::down_list) {
            // When swf_type itself was among the downloads, loading ends here and the alert offers
            // only to exit.
            if (p != Config::swf_type) continue;
            stoppedAt_ = "restart";
            const std::string msg = builtIn("close_app");
            setText(msg);
            sdk::AccountManager::showAlert(
                msg, [] { sdk::AccountManager::exitApp(); }, builtIn("exit"));
            return;
        }
    }
    // show() or the download may have left a value up to 100, and setRatio would ignore everything
    // not above it.
    ratio_ = 0;
    auto assets = manager::AssetMgr::instance();
    for (const auto& p : assetPaths()) assets->enqueue(ConverURL::conver(p).string());
    std::weak_ptr<LoginLoadingScene> weak = std::static_pointer_cast<LoginLoadingScene>(shared_from_this());
    assets->loadQueue([weak](double p) {
        if (auto self = weak.lock()) self->onAssetsProgress(p);
    });
}

void LoginLoadingScene::setRatio(int value) {
    LoadingScene::setRatio(value, builtIn("loader"));
}

void LoginLoadingScene::dispose() {
    // existing() is used so that closing the scene does not create a manager just to remove a
    // texture.
    if (auto assets = manager::AssetMgr::existing()) assets->removeTexture(BAR);
    LoadingScene::dispose();
}

void LoginLoadingScene::onAssetsProgress(double p) {
    setRatio(static_cast<int>(p * 100));
    if (p >= 1) finishAssets();
}

void LoginLoadingScene::finishAssets() {
    setRatio(100);
    auto assets = manager::AssetMgr::instance();
    try {
        auto pack = assets->getXml("languagepack");
        if (!pack) throw engine::Error("start-up: the language pack \"languagepack\" is missing");
        // Langue must be ready before decompress, because the reader looks up its texts through
        // the callback set below.
        com::langue::Langue::init(pack);
        auto bundle = assets->getByteArray(Config::data_version);
        if (!bundle)
            throw engine::Error("start-up: the data bundle \"" + Config::data_version + "\" is missing");
        auto reader = data::DataDecompress::instance();
        reader->langue = [](std::string_view key) {
            return com::langue::Langue::getLangue(std::string(key));
        };
        reader->decompress(*bundle);
    } catch (const std::exception& e) {
        // Any exception from the pack or the bundle ends start-up here: the login scene is not
        // opened and the error text stays on screen.
        stoppedAt_ = "decode";
        engine::log::error(e.what());
        setText(builtIn("DATA_ERROR").empty() ? std::string("The game data cannot be read: ") + e.what()
                                              : builtIn("DATA_ERROR"));
        return;
    }
    sdk::AccountManager::init();
    // The configuration is optional; without it the current settings stay.
    if (auto config = assets->getXml("config")) Config::parseXml(*config);
    stoppedAt_ = "done";
    if (hooks.loaded) {
        // The copy keeps the function alive while it runs, even if it replaces hooks.loaded. With
        // a hook set, the login scene is not opened here.
        auto loaded = hooks.loaded;
        loaded();
        return;
    }
    com::scene::SceneMgr::instance()->changeScene<LoginScene>();
}

}  // namespace game::scene
