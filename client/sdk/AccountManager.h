#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace sdk {

class IPhoneDevice;

// The door to the device adapter of the edition: init creates it (none on Windows), and the login,
// payment, bar and exit calls go to it; without an adapter they do nothing.
class AccountManager {
public:
    // Class name of the device adapter that init() creates.
    inline static std::string curr_device_class;

    // The one door; its operations are statics, so callers may also name the class.
    static std::shared_ptr<AccountManager> instance();

    // Fills the device-letter table and, off Windows, builds the adapter named by curr_device_class
    // with the device code and runs its init (once).
    static void init();
    // The adapter, null before init and on Windows.
    static const std::shared_ptr<IPhoneDevice>& device() { return device_; }
    // The device letter of a device code, empty when none.
    static std::string letterOf(const std::string& deviceCode);
    // productId "-" SID "-" letter UID "-" Unix seconds.
    static std::string createTag(const std::string& productId);
    static void pay(const std::string& productId, const std::string& productName, int productPrice,
                    int productCount, int diamond);
    static void login(std::function<void()> onSuccess, std::function<void()> onFail);
    static void loginOut();
    static std::string accountId();
    // Unix time in whole seconds (tests replace it).
    inline static std::function<long long()> unixTime;
    // Forgets the adapter (tests).
    static void reset() { device_.reset(); }

    // A native alert titled with the built-in "tips_title"; a button without a function only closes it.
    static void showAlert(const std::string& msg, std::function<void()> onAlertOk = nullptr,
                          const std::string& okLable = "", std::function<void()> onAlertClosed = nullptr,
                          const std::string& cancleLable = "");
    // A two-button question inside the app, which leaves the main loop running; returns false when it
    // cannot be shown (set by the common dialogs).
    using Confirm =
        std::function<bool(const std::string& message, std::function<void()> onOk, const std::string& okLabel,
                           std::function<void()> onCancel, const std::string& cancelLabel)>;
    inline static Confirm confirm;
    // The question through `confirm`, or the native alert when it cannot be shown in the app.
    static void ask(const std::string& message, std::function<void()> onOk, const std::string& okLabel,
                    std::function<void()> onCancel, const std::string& cancelLabel);
    // Quits the application on Android, nothing elsewhere.
    static void exitApp();
    static void showBar();
    static void hideBar();
    static void exit();
    static void exitPay();

private:
    inline static std::shared_ptr<IPhoneDevice> device_;
};

}  // namespace sdk
