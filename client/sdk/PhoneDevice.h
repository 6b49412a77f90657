#pragma once
#include <functional>
#include <string>

#include "client/sdk/IPhoneDevice.h"

namespace sdk {

// The default adapter, base of every edition's adapter: keeps the login callbacks, stores the order id
// of the last purchase and holds the default receipt road through the game server.
class PhoneDevice : public IPhoneDevice {
public:
    static constexpr const char* pay_device = "pay_device";
    explicit PhoneDevice(std::string deviceType) : device_type(std::move(deviceType)) {}

    void init() override;
    void login(std::function<void()> onSuccess, std::function<void()> onFail) override;
    void loginOut() override;
    void exit() override {}
    std::string accountId() const override { return {}; }
    void pay(const std::string& productId, const std::string& productName, double productPrice,
             int productCount, const std::string& orderTag, int diamond) override;
    void showBar() override {}
    void hideBar() override {}
    void exitPay() override {}

    // The order id of the last purchase (kept under "pay_device" + device code).
    std::string orderId() const;
    void setOrderId(const std::string& id);

    const std::string device_type;

    // The signed store receipt (10011) through the game socket, without the busy indicator.
    static void sendDiamondShop(const std::string& verifyReceipt);

protected:
    void loginCallBack(bool isSuccess);
    void onPurchaseCallback(bool isSuccess, const std::string& verifyReceipt = "");
    void sendVerifyReceipt(const std::string& verifyReceipt);
    static std::string getLangue(const std::string& id);
    // A floating tip with the key's language text, or the key itself.
    static void addTips(const std::string& key);
    static void debug(const std::string& text);
    static void warn(const std::string& text);

    std::function<void()> onSuccess;
    std::function<void()> onFail;
};

}  // namespace sdk
