/*
 * Finds the device kind by searching the lowercased system string for known names. setDevice
 * stores the facts and drops the kept kind. getType computes it again when next asked, and isIOS
 * builds on that.
 */
#include "client/game/utils/DeviceType.h"

#include <algorithm>
#include <cctype>

namespace game::utils {

std::string DeviceType::classify(const std::string& os, double dpi, bool desktopProfile) {
    std::string s = os;
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    auto has = [&](const char* part) { return s.find(part) != std::string::npos; };
    // Longer names go first: "ipad3" also contains "ipad" and would otherwise end as IPAD.
    if (has("ipad3")) return IPAD3;
    if (has("ipad2")) return IPAD2;
    if (has("ipad")) return IPAD;
    if (has("iphone")) return dpi > 300 ? IPHONE4 : IPHONE3;
    if (has("itouch")) return ITOUCH;
    // The mobile names above win even when desktopProfile is set.
    if (desktopProfile || has("mac") || has("windows")) return DESKTOP;
    return MISC;
}

void DeviceType::setDevice(std::string os, double dpi, bool desktopProfile) {
    os_ = std::move(os);
    dpi_ = dpi;
    desktop_ = desktopProfile;
    type_.reset();
}

const std::string& DeviceType::getType() {
    if (!type_) type_ = classify(os_, dpi_, desktop_);
    return *type_;
}

bool DeviceType::isIOS() {
    const std::string& t = getType();
    return t == IPAD3 || t == IPAD2 || t == IPAD || t == IPHONE4 || t == IPHONE3 || t == ITOUCH;
}

void DeviceType::reset() {
    os_.clear();
    dpi_ = 160;
    desktop_ = false;
    type_.reset();
}

}  // namespace game::utils
