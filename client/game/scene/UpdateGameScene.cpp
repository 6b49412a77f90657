/*
 * Drives a package download and turns its events into a bar, a size text and a speed. setData()
 * must deliver the address before show() leads to startUpdate(), which resets the counters and
 * hands the address to the extension proxy. Its events come back to onExtension(), which either
 * updates the display through showPercent() or asks whether to retry. A retry goes through show()
 * again, so the Wi-Fi question can return.
 */
#include "client/game/scene/UpdateGameScene.h"

#include <chrono>
#include <cstdio>

#include "client/Main.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/test/ane/tarnwick/platform/FeskoAne.h"
#include "client/com/test/ane/tarnwick/platform/UpdateExtensionEvent.h"
#include "client/com/utils/ShowLoader.h"
#include "client/game/common/Config.h"
#include "client/game/data/Val.h"
#include "client/sdk/AccountManager.h"
#include "engine/app/Application.h"

namespace game::scene {

using com::test::ane::tarnwick::platform::FeskoAne;
using com::test::ane::tarnwick::platform::UpdateExtensionEvent;

namespace {
std::string builtIn(const std::string& key) {
    return data::Val::getlange(key, common::Config::Device_Lan);
}
}  // namespace

std::string UpdateGameScene::detailText(std::int64_t received, std::int64_t total) {
    char buf[64];
    // 3670016 of 10485760 bytes gives "3.5M/10.0M", as each megabyte is 1024 * 1024 bytes.
    std::snprintf(buf, sizeof buf, "%.1fM/%.1fM", static_cast<double>(received) / 1024 / 1024,
                  static_cast<double>(total) / 1024 / 1024);
    return buf;
}

std::string UpdateGameScene::fileName(const std::string& url) {
    // An address without a slash is returned whole, one ending in a slash gives an empty name, and
    // a query after the name stays part of it.
    const auto slash = url.rfind('/');
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

bool UpdateGameScene::network() const {
    if (hooks.networkAvailable) return hooks.networkAvailable();
    if (Main* main = Main::current()) return main->app().device().networkAvailable();
    // With neither hook nor app the network counts as present, whereas wifi() answers false, so
    // show() then asks before downloading.
    return true;
}

bool UpdateGameScene::wifi() const {
    if (hooks.onWifi) return hooks.onWifi();
    if (Main* main = Main::current()) return main->app().device().wifi();
    return false;
}

double UpdateGameScene::now() const {
    if (hooks.now) return hooks.now();
    // A steady clock has no calendar meaning, but only differences between two readings are used,
    // and clock changes cannot disturb them.
    return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

void UpdateGameScene::init() {
    setName("UpdateGameScene");
    buildPresentation(42);
    com::dialog::DialogMgr::instance()->closeAllDialog();
    com::utils::ShowLoader::remove();
    showPercent(1, "");
}

void UpdateGameScene::setData(const std::any& data) {
    // The pointer form of any_cast gives null for another type instead of throwing; url_ then
    // keeps its value.
    if (const auto* s = std::any_cast<std::string>(&data)) url_ = *s;
}

void UpdateGameScene::show() {
    if (wifi()) {
        startUpdate();
        return;
    }
    std::weak_ptr<UpdateGameScene> weak = std::static_pointer_cast<UpdateGameScene>(shared_from_this());
    sdk::AccountManager::showAlert(
        builtIn("LOAD_NO_WIFT"),
        [weak] {
            if (auto self = weak.lock()) self->startUpdate();
        },
        builtIn("GOTO"), [] { sdk::AccountManager::exitApp(); }, builtIn("exit"));
}

void UpdateGameScene::startUpdate() {
    // A retry counts from byte 0 again, so an old last_prossId would make the first difference
    // wrong. A time of 0 makes the first progress event take a speed sample at once.
    last_prossId = curr_k = total_k = 0;
    time = 0;
    auto proxy = FeskoAne::testProxy();
    // The listeners are in place before init() so that events sent during that call are not lost.
    addViewListener(proxy, UpdateExtensionEvent::UPDATE_RECEIVED, delegate(&UpdateGameScene::onExtension));
    addViewListener(proxy, UpdateExtensionEvent::UPDATE_CUONT_RECEIVED,
                    delegate(&UpdateGameScene::onExtension));
    proxy->init(url_, fileName(url_));
}

void UpdateGameScene::onExtension(engine::Event& e) {
    auto* u = dynamic_cast<UpdateExtensionEvent*>(&e);
    if (!u) return;
    if (u->updateFlag || !network()) {
        std::weak_ptr<UpdateGameScene> weak = std::static_pointer_cast<UpdateGameScene>(shared_from_this());
        sdk::AccountManager::showAlert(
            getLangue("Download_New_Update") + "?",
            [weak] {
                auto self = weak.lock();
                if (!self) return;
                // showPercent() moves the bar only upwards, so without this reset a second attempt
                // would leave it standing until it passed the old percentage.
                self->ratio_ = 0;
                self->delayCall([raw = self.get()] { raw->show(); }, 0.5);
            },
            builtIn("OK"), [] { sdk::AccountManager::exitApp(); }, builtIn("exit"));
        return;
    }
    if (u->type() != UpdateExtensionEvent::UPDATE_CUONT_RECEIVED) return;
    // prossId is a running total, so the difference to the last event is what just arrived. The
    // sum is turned into kilobytes when at least 1000 ms have passed: 512000 gathered bytes show
    // as 500.
    total_k += u->prossId - last_prossId;
    last_prossId = u->prossId;
    if (time == 0 || now() - time >= 1000) {
        time = now();
        curr_k = total_k / 1024;
        total_k = 0;
    }
    const int percent =
        u->cuontLength > 0 ? static_cast<int>(static_cast<double>(u->prossId) / u->cuontLength * 100) : 0;
    showPercent(percent, detailText(u->prossId, u->cuontLength));
}

void UpdateGameScene::showPercent(int value, const std::string& detail) {
    const std::string lead = com::langue::Langue::isInited() ? getLangue("update_loader") : std::string();
    setText(lead + detail + "  " + (curr_k > 0 ? std::to_string(curr_k) + "k/bs" : std::string()));
    // The text above changes with each call, but an equal or lower percentage leaves the bar
    // alone.
    if (value <= ratio_) return;
    ratio_ = value;
    seekBar(value - 1);
    place();
}

}  // namespace game::scene
