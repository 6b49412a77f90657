/*
 * Drives the step between login and the first player data. init shows the bar and defers
 * startLoading, which fills one asset queue; the queue's progress callback moves the bar and, once
 * full, sends the data request a single time. Event "1" sends that request again without touching
 * the queue.
 */
#include "client/game/scene/GameLoadingScene.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/utils/ShowLoader.h"
#include "client/game/data/NewDialogData.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/net/GameSocket.h"
#include "client/game/net/data/c/CRetrieveAllData.h"
#include "client/game/net/message/ConnectMessage.h"
#include "client/game/utils/ConverURL.h"
#include "client/game/utils/LocalShareManager.h"
#include "client/sdk/HttpServerList.h"
#include "client/sdk/PushNotifications.h"

namespace game::scene {

const std::vector<std::string>& GameLoadingScene::assetPaths() {
    static const std::vector<std::string> paths{"voice/", "skill/skill_111", "icon/",      "effect/",
                                                "home/",  "fight/",          "fightaudio/"};
    return paths;
}

void GameLoadingScene::init() {
    setName("GameLoadingScene");
    // With no list, the saved value stays as it was.
    if (sdk::HttpServerList::list_login) {
        std::vector<engine::Value> ids;
        for (const auto& s : *sdk::HttpServerList::list_login) ids.emplace_back(s->sid);
        utils::LocalShareManager::getInstance()->save(utils::LocalShareManager::SERVER,
                                                      engine::Value::array(std::move(ids)));
    }
    // The widgets must exist before setRatio(1), which seeks the bar and lays everything out.
    buildPresentation(40);
    sdk::PushNotifications::getInstance()->start();
    com::dialog::DialogMgr::instance()->closeAllDialog();
    com::utils::ShowLoader::remove();
    setRatio(1);
    delayCall([this] { startLoading(); }, 0.1);
}

void GameLoadingScene::addListenerHandler() {
    addContextListener("1", delegate(&GameLoadingScene::onReconnected));
}

void GameLoadingScene::setRatio(int value) {
    LoadingScene::setRatio(value, com::langue::Langue::getLangue("loader"));
}

void GameLoadingScene::startLoading() {
    // init left the ratio at 1; back at 0, the queue's own 1 percent is shown instead of ignored.
    ratio_ = 0;
    auto assets = manager::AssetMgr::instance();
    data::NewDialogData::loadAllRes(
        [&assets](const std::string& path) { assets->enqueue(utils::ConverURL::conver(path).string()); });
    for (const auto& p : assetPaths()) assets->enqueue(utils::ConverURL::conver(p).string());
    // The queue holds only a weak pointer, so progress that arrives after the scene is gone does
    // nothing.
    std::weak_ptr<GameLoadingScene> weak = std::static_pointer_cast<GameLoadingScene>(shared_from_this());
    assets->loadQueue([weak](double p) {
        auto self = weak.lock();
        if (!self) return;
        self->setRatio(static_cast<int>(p * 100));
        // loaded_ keeps a repeated report of 1 from sending a second request. A progress of 0.756
        // truncates to 75 and stops here.
        if (p < 1 || self->loaded_) return;
        self->loaded_ = true;
        net::message::ConnectMessage::isAutoLogin = true;
        self->setText(com::langue::Langue::getLangue("login"));
        self->sendRetrieveAll();
    });
}

void GameLoadingScene::sendRetrieveAll() {
    net::GameSocket::instance()->sendData(net::data::c::CRetrieveAllData{});
    com::utils::ShowLoader::remove();
}

void GameLoadingScene::onReconnected(engine::Event&) {
    sendRetrieveAll();
}

}  // namespace game::scene
