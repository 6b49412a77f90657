#pragma once
#include <string>
#include <utility>

namespace sdk {

// The store of demo runs: the platform extension's purchase shows the store's sheet with the product's
// price; OK answers with a purchase record (product id, the order tag as developer payload) and a test
// signature, which the device adapter hands to the store-payment callback of the stand-in server as a
// real purchase would be; Cancel answers with a cancelled purchase and charges nothing.
class TestStore {
public:
    TestStore() = delete;
    static void install();
    static void uninstall();
    // The purchase record the store answers with.
    static std::string purchaseData(const std::string& productId, const std::string& orderTag);
    // The name and price the store shows for a product id of the diamond products.
    static std::pair<std::string, std::string> product(const std::string& productId);
};

}  // namespace sdk
