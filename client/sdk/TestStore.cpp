/*
 * Answers purchase calls of the platform extension from inside the client. install puts a handler
 * in ExtensionContext::native; it looks up name and price, opens TestStoreSheet and, once the
 * player answers, reports a PAY_RECEIVED status through the extension. A success carries the
 * purchase record and a signature text, joined by "&".
 */
#include "client/sdk/TestStore.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "client/com/korvalis/PlatformSDK/ExtensionContext.h"
#include "client/com/korvalis/PlatformSDK/SdkExtension.h"
#include "client/com/korvalis/PlatformSDK/SdkExtensionEvent.h"
#include "client/com/korvalis/PlatformSDK/SdkFunctionEnum.h"
#include "client/com/korvalis/PlatformSDK/SdkProxy.h"
#include "client/game/data/DiamondShopData.h"
#include "client/sdk/TestStoreSheet.h"
#include "engine/core/Log.h"

namespace sdk {

using com::korvalis::PlatformSDK::ExtensionContext;
using com::korvalis::PlatformSDK::SdkExtension;
using com::korvalis::PlatformSDK::SdkExtensionEvent;
using com::korvalis::PlatformSDK::SdkFunctionEnum;
using com::korvalis::PlatformSDK::SdkProxy;

namespace {
// Counts records since program start, so the first is "TEST.1" and the numbers begin again with
// each run.
int orders = 0;
}

std::string TestStore::purchaseData(const std::string& productId, const std::string& orderTag) {
    // The length test below matters for a lone quote character, which would count as both the
    // front and the back.
    std::string id = productId;
    // The product table quotes its ids.
    if (id.size() >= 2 && id.front() == '"' && id.back() == '"') id = id.substr(1, id.size() - 2);
    return nlohmann::json{{"orderId", "TEST." + std::to_string(++orders)},
                          {"productId", id},
                          {"purchaseState", 0},
                          {"developerPayload", orderTag}}
        .dump();
}

// Compares the id exactly as the table holds it, quotes included, so callers must pass the
// unstripped form. An unknown id comes back as its own name with the price "?".
std::pair<std::string, std::string> TestStore::product(const std::string& productId) {
    for (const auto& row : game::data::DiamondShopData::list) {
        if (!row || row->idNume != productId) continue;
        // A ready price text wins over the number. Otherwise a price of 4.5 with the locale text
        // "USD" reads "USD 4.50"; a price that is not finite falls through to "?".
        if (!row->usd.empty()) return {row->name, row->usd};
        if (!std::isfinite(row->price)) break;
        char price[32];
        std::snprintf(price, sizeof price, "%.2f", row->price);
        return {row->name, row->priceLocale + " " + price};
    }
    return {productId, "?"};
}

void TestStore::install() {
    ExtensionContext::native = [](const std::string& function, const std::vector<std::string>& args) {
        if (function != SdkFunctionEnum::PAY || args.size() < 2) return;
        // Copied because the answer comes after this call has returned, when the argument list may
        // be gone.
        const std::string productId = args[0], orderTag = args[1];
        const auto [name, price] = product(productId);
        // Nothing is charged before the player confirms the store's own sheet.
        const bool shown = TestStoreSheet::open(name, price, [productId, orderTag](bool ok) {
            auto proxy = SdkExtension::getSdkProxy();
            if (!ok) {
                engine::log::info("test store: purchase of " + productId + " cancelled");
                proxy->extension()->status(SdkExtensionEvent::PAY_RECEIVED, "PayCancel");
                return;
            }
            engine::log::info("test store: purchase of " + productId);
            proxy->extension()->status(SdkExtensionEvent::PAY_RECEIVED,
                                       "PaySuccess&" + purchaseData(productId, orderTag) + "&test-signature");
        });
        if (!shown) engine::log::warn("test store: no purchase sheet for " + productId + ", nothing charged");
    };
}

// Stops new purchases from reaching the handler. A sheet already open holds its own callback and
// still reports its answer.
void TestStore::uninstall() {
    ExtensionContext::native = nullptr;
}

}  // namespace sdk
