#pragma once
#include <optional>
#include <string>

namespace game::utils {

// The kind of device, from the runtime's operating-system string.
class DeviceType {
public:
    static constexpr const char* IPAD3 = "ipad3";
    static constexpr const char* IPAD2 = "ipad2";
    static constexpr const char* IPAD = "ipad";
    static constexpr const char* IPHONE4 = "iphone4";
    static constexpr const char* IPHONE3 = "iphone3";
    static constexpr const char* ITOUCH = "itouch";
    static constexpr const char* DESKTOP = "desktop";
    static constexpr const char* MISC = "misc";

    // The kind for an OS string and screen density; a desktop profile gives "desktop" whatever the OS
    // (this client's desktop builds run on Linux too).
    static std::string classify(const std::string& os, double dpi, bool desktopProfile = false);
    // Facts of the running device; the kind is computed on the first getType after them and kept.
    static void setDevice(std::string os, double dpi, bool desktopProfile);
    static const std::string& getType();
    static bool isIOS();
    // Forgets the kept kind and facts (a new process, in tests).
    static void reset();

private:
    inline static std::string os_;
    inline static double dpi_ = 160;
    inline static bool desktop_ = false;
    inline static std::optional<std::string> type_;
};

}  // namespace game::utils
