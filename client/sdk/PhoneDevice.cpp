#include "client/sdk/PhoneDevice.h"

#include "client/com/langue/Langue.h"
#include "client/com/utils/RollTips.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/net/message/RoleInfomationMessage.h"
#include "client/game/utils/LocalShareManager.h"
#include "client/sdk/DataEyeManger.h"
#include "engine/core/Log.h"

namespace sdk {

using game::utils::LocalShareManager;

void PhoneDevice::init() {
    engine::log::debug("device adapter: " + device_type);
}

void PhoneDevice::login(std::function<void()> success, std::function<void()> fail) {
    onSuccess = std::move(success);
    onFail = std::move(fail);
}

void PhoneDevice::loginOut() {
    engine::log::debug("device adapter: logout");
}

std::string PhoneDevice::orderId() const {
    const engine::Value v = LocalShareManager::getInstance()->get(std::string(pay_device) + device_type);
    return v.isString() ? v.asString() : std::string();
}

void PhoneDevice::setOrderId(const std::string& id) {
    auto store = LocalShareManager::getInstance();
    store->save(std::string(pay_device) + device_type, id);
    store->flush();
}

void PhoneDevice::pay(const std::string&, const std::string&, double productPrice, int,
                      const std::string& orderTag, int) {
    setOrderId(orderTag);
    DataEyeManger::instance()->onCharge(orderTag, productPrice);
}

void PhoneDevice::loginCallBack(bool isSuccess) {
    auto success = std::move(onSuccess);
    auto fail = std::move(onFail);
    onSuccess = nullptr;
    onFail = nullptr;
    if (isSuccess && success) success();
    if (!isSuccess && fail) fail();
}

void PhoneDevice::onPurchaseCallback(bool isSuccess, const std::string& verifyReceipt) {
    if (isSuccess) sendVerifyReceipt(verifyReceipt);
}

void PhoneDevice::sendVerifyReceipt(const std::string& verifyReceipt) {
    DataEyeManger::instance()->onChargeSuccess(orderId());
    game::net::message::RoleInfomationMessage::sendDiamondShop(verifyReceipt);
    LocalShareManager::getInstance()->save(LocalShareManager::CHARGE, verifyReceipt);
}

void PhoneDevice::addTips(const std::string& key) {
    if (!com::view::ViewRuntime::hasJuggler()) return;
    const std::string t =
        com::langue::Langue::isInited() ? com::langue::Langue::getLangue(key) : std::string();
    com::utils::RollTips::add(t.empty() ? key : t);
}

}  // namespace sdk
