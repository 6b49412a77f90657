#include "client/sdk/AccountManager.h"

#include <vector>

#include "client/Main.h"
#include "client/game/common/Config.h"
#include "client/game/common/Constants.h"
#include "client/game/data/Val.h"
#include "engine/core/Log.h"

namespace sdk {

void AccountManager::showAlert(const std::string& message, std::function<void()> onOk,
                               const std::string& okLabel, std::function<void()> onCancel,
                               const std::string& cancelLabel) {
    const std::string& lan = game::common::Config::Device_Lan;
    Main* main = Main::current();
    if (!main) {
        engine::log::warn("alert without a running app: " + message);
        return;
    }
    std::vector<std::string> buttons{okLabel.empty() ? game::data::Val::getlange("OK", lan) : okLabel};
    if (!cancelLabel.empty()) buttons.push_back(cancelLabel);
    main->app().alert(game::data::Val::getlange("tips_title", lan), message, buttons,
                      [onOk = std::move(onOk), onCancel = std::move(onCancel)](int button) {
                          if (button == 0 && onOk) onOk();
                          if (button == 1 && onCancel) onCancel();
                      });
}

void AccountManager::exitApp() {
    if (!game::common::Constants::ANDROID) return;
    if (Main* main = Main::current()) main->app().quit();
}

}  // namespace sdk
