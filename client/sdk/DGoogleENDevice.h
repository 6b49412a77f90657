#pragma once
#include <string>

#include "client/sdk/PhoneDevice.h"
#include "engine/signal/ScopedConnection.h"

namespace engine {
class Event;
}

namespace sdk {

// The Google Play adapter: purchases through the platform extension, each confirmed to the payment
// callback service; the bus events "5" and "6" open a web page and the store page.
class DGoogleENDevice : public PhoneDevice, public std::enable_shared_from_this<DGoogleENDevice> {
public:
    static constexpr const char* APP_ID = "com.korvaa.lufien.google";
    // Settings of the build.
    inline static std::string chargeUrl;  // ".../charge.php" on the server-list host
    inline static std::string publicKey;  // the store's RSA public key, base64
    inline static std::string applicationId = APP_ID;

    using PhoneDevice::PhoneDevice;

    // Only https addresses of a host, without blanks or control characters, open as a web page.
    static bool isWebAddress(const std::string& url);

    void init() override;
    void pay(const std::string& productId, const std::string& productName, double productPrice,
             int productCount, const std::string& orderTag, int diamond) override;

    // encodeURI: every UTF-8 byte percent-encoded except letters, digits and ;,/?:@&=+$-_.!~*'()#.
    static std::string encodeURI(const std::string& text);
    // The payment callback's form fields for one purchase.
    static std::vector<std::pair<std::string, std::string>> chargeForm(const std::string& data,
                                                                       const std::string& sign);

private:
    void onPay(engine::Event& e);
    std::vector<engine::ScopedConnection> connections_;
};

}  // namespace sdk
