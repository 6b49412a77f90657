/*
 * Connects the game with the store through the platform extension. init() prepares the callback
 * address and registers the listeners; pay() hands a purchase to the SDK proxy and returns without
 * a result. The result comes later as a PAY_RECEIVED event, which onPay() posts to chargeUrl with
 * the fields of chargeForm(), and the reply decides which tip is shown.
 */
#include "client/sdk/DGoogleENDevice.h"

#include <cctype>
#include <cstring>
#include <string_view>

#include "client/com/korvalis/PlatformSDK/ExtensionContext.h"
#include "client/com/korvalis/PlatformSDK/SdkExtension.h"
#include "client/com/korvalis/PlatformSDK/SdkExtensionEvent.h"
#include "client/com/korvalis/PlatformSDK/SdkProxy.h"
#include "client/com/net/SettingsFile.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/sdk/HttpClient.h"
#include "engine/core/Log.h"

namespace sdk {

using com::korvalis::PlatformSDK::ExtensionContext;
using com::korvalis::PlatformSDK::SdkExtension;
using com::korvalis::PlatformSDK::SdkExtensionEvent;
using com::korvalis::PlatformSDK::SdkProxy;

std::string DGoogleENDevice::encodeURI(const std::string& text) {
    static const char* kept = ";,/?:@&=+$-_.!~*'()#";
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        // strchr() also finds the closing zero of kept, so a zero byte is excluded first and comes
        // out as %00.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           (c != 0 && std::strchr(kept, c) != nullptr);
        if (plain) {
            out += static_cast<char>(c);
        } else {
            // High half first: byte 0xC3 gives 12 and 3, so "%C3". The percent sign is not in kept
            // and becomes "%25", even in text that is already encoded.
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> DGoogleENDevice::chargeForm(const std::string& data,
                                                                             const std::string& sign) {
    return {{"mod", "callback"},
            {"act", "a_gen"},
            {"payment_method", "google_play"},
            {"data", encodeURI(data)},
            {"sign", encodeURI(sign)}};
}

bool DGoogleENDevice::isWebAddress(const std::string& url) {
    constexpr std::string_view scheme = "https://";
    // Refuses the bare scheme too, which makes the read of the host's first character below valid.
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    const char host = url[scheme.size()];
    if (host == '/' || host == '@' || host == ':') return false;
    // Read as unsigned, since bytes from 0x80 up would be negative in a signed char and count as
    // control characters.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

void DGoogleENDevice::init() {
    PhoneDevice::init();
    // The store-payment callback lives on the server-list host.
    if (chargeUrl.empty()) {
        std::string base = com::net::SettingsFile::active.web_base;
        if (!base.empty() && base.back() != '/') base += '/';
        chargeUrl = base + "charge.php";
    }
    // Each run adds another set of listeners, so init() must run only once; a second run would
    // post each purchase twice.
    auto bus = com::view::ViewDispatcher::instance();
    connections_.emplace_back(bus->addEventListener("5", [](engine::Event& e) {
        // A payload of another type, such as a const char*, gives null here and is ignored.
        if (const auto* url = std::any_cast<std::string>(&e.data()); url && isWebAddress(*url))
            SdkExtension::getSdkProxy()->web(*url);
    }));
    connections_.emplace_back(bus->addEventListener("6", [](engine::Event& e) {
        if (const auto* name = std::any_cast<std::string>(&e.data()))
            SdkExtension::getSdkProxy()->market(*name);
    }));
    connections_.emplace_back(SdkExtension::getSdkProxy()->addEventListener(
        SdkExtensionEvent::PAY_RECEIVED, [this](engine::Event& e) { onPay(e); }));
}

void DGoogleENDevice::pay(const std::string& productId, const std::string& productName, double productPrice,
                          int productCount, const std::string& orderTag, int diamond) {
    PhoneDevice::pay(productId, productName, productPrice, productCount, orderTag, diamond);
    // Under an application id other than APP_ID the proxy gets an empty key.
    const std::string key = applicationId == APP_ID ? publicKey : std::string();
    SdkExtension::getSdkProxy()->pay(productName, orderTag, key);
}

void DGoogleENDevice::onPay(engine::Event& e) {
    auto* pay = dynamic_cast<SdkExtensionEvent*>(&e);
    if (!pay || !pay->payFlag) return;
    engine::log::debug("store purchase: callback to " + chargeUrl);
    // The reply has to equal "success" exactly; one with a trailing line break tips "buyLose". The
    // failure function is empty, so a failed transfer shows no tip.
    HttpClient::send(
        chargeUrl, chargeForm(pay->data, pay->sign),
        [](const std::string& reply) { addTips(reply == "success" ? "buySuccess" : "buyLose"); }, {}, "post");
}

}  // namespace sdk
