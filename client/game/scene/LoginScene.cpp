/*
 * Closes the chat views, starts the two sdk services and opens the server choice in init(), then
 * resets the game data and builds background and music in setData(). The flag dataSet_ separates
 * what each setData() call repeats from what is done once per scene object. dispose() tweens the
 * music down before the base class tears the scene down.
 */
#include "client/game/scene/LoginScene.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/com/sound/SoundManager.h"
#include "client/game/common/Constants.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/view/chat/ChatViews.h"
#include "client/game/view/login/SelectServerDlg.h"
#include "client/sdk/DataEyeManger.h"
#include "client/sdk/PushNotifications.h"
#include "engine/core/Log.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"

namespace game::scene {

void LoginScene::init() {
    setName("LoginScene");
    view::chat::ChatViews::closeAll();
    sdk::DataEyeManger::instance()->start();
    sdk::PushNotifications::getInstance()->start();
    com::dialog::DialogMgr::instance()->open<view::login::SelectServerDlg>(
        {}, {}, {}, com::dialog::Dialog::OPEN_MODE_TRANSLUCENCE, 0, 0);
}

void LoginScene::setData(const std::any&) {
    managers::GameMgr::instance()->initAllData();
    // The reset above runs on each call; the guard keeps a repeated call from adding a second
    // background or restarting the music.
    if (dataSet_) return;
    dataSet_ = true;
    const float w =
        static_cast<float>(common::Constants::virtualWidth > 0 ? common::Constants::virtualWidth
                                                               : common::Constants::standardWidth);
    const float h = static_cast<float>(common::Constants::standardHeight);
    engine::Ptr<engine::DisplayObject> bg;
    if (auto t = manager::AssetMgr::instance()->getTexture("bg")) {
        bg = std::make_shared<engine::Image>(t);
        // Centres the image: 1136 wide in a 960 wide scene gives x = -88, so both sides lose the
        // same strip.
        bg->setX((w - bg->width()) / 2);
    } else {
        bg = std::make_shared<engine::Quad>(w, h, engine::Color{0x1c, 0x2a, 0x44, 0xff});
    }
    bg->setName("bg");
    addChildAt(bg, 0);
    try {
        auto sound = com::sound::SoundManager::instance();
        // dispose() only tweens the volume, so a track from an earlier visit is stopped before it
        // starts again.
        sound->stopSound(MUSIC);
        sound->playSound(MUSIC, true, 0, 99999);
        sound->tweenVolume(MUSIC, 0.75, 2);
    } catch (const std::exception& e) {
        engine::log::warn(std::string("login music: ") + e.what());
    }
}

void LoginScene::dispose() {
    // The catch lets the base dispose below run even when the sound call throws.
    try {
        com::sound::SoundManager::instance()->tweenVolumeSmall(MUSIC, 0, 1);
    } catch (const std::exception& e) {
        engine::log::warn(std::string("login music: ") + e.what());
    }
    BaseScene::dispose();
}

}  // namespace game::scene
