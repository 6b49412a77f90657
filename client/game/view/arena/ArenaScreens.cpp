#include "client/game/view/arena/ArenaScreens.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/game/managers/ZRPvpInfoManager.h"
#include "client/game/net/data/s/SColiseumRivalFightInfo.h"
#include "client/game/view/arena/ArenaCreateNameDlg.h"
#include "client/game/view/arena/ArenaDialog.h"
#include "client/game/view/arena/ArenaEmbattleDialog.h"
#include "client/game/view/arena/ArenaResultView.h"
#include "client/game/view/arena/ArenaRoleDialog.h"
#include "client/game/view/arena/ConvertPropsDlg.h"

namespace game::view::arena {

void ArenaScreens::install() {
    using com::dialog::DialogMgr;
    DialogMgr::registerDialog<ArenaCreateNameDlg>("ArenaCreateNameDlg");
    DialogMgr::registerDialog<ArenaDialog>("ArenaDialog");
    DialogMgr::registerDialog<ArenaEmbattleDialog>("ArenaEmbattleDialog");
    DialogMgr::registerDialog<ArenaRoleDialog>("ArenaRoleDialog");
    DialogMgr::registerDialog<ConvertPropsDlg>("ConvertPropsDlg");
    DialogMgr::registerDialog<ArenaResultView>("ArenaResultView");
    managers::ZRPvpInfoManager::install();
    if (!managers::ZRPvpInfoManager::startFight)
        managers::ZRPvpInfoManager::startFight =
            [](const std::shared_ptr<net::data::s::SColiseumRivalFightInfo>& m) {
                DialogMgr::instance()->open<ArenaResultView>(m);
            };
}

}  // namespace game::view::arena
