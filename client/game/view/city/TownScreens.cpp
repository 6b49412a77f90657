/*
 * Opens a dialog by name, stopping the town's animation first if asked. An unregistered name ends
 * in a tip and null before anything is stopped, so nothing needs resuming.
 */
#include "client/game/view/city/TownScreens.h"

#include <memory>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/utils/RollTips.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/manager/ZRGlobalDef.h"

namespace game::view::city {

using manager::ZRFunctionManager;
using manager::ZRGlobalDef;

com::dialog::IDialog::Callback TownScreens::resumeOnce() {
    auto done = std::make_shared<bool>(false);
    return [done](const std::any&) {
        // Copies of the callback share this flag, so only the first call resumes the town.
        if (std::exchange(*done, true)) return;
        ZRFunctionManager::executeFunction(ZRGlobalDef::PLAY_CITY_ANIMATABLE);
    };
}

engine::Ptr<com::dialog::Dialog> TownScreens::open(const std::string& name, bool pause,
                                                   const std::any& parameter) {
    auto dialogs = com::dialog::DialogMgr::instance();
    if (!com::dialog::DialogMgr::classByName(name)) {
        com::utils::RollTips::addLangue(COMING_TIP);
        return nullptr;
    }
    if (!pause) return dialogs->openByName(name, parameter);
    ZRFunctionManager::executeFunction(ZRGlobalDef::STOP_CITY_ANIMATABLE);
    auto resume = resumeOnce();
    auto dialog = dialogs->openByName(name, parameter, {}, resume);
    // Without a dialog no close can be counted on to resume the town; if the callback already ran,
    // this does nothing.
    if (!dialog) resume({});
    return dialog;
}

}  // namespace game::view::city
