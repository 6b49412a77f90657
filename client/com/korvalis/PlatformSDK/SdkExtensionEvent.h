#pragma once
#include <memory>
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

    // A fresh event of the same type and bubbling, with the three fields.
    std::shared_ptr<SdkExtensionEvent> clone() const {
        auto e = std::make_shared<SdkExtensionEvent>(type(), bubbles());
        e->payFlag = payFlag;
        e->data = data;
        e->sign = sign;
        return e;
    }
};

}  // namespace com::korvalis::PlatformSDK
