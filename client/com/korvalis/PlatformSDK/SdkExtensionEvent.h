#pragma once
#include <string>

#include "engine/display/Event.h"

namespace com::korvalis::PlatformSDK {

// The end of a store purchase: success with the store's purchase data and signature, or not.
class SdkExtensionEvent : public engine::Event {
public:
    static constexpr const char* PAY_RECEIVED = "com.korvalis.PlatformSDK.function.Pay";
    explicit SdkExtensionEvent(std::string type, bool bubbles = false) : Event(std::move(type), bubbles) {}

    bool payFlag = false;
    std::string data;
    std::string sign;
};

}  // namespace com::korvalis::PlatformSDK
