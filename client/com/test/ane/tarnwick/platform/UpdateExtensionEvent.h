#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/Event.h"

namespace com::test::ane::tarnwick::platform {

// A status of the package-update extension: a failure report or download progress.
class UpdateExtensionEvent : public engine::Event {
public:
    static constexpr const char* UPDATE_RECEIVED = "com.fesko.test.ane.func";
    static constexpr const char* UPDATE_CUONT_RECEIVED = "com.fesko.test.ane.func.UpdateManager";

    explicit UpdateExtensionEvent(std::string type, bool bubbles = false) : Event(std::move(type), bubbles) {}

    std::int32_t prossId = 0;
    std::uint32_t cuontLength = 0;
    bool updateFlag = false;

    // A fresh event of the same type and bubbling, with the three fields.
    std::shared_ptr<UpdateExtensionEvent> clone() const {
        auto e = std::make_shared<UpdateExtensionEvent>(type(), bubbles());
        e->prossId = prossId;
        e->cuontLength = cuontLength;
        e->updateFlag = updateFlag;
        return e;
    }
};

}  // namespace com::test::ane::tarnwick::platform
