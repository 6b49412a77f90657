/*
 * Subscribes to an extension context on construction and translates its payment status into an
 * SdkExtensionEvent for its own listeners. The context must be present from the start and is
 * released by dispose, after which extension() throws.
 */
#include "client/com/korvalis/PlatformSDK/SdkEventDispatcher.h"

#include "client/com/korvalis/PlatformSDK/ExtensionContext.h"
#include "client/com/korvalis/PlatformSDK/SdkExtensionEvent.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace com::korvalis::PlatformSDK {

SdkEventDispatcher::SdkEventDispatcher(std::shared_ptr<ExtensionContext> context)
    : context_(std::move(context)) {
    if (!context_) throw engine::Error(NO_CONTEXT);
    // The callback captures a raw this, and the context may be shared and outlive this object, so
    // both the destructor and dispose clear it.
    context_->setStatusListener(
        [this](const std::string& code, const std::string& level) { onStatus(code, level); });
}

SdkEventDispatcher::~SdkEventDispatcher() {
    if (context_) context_->dispose();
}

const std::shared_ptr<ExtensionContext>& SdkEventDispatcher::extension() const {
    if (!context_) throw engine::Error(CONTEXT_GONE);
    return context_;
}

void SdkEventDispatcher::onStatus(const std::string& code, const std::string& level) {
    if (code != SdkExtensionEvent::PAY_RECEIVED) {
        engine::log::debug("platform extension status: " + code);
        return;
    }
    // Splits the level on "&" and keeps empty parts, so an empty level still yields one part.
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const auto at = level.find('&', start);
        parts.push_back(level.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    SdkExtensionEvent e(SdkExtensionEvent::PAY_RECEIVED);
    // Success needs exactly three parts: "PaySuccess&D&S" gives data "D" and sign "S". Any other
    // shape, such as a lone word or four parts, is still dispatched, with payFlag false and both
    // strings empty.
    if (parts.size() == 3 && parts[0] == "PaySuccess") {
        e.payFlag = true;
        e.data = parts[1];
        e.sign = parts[2];
    }
    // The event lives on the stack, so a listener that wants to keep it must take a clone.
    dispatchEvent(e);
}

void SdkEventDispatcher::dispose() {
    if (context_) context_->dispose();
    context_.reset();
    removeEventListeners();
}

}  // namespace com::korvalis::PlatformSDK
