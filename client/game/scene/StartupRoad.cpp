/*
 * Runs the static install step of six view and battle classes in a fixed order and keeps no state
 * of its own.
 */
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

// Nothing is caught here, so an exception from one step leaves the steps after it undone and
// reaches the caller.
void StartupRoad::install() {
    view::city::CityFace::install();
    BattleLoader::install();
    view::arena::ArenaScreens::install();
    view::task::RewardDialogs::install();
    view::new2Guide::NewGuide2Manager::install();
    view::strategy::StrategyDlg::install();
}

}  // namespace game::scene
