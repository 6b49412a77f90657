#pragma once
#include <functional>
#include <string>

namespace sdk {

// A device adapter: the platform's account, payment and bar services for one edition.
class IPhoneDevice {
public:
    virtual ~IPhoneDevice() = default;
    virtual void init() = 0;
    virtual void login(std::function<void()> onSuccess, std::function<void()> onFail) = 0;
    virtual void loginOut() = 0;
    virtual void exit() = 0;
    virtual std::string accountId() const = 0;
    virtual void pay(const std::string& productId, const std::string& productName, double productPrice,
                     int productCount, const std::string& orderTag, int diamond) = 0;
    virtual void showBar() = 0;
    virtual void hideBar() = 0;
    virtual void exitPay() = 0;
};

}  // namespace sdk
