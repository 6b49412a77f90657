/*
 * Holds the extension context and turns incoming status strings into events. onStatus cuts the
 * level text at '&', chooses the event by code and fills it from the pieces; other codes are
 * dropped. After dispose() statuses are ignored, while extension() throws.
 */
#include "client/com/test/ane/tarnwick/platform/ToolBase.h"

#include <cstdlib>

#include "client/com/test/ane/tarnwick/platform/UpdateExtensionEvent.h"
#include "engine/core/Error.h"

namespace com::test::ane::tarnwick::platform {
namespace {

// Keeps empty pieces and returns at least one, so parts[0] in onStatus exists even for an empty
// level.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const auto at = text.find('&', start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

// Takes the text only when strtoll consumed all of it: "42" gives 42, "42x" gives 0.
long long number(const std::string& text) {
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    return end && *end == '\0' ? v : 0;
}

}  // namespace

ToolBase::ToolBase(std::shared_ptr<ExtensionContext> context) : context_(std::move(context)) {
    if (!context_) throw engine::Error("ToolBase: an extension context is required");
}

ExtensionContext& ToolBase::extension() const {
    if (!context_) throw engine::Error("ToolBase: the extension context is gone");
    return *context_;
}

void ToolBase::onStatus(const std::string& code, const std::string& level) {
    if (!context_) return;
    const auto parts = split(level);
    if (code == UpdateExtensionEvent::UPDATE_RECEIVED) {
        UpdateExtensionEvent e(UpdateExtensionEvent::UPDATE_RECEIVED);
        e.updateFlag = parts[0] == "UpdateFial";
        dispatchEvent(e);
    } else if (code == UpdateExtensionEvent::UPDATE_CUONT_RECEIVED) {
        UpdateExtensionEvent e(UpdateExtensionEvent::UPDATE_CUONT_RECEIVED);
        // "UpdatePross&3&100" gives prossId 3 and cuontLength 100; any other shape is still
        // dispatched, with both left at 0.
        if (parts.size() == 3 && parts[0] == "UpdatePross") {
            e.prossId = static_cast<std::int32_t>(number(parts[1]));
            e.cuontLength = static_cast<std::uint32_t>(number(parts[2]));
        }
        dispatchEvent(e);
    }
}

void ToolBase::dispose() {
    removeEventListeners();
    context_.reset();
}

}  // namespace com::test::ane::tarnwick::platform
