/*
 * Makes five arena dialogs known to the dialog manager under string names, then has the pvp info
 * manager run its own install step; no dialog is opened here.
 */
#include "client/game/view/arena/ArenaScreens.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/game/managers/ZRPvpInfoManager.h"
#include "client/game/scene/BattleScene.h"
#include "client/game/view/arena/ArenaCreateNameDlg.h"
#include "client/game/view/arena/ArenaDialog.h"
#include "client/game/view/arena/ArenaEmbattleDialog.h"
#include "client/game/view/arena/ArenaRoleDialog.h"
#include "client/game/view/arena/ConvertPropsDlg.h"

namespace game::view::arena {

void ArenaScreens::install() {
    using com::dialog::DialogMgr;
    // The string equals the class name; ConvertPropsDlg gives itself the same string through
    // setName in its init.
    DialogMgr::registerDialog<ArenaCreateNameDlg>("ArenaCreateNameDlg");
    DialogMgr::registerDialog<ArenaDialog>("ArenaDialog");
    DialogMgr::registerDialog<ArenaEmbattleDialog>("ArenaEmbattleDialog");
    DialogMgr::registerDialog<ArenaRoleDialog>("ArenaRoleDialog");
    DialogMgr::registerDialog<ConvertPropsDlg>("ConvertPropsDlg");
    managers::ZRPvpInfoManager::install();
}

}  // namespace game::view::arena
