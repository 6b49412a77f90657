/*
 * Runs the launcher as a chain of steps: read the local update list, ask the check service about
 * its version, then either register the stored files or fetch a newer list, and hand over. Each
 * step calls the next one or ends in fail(), which puts the reason on the stage. Replies arrive
 * through callbacks that hold weak pointers, so the object must be owned by a shared_ptr and may
 * be dropped while a request is open. An old list can clear the storage folder and send the chain
 * back to its first step, once per launcher.
 */
#include "client/GameStartLoader.h"

#include "client/UpdateList.h"

#include <fstream>
#include <iterator>
#include <numbers>
#include <set>
#include <system_error>

#include "client/game/common/Assets.h"
#include "client/game/common/Constants.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/utils/ConverURL.h"
#include "client/game/utils/DeviceType.h"
#include "client/game/utils/LoaderManger.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/text/TextField.h"

using game::utils::ConverURL;
using game::utils::LoaderManger;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives nullopt, while an empty file gives an empty string, so
// callers can tell the two apart. Binary mode keeps line endings as they are stored.
std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// The callbacks use weak_from_this(), which yields an empty pointer unless a shared_ptr owns the
// object, so launchers are to be made here and not on the stack.
std::shared_ptr<GameStartLoader> GameStartLoader::create(engine::Application& app, Descriptor descriptor,
                                                         HandOver handOver) {
    return std::make_shared<GameStartLoader>(app, std::move(descriptor), std::move(handOver));
}

GameStartLoader::GameStartLoader(engine::Application& app, Descriptor descriptor, HandOver handOver)
    : app_(app), descriptor_(std::move(descriptor)), handOver_(std::move(handOver)) {}

// The stage holds references to both display objects too, so they would stay on screen if they
// were not taken off here.
GameStartLoader::~GameStartLoader() {
    removeSpinner();
    if (errorText_) errorText_->removeFromParent(true);
}

// The spinner comes first because readLocalList() can fail at once, and fail() has to find the
// spinner to remove it from behind the error text.
void GameStartLoader::start() {
    showSpinner();
    readLocalList();
}

fs::path GameStartLoader::findFile(const std::string& name) const {
    const fs::path app = ConverURL::packagedFolder();
    const fs::path storage = ConverURL::storageFolder;
    std::vector<fs::path> candidates{app / name};
    // Without a description the subfolder path would equal the one just added, so it is left out.
    if (!descriptor_.description.empty()) candidates.push_back(app / descriptor_.description / name);
    candidates.push_back(storage / name);
    if (!descriptor_.description.empty()) candidates.push_back(storage / descriptor_.description / name);
    // With an error code, a path that cannot be examined counts as not found instead of throwing.
    std::error_code ec;
    for (const auto& c : candidates)
        if (fs::is_regular_file(c, ec)) return c;
    // Nothing was found; the returned path need not exist, but it gives readLocalList() a name to
    // put in its error message.
    return candidates.back();
}

void GameStartLoader::readLocalList() {
    const fs::path file = findFile("update.txt");
    const auto text = readFile(file);
    if (!text) {
        fail("no update list: " + file.string() + " cannot be read");
        return;
    }
    auto list = parse(*text, file.string());
    // parse() has already shown the error, so there is nothing more to report.
    if (!list) return;
    // True means that a nested readLocalList() or fail() has already taken over; going on would
    // send a second check with the outdated list.
    if (cleanStorageFor(*list, file)) return;
    local_ = std::move(*list);
    version_ = local_.version;
    sendAssetCheck();
}

std::optional<GameStartLoader::List> GameStartLoader::parse(const std::string& text,
                                                            const std::string& source) {
    List list;
    try {
        list = UpdateList::parse(text);
    } catch (const engine::Error& e) {
        fail("update list " + source + ": " + e.what());
        return std::nullopt;
    }
    // Refused lines are only logged; the rest of the list stays in use.
    for (const auto& line : list.refused)
        engine::log::warn("launcher: " + source + ": unsafe path skipped: " + UpdateList::pathOf(line));
    // Desktops get the configured endpoint whatever the list says. Other devices keep the list's
    // own address unless it is the packaged default.
    if (game::utils::DeviceType::getType() == game::utils::DeviceType::DESKTOP ||
        list.checkAddress == packagedCheckAddress)
        list.checkAddress = desktopCheckAddress;
    return list;
}

// Works only for a list of version 1 or lower while storage holds an update.txt: a version 3 list
// returns false at once and leaves the folder alone.
bool GameStartLoader::cleanStorageFor(const List& list, const fs::path& source) {
    if (list.version > 1) return false;
    const fs::path stored = ConverURL::storageFolder / "update.txt";
    std::error_code ec;
    if (ConverURL::storageFolder.empty() || !fs::is_regular_file(stored, ec)) return false;
    // The stored list read as the local one: deleting it would leave no list to start with.
    if (!source.empty() && fs::equivalent(source, stored, ec)) return false;
    // A second arrival here means the list is still there or has come back. Without this stop,
    // cleaning and reading could call each other without end.
    if (restarted_) {
        fail("the storage folder still holds " + stored.string() + " after it was cleaned");
        return true;
    }
    // Only the files that a list names go: the storage folder also holds the local store.
    std::set<std::string> names{"update.txt"};
    // Names come from the given list and from the stored one, since either may name files that the
    // other lacks; the set drops duplicates.
    for (const auto& l : list.files) names.insert(UpdateList::pathOf(l));
    if (const auto text = readFile(stored))
        for (const auto& line : UpdateList::splitLines(*text)) {
            const std::string p = UpdateList::pathOf(line);
            if (UpdateList::isSafeRelativePath(p)) names.insert(p);
        }
    for (const auto& name : names) {
        if (!UpdateList::isSafeRelativePath(name)) continue;
        // Removing a file that does not exist is no error, so the warning below tells of real
        // failures such as a locked file.
        fs::remove(ConverURL::storageFolder / name, ec);
        if (ec) engine::log::warn("launcher: cannot delete " + name + ": " + ec.message());
    }
    engine::log::info("launcher: storage folder cleaned; reading the update list again");
    // Set before the nested read, which may come back into this method.
    restarted_ = true;
    readLocalList();
    return true;
}

void GameStartLoader::sendAssetCheck() {
    if (local_.checkAddress.empty()) {
        fail("update list: no asset-check address");
        return;
    }
    // The request carries the device code, the program version and the list version, for example
    // p=a_google, v=2.0.9, a=3.
    auto http = LoaderManger::http();
    if (!http) {
        fail("asset check: no HTTP client");
        return;
    }
    std::weak_ptr<GameStartLoader> weak = weak_from_this();
    http->get(local_.checkAddress,
              {{"p", DEVICE}, {"v", descriptor_.versionNumber}, {"a", std::to_string(local_.version)}},
              [weak](const engine::HttpResponse& r) {
                  auto self = weak.lock();
                  if (!self) return;
                  if (r.ok()) {
                      self->onAssetCheck(r.text());
                      return;
                  }
                  engine::log::warn("launcher: asset check failed: " +
                                    (r.error.empty() ? "status " + std::to_string(r.status) : r.error));
                  // Button 0 is the first label and sends the same check again, so the user can
                  // retry as often as needed; the spinner stays on the stage meanwhile.
                  self->app_.alert("提示", "网络连接失败,请检测你的网络!", {"连接", "退出"},
                                   [weak](int button) {
                                       auto s = weak.lock();
                                       if (!s) return;
                                       if (button == 0)
                                           s->sendAssetCheck();
                                       else if (game::common::Constants::ANDROID)
                                           s->app_.quit();
                                   });
              });
}

// Understands two replies: "ok", and "update_assets|" followed by the download base. Any other
// reply, or an update reply with no base, ends in fail().
void GameStartLoader::onAssetCheck(const std::string& replyText) {
    const std::string reply = UpdateList::trim(replyText);
    if (reply == "ok") {
        for (const auto& line : local_.files) {
            const std::string path = UpdateList::pathOf(line);
            // The key is the bare file name: "a/b.png" is registered as "b.png" and points to the
            // stored "a/b.png".
            ConverURL::addUpdate(fs::path(path).filename().string(), ConverURL::storageFile(path));
        }
        loadModule();
        return;
    }
    const auto bar = reply.find('|');
    // Without a bar the position is npos, so head takes the whole reply and rest stays empty.
    const std::string head = reply.substr(0, bar);
    const std::string rest = bar == std::string::npos ? std::string() : reply.substr(bar + 1);
    if (head == "update_assets" && !rest.empty()) {
        ConverURL::down_url = rest;
        std::weak_ptr<GameStartLoader> weak = weak_from_this();
        // File names are joined to the base with nothing between, so the service has to send it
        // with a closing slash.
        LoaderManger::load(
            rest + "update.txt?v=" + LoaderManger::randomValue(),
            [weak](LoaderManger::Bytes bytes) {
                if (auto self = weak.lock()) self->onDownloadedList(std::string(bytes.begin(), bytes.end()));
            },
            [weak](const std::string& why) {
                if (auto self = weak.lock()) self->fail("update list: " + why);
            });
        return;
    }
    engine::log::info("launcher: asset check answered: " + rest);
    fail("asset check answered \"" + reply + "\"");
}

void GameStartLoader::onDownloadedList(const std::string& text) {
    auto list = parse(text, ConverURL::down_url + "update.txt");
    if (!list) return;
    // No source is passed, because this list came from the network. After a cleaning the chain has
    // restarted from the local list, so this download is dropped.
    if (cleanStorageFor(*list)) return;
    downloaded_ = std::move(*list);
    version_ = downloaded_.version;
    // The first loading scene compares, downloads and registers the files; update_dic stays empty.
    ConverURL::down_list = downloaded_.files;
    loadModule();
}

void GameStartLoader::loadModule() {
    removeSpinner();
    handedOver_ = true;
    engine::log::info("launcher: update tables filled (version " + std::to_string(version_) +
                      "); the game module runs in this process");
    if (handOver_) handOver_(version_, descriptor_.copyright);
}

// May run more than once: the earlier text is taken off first, so messages do not pile up on the
// stage.
void GameStartLoader::fail(const std::string& why) {
    failure_ = why;
    engine::log::error("launcher: " + why);
    removeSpinner();
    if (errorText_) errorText_->removeFromParent(true);
    const float w = app_.stage().stageWidth(), h = app_.stage().stageHeight();
    // On a 960 x 640 stage the box is 768 x 320 and stands at (96, 160), which centres it.
    errorText_ = engine::TextField::create(game::manager::AssetMgr::instance()->fonts(), w * 0.8f, h * 0.5f,
                                           "The game cannot start:\n" + why);
    auto format = errorText_->format();
    format.size = 18;
    format.multiline = true;
    format.color = 0xffd0d0;
    errorText_->setFormat(format);
    errorText_->setPosition(w * 0.1f, h * 0.25f);
    app_.stage().addChild(errorText_);
}

void GameStartLoader::showSpinner() {
    if (spinner_) return;
    spinner_ = std::make_shared<engine::Sprite>();
    auto icon = game::common::Assets::getImage(game::common::Assets::Picture::LoadingICO);
    // With the pivot in its middle the icon turns about its own centre and not about a corner.
    icon->setPivotX(icon->width() / 2);
    icon->setPivotY(icon->height() / 2);
    spinner_->addChild(icon);
    const float w = app_.stage().stageWidth(), h = app_.stage().stageHeight();
    // Scale is 1 at a stage height of 640, so a height of 960 gives 1.5.
    spinner_->setScale(h / 640.0f);
    spinner_->setPosition(w / 2, h / 2);
    // A shared pointer captured here would make the sprite own itself through its listener and
    // never be freed.
    engine::Sprite* raw = spinner_.get();
    spinner_->addEventListener("enterFrame", [raw](engine::Event&) {
        // Ten degrees a frame, a full turn in 36 frames.
        raw->setRotation(raw->rotation() + static_cast<float>(10 * std::numbers::pi / 180));
    });
    app_.stage().addChild(spinner_);
}

// Does nothing when no spinner is shown, so loadModule(), fail() and the destructor can all call
// it without checking.
void GameStartLoader::removeSpinner() {
    if (!spinner_) return;
    spinner_->removeFromParent(true);
    spinner_.reset();
}
