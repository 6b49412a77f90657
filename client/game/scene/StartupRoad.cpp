#include "client/game/scene/StartupRoad.h"

#include "client/Main.h"
#include "client/com/scene/SceneMgr.h"
#include "client/game/dialog/MsgDialog.h"
#include "client/game/net/message/ConnectMessage.h"
#include "client/game/net/message/RoleInfomationMessage.h"
#include "client/game/scene/BattleLoader.h"
#include "client/game/scene/GameLoadingScene.h"
#include "client/game/scene/LoginScene.h"
#include "client/game/scene/UpdateGameScene.h"
#include "client/game/view/arena/ArenaScreens.h"
#include "client/game/view/city/CityFace.h"
#include "client/game/view/new2Guide/NewGuide2Manager.h"
#include "client/game/view/strategy/StrategyDlg.h"
#include "client/game/view/task/RewardDialogs.h"
#include "client/sdk/HttpServerList.h"

namespace game::scene {

void StartupRoad::install() {
    using net::message::ConnectMessage;
    using net::message::RoleInfomationMessage;
    auto isLogin = [] { return com::scene::SceneMgr::instance()->isScene<LoginScene>(); };
    if (!ConnectMessage::hooks.isLoginScene) ConnectMessage::hooks.isLoginScene = isLogin;
    if (!Main::hooks.isLoginScene) Main::hooks.isLoginScene = isLogin;
    if (!ConnectMessage::hooks.gotoGameLoading)
        ConnectMessage::hooks.gotoGameLoading = [] {
            com::scene::SceneMgr::instance()->changeScene<GameLoadingScene>();
        };
    if (!RoleInfomationMessage::hooks.gotoCity)
        RoleInfomationMessage::hooks.gotoCity = [] {
            com::scene::SceneMgr::instance()->changeScene<view::city::CityFace>();
        };
    view::city::CityFace::install();
    BattleLoader::install();
    view::arena::ArenaScreens::install();
    view::task::RewardDialogs::install();
    view::new2Guide::NewGuide2Manager::install();
    view::strategy::StrategyDlg::install();
}

}  // namespace game::scene
