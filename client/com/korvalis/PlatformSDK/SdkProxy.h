#pragma once
#include <memory>
#include <string>

#include "client/com/korvalis/PlatformSDK/SdkEventDispatcher.h"

namespace com::korvalis::PlatformSDK {

// The calls of the platform extension: a purchase, a web page, the store page.
class SdkProxy : public SdkEventDispatcher {
public:
    using SdkEventDispatcher::SdkEventDispatcher;

    void pay(const std::string& productName, const std::string& cpOrderId, const std::string& key);
    void web(const std::string& url);
    void market(const std::string& packageName);
};

}  // namespace com::korvalis::PlatformSDK
