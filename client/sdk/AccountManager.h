#pragma once
#include <functional>
#include <string>

namespace sdk {

// The door to the device adapter of the edition. The adapter itself (store payment) comes with the
// platform services; until then the calls that forward to it do nothing, as this edition's adapter does.
class AccountManager {
public:
    // Class name of the device adapter that init() creates.
    inline static std::string curr_device_class;

    // A native alert titled with the built-in "tips_title"; a button without a function only closes it.
    static void showAlert(const std::string& message, std::function<void()> onOk = nullptr,
                          const std::string& okLabel = "", std::function<void()> onCancel = nullptr,
                          const std::string& cancelLabel = "");
    // Quits the application on Android, nothing elsewhere.
    static void exitApp();
    static void showBar() {}
    static void hideBar() {}
    static void exit() {}
};

}  // namespace sdk
