#include "client/game/scene/LoginScene.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/com/sound/SoundManager.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/view/login/SelectServerDlg.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "client/sdk/DataEyeManger.h"
#include "client/sdk/PushNotifications.h"
#include "engine/core/Log.h"
#include "engine/display/Image.h"

namespace game::scene {

void LoginScene::init() {
    setName("LoginScene");
    // The chat controller and the marquees close here once the chat panels exist.
    sdk::DataEyeManger::instance()->start();
    sdk::PushNotifications::getInstance()->start();
    com::dialog::DialogMgr::instance()->open<view::login::SelectServerDlg>(
        {}, {}, {}, com::dialog::Dialog::OPEN_MODE_TRANSLUCENCE, 0, 0);
}

void LoginScene::setData(const std::any&) {
    managers::GameMgr::instance()->initAllData();
    if (dataSet_) return;
    dataSet_ = true;
    auto bg = view::viewBase::LayoutKit::image("bg", 0, 0);
    addChildAt(bg, 0);
    try {
        auto sound = com::sound::SoundManager::instance();
        sound->stopSound(MUSIC);
        sound->playSound(MUSIC, true, 0, 99999);
        sound->tweenVolume(MUSIC, 0.75, 2);
    } catch (const std::exception& e) {
        engine::log::warn(std::string("login music: ") + e.what());
    }
}

void LoginScene::dispose() {
    try {
        com::sound::SoundManager::instance()->tweenVolumeSmall(MUSIC, 0, 1);
    } catch (const std::exception& e) {
        engine::log::warn(std::string("login music: ") + e.what());
    }
    BaseScene::dispose();
}

}  // namespace game::scene
