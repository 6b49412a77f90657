/*
 * Forwards account, payment and bar calls to one platform device, which init chooses by class
 * name. Until init has created it, the forwarding calls do nothing and accountId is empty. Dialogs
 * take another path: ask offers the question to the confirm hook first and falls back to
 * showAlert, which uses the native alert of the running app.
 */
#include "client/sdk/AccountManager.h"

#include <chrono>
#include <vector>

#include "client/Main.h"
#include "client/com/singleton/Singleton.h"
#include "client/game/common/Config.h"
#include "client/game/common/Constants.h"
#include "client/game/data/Val.h"
#include "client/sdk/DGoogleENDevice.h"
#include "client/sdk/PhoneDevice.h"
#include "engine/core/Log.h"

namespace sdk {

namespace {

const std::map<std::string, std::string>& letters() {
    static const std::map<std::string, std::string> table{
        {"i_lums", "t"},   {"i_lufi", "v"},    {"i_lufien", "w"},  {"a_google", "r"},
        {"a_gen", "x"},    {"a_korva", "p"},   {"a_korva1", "p"},  {"a_korva2", "p"},
        {"a_korva3", "p"}, {"a_hollune", "q"}, {"a_korva21", "p"}, {"a_korva22", "p"}};
    return table;
}

}  // namespace

std::shared_ptr<AccountManager> AccountManager::instance() {
    return com::singleton::Singleton::getInstance<AccountManager>();
}

void AccountManager::init() {
    // Runs once: an existing device is kept. curr_device_class must be set before the call, and on
    // WINDOWS no device is created.
    if (device_ || curr_device_class.empty() || game::common::Constants::WINDOWS) return;
    const std::string& code = game::common::Config::device;
    // Both spellings of the name select the same device; any other non-empty name gets
    // PhoneDevice.
    if (curr_device_class == "DGoogleENDevice" || curr_device_class == "sdk::DGoogleENDevice")
        device_ = std::make_shared<DGoogleENDevice>(code);
    else
        device_ = std::make_shared<PhoneDevice>(code);
    device_->init();
}

// An unknown code gives an empty string, so a tag made with it simply has no letter before the
// user id.
std::string AccountManager::letterOf(const std::string& deviceCode) {
    const auto it = letters().find(deviceCode);
    return it == letters().end() ? std::string() : it->second;
}

// Product "p1" with SID 3, device "a_gen", UID 42 and time 1700000000 gives "p1-3-x42-1700000000".
// The letter and the UID share one field without a dash. A set unixTime replaces the system clock.
std::string AccountManager::createTag(const std::string& productId) {
    const long long seconds = unixTime ? unixTime()
                                       : std::chrono::duration_cast<std::chrono::seconds>(
                                             std::chrono::system_clock::now().time_since_epoch())
                                             .count();
    using game::common::Constants;
    return productId + "-" + std::to_string(Constants::SID) + "-" + letterOf(game::common::Config::device) +
           std::to_string(Constants::UID) + "-" + std::to_string(seconds);
}

// The tag is made anew for each call, so it carries the time of this payment.
void AccountManager::pay(const std::string& productId, const std::string& productName, int productPrice,
                         int productCount, int diamond) {
    if (device_)
        device_->pay(productId, productName, productPrice, productCount, createTag(productId), diamond);
}

// Without a device neither callback runs, so a caller must not wait for one of them.
void AccountManager::login(std::function<void()> onSuccess, std::function<void()> onFail) {
    if (device_) device_->login(std::move(onSuccess), std::move(onFail));
}

void AccountManager::loginOut() {
    if (device_) device_->loginOut();
}

std::string AccountManager::accountId() {
    return device_ ? device_->accountId() : std::string();
}

void AccountManager::showBar() {
    if (device_) device_->showBar();
}

void AccountManager::hideBar() {
    if (device_) device_->hideBar();
}

void AccountManager::exit() {
    if (device_) device_->exit();
}

void AccountManager::exitPay() {
    if (device_) device_->exitPay();
}

void AccountManager::showAlert(const std::string& msg, std::function<void()> onAlertOk,
                               const std::string& okLable, std::function<void()> onAlertClosed,
                               const std::string& cancleLable) {
    const std::string& lan = game::common::Config::Device_Lan;
    Main* main = Main::current();
    // Without a running app the message is only logged and neither callback runs.
    if (!main) {
        engine::log::warn("alert without a running app: " + msg);
        return;
    }
    // The order fixes the indices tested in the callback: OK is button 0, and cancel is button 1
    // if it has a label. With an empty cancel label there is one button, so onAlertClosed has no
    // button to run it.
    std::vector<std::string> buttons{okLable.empty() ? game::data::Val::getlange("OK", lan) : okLable};
    if (!cancleLable.empty()) buttons.push_back(cancleLable);
    main->app().alert(
        game::data::Val::getlange("tips_title", lan), msg, buttons,
        [onAlertOk = std::move(onAlertOk), onAlertClosed = std::move(onAlertClosed)](int button) {
            if (button == 0 && onAlertOk) onAlertOk();
            if (button == 1 && onAlertClosed) onAlertClosed();
        });
}

void AccountManager::ask(const std::string& message, std::function<void()> onOk, const std::string& okLabel,
                         std::function<void()> onCancel, const std::string& cancelLabel) {
    // The hook takes the question over by returning true. The callbacks are not moved into it,
    // because showAlert still needs them when it returns false; they are moved only on that last
    // use.
    if (confirm && confirm(message, onOk, okLabel, onCancel, cancelLabel)) return;
    showAlert(message, std::move(onOk), okLabel, std::move(onCancel), cancelLabel);
}

// Does nothing on platforms other than Android, or when no app is running.
void AccountManager::exitApp() {
    if (!game::common::Constants::ANDROID) return;
    if (Main* main = Main::current()) main->app().quit();
}

}  // namespace sdk
