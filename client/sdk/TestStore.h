#pragma once
#include <string>

namespace sdk {

// The store of demo runs: the platform extension's purchase answers at once with a purchase record
// (product id, the order tag as developer payload) and a test signature, which the device adapter hands
// to the store-payment callback of the stand-in server as a real purchase would be.
class TestStore {
public:
    TestStore() = delete;
    static void install();
    static void uninstall();
    // The purchase record the store answers with.
    static std::string purchaseData(const std::string& productId, const std::string& orderTag);
};

}  // namespace sdk
