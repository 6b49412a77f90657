/*
 * Keeps one pending pair of login callbacks, remembers the last order tag in local storage and
 * turns a successful purchase into a signed receipt message for the game server. The order id has
 * to be stored by pay before the purchase result arrives, because sendVerifyReceipt reads it back
 * from storage to report the charge. Text helpers at the end serve tips and logging.
 */
#include "client/sdk/PhoneDevice.h"

#include <chrono>

#include "client/com/langue/Langue.h"
#include "client/com/net/SettingsFile.h"
#include "client/com/utils/RollTips.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Config.h"
#include "client/game/common/Constants.h"
#include "client/game/net/GameSocket.h"
#include "client/game/net/data/c/CDiamondshop.h"
#include "client/game/net/message/ConnectMessage.h"
#include "client/game/net/message/RoleInfomationMessage.h"
#include "client/game/utils/LocalShareManager.h"
#include "client/sdk/DataEyeManger.h"
#include "engine/core/Log.h"

namespace sdk {

using game::utils::LocalShareManager;

void PhoneDevice::init() {
    debug("device adapter: " + device_type);
}

void PhoneDevice::login(std::function<void()> success, std::function<void()> fail) {
    onSuccess = std::move(success);
    onFail = std::move(fail);
}

void PhoneDevice::loginOut() {
    debug("device adapter: logout");
}

// Anything but a stored string, such as no entry yet, gives an empty id. The key contains the
// device type, so adapters of different types keep separate orders.
std::string PhoneDevice::orderId() const {
    const engine::Value v = LocalShareManager::getInstance()->get(std::string(pay_device) + device_type);
    return v.isString() ? v.asString() : std::string();
}

void PhoneDevice::setOrderId(const std::string& id) {
    auto store = LocalShareManager::getInstance();
    store->save(std::string(pay_device) + device_type, id);
    store->flush();
}

// Starts no purchase here: it records the order tag and reports the charge as begun. The other
// arguments are ignored.
void PhoneDevice::pay(const std::string&, const std::string&, double productPrice, int,
                      const std::string& orderTag, int) {
    setOrderId(orderTag);
    DataEyeManger::instance()->onCharge(orderTag, productPrice);
}

void PhoneDevice::loginCallBack(bool isSuccess) {
    // Both callbacks are taken out and the members cleared before either runs, so a callback may
    // call login again without losing its new pair, and a second result finds nothing to run.
    auto success = std::move(onSuccess);
    auto fail = std::move(onFail);
    onSuccess = nullptr;
    onFail = nullptr;
    if (isSuccess && success) success();
    if (!isSuccess && fail) fail();
}

// A failed purchase sends nothing and leaves the stored order id in place.
void PhoneDevice::onPurchaseCallback(bool isSuccess, const std::string& verifyReceipt) {
    if (isSuccess) sendVerifyReceipt(verifyReceipt);
}

void PhoneDevice::sendVerifyReceipt(const std::string& verifyReceipt) {
    DataEyeManger::instance()->onChargeSuccess(orderId());
    sendDiamondShop(verifyReceipt);
    LocalShareManager::getInstance()->save(LocalShareManager::CHARGE, verifyReceipt);
}

void PhoneDevice::sendDiamondShop(const std::string& verifyReceipt) {
    using game::common::Constants;
    game::net::data::c::CDiamondshop m;
    m.platform = game::common::Config::device;
    m.receipt = verifyReceipt;
    const auto& unixTime = game::net::message::ConnectMessage::hooks.unixTime;
    const auto rand = unixTime ? unixTime()
                               : std::chrono::duration_cast<std::chrono::seconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
    // Set before signing: the signature covers this 32-bit value, and the message must carry the
    // same one.
    m.rand = static_cast<std::int32_t>(rand);
    m.signature = game::net::message::RoleInfomationMessage::receiptSignature(
        Constants::SID, com::net::SettingsFile::active.signing_key, Constants::username, m.rand);
    game::net::GameSocket::instance()->sendData(m);
}

// Empty until the language table is ready; addTips then shows the key instead.
std::string PhoneDevice::getLangue(const std::string& id) {
    return com::langue::Langue::isInited() ? com::langue::Langue::getLangue(id) : std::string();
}

void PhoneDevice::addTips(const std::string& key) {
    if (!com::view::ViewRuntime::hasJuggler()) return;
    const std::string t = getLangue(key);
    com::utils::RollTips::add(t.empty() ? key : t);
}

void PhoneDevice::debug(const std::string& text) {
    engine::log::debug(text);
}

void PhoneDevice::warn(const std::string& text) {
    engine::log::warn(text);
}

}  // namespace sdk
