#pragma once
#include <string>

namespace engine {

// Facts about the device the app runs on. Detected from SDL at start; every fact can be set (tests,
// profiles).
class Device {
public:
    // `profile` is "android" (the phone build's behaviour) or "desktop"; facts come from SDL and the profile.
    static Device detect(const std::string& profile);

    const std::string& profile() const { return profile_; }
    bool isDesktop() const { return profile_ == "desktop"; }
    // Runtime maker string, e.g. "Android Linux" or "Desktop Linux".
    const std::string& manufacturer() const { return manufacturer_; }
    const std::string& os() const { return os_; }
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    float dpi() const { return dpi_; }
    bool debugRuntime() const { return debugRuntime_; }
    bool networkAvailable() const { return networkAvailable_; }
    bool wifi() const { return wifi_; }
    bool keepAwake() const { return keepAwake_; }
    const std::string& storageFolder() const { return storageFolder_; }
    const std::string& assetFolder() const { return assetFolder_; }
    // The remote-notification token. No push service reaches this runtime, so it gives a stand-in: the
    // same for one storage folder (one install), different for another.
    std::string pushToken() const;

    void setProfile(std::string v) { profile_ = std::move(v); }
    void setManufacturer(std::string v) { manufacturer_ = std::move(v); }
    void setOs(std::string v) { os_ = std::move(v); }
    void setScreenSize(int width, int height) {
        screenWidth_ = width;
        screenHeight_ = height;
    }
    void setDpi(float v) { dpi_ = v; }
    void setDebugRuntime(bool v) { debugRuntime_ = v; }
    void setNetworkAvailable(bool v) { networkAvailable_ = v; }
    void setWifi(bool v) { wifi_ = v; }
    // Keeps the screen on (disables the screen saver) or gives it back to the system.
    void setKeepAwake(bool v);
    void setStorageFolder(std::string v) { storageFolder_ = std::move(v); }
    void setAssetFolder(std::string v) { assetFolder_ = std::move(v); }

private:
    std::string profile_ = "android";
    std::string manufacturer_;
    std::string os_;
    int screenWidth_ = 960;
    int screenHeight_ = 640;
    float dpi_ = 160;
    bool debugRuntime_ = false;
    bool networkAvailable_ = true;
    bool wifi_ = true;
    bool keepAwake_ = false;
    std::string storageFolder_;
    std::string assetFolder_;
};

}  // namespace engine
