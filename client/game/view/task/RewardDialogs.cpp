#include "client/game/view/task/RewardDialogs.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/game/view/sign/LoginRewardDlg.h"
#include "client/game/view/task/TaskDialog.h"
#include "client/game/view/vip/VipDlg.h"
#include "client/game/view/vip/VipRewardDlg.h"

namespace game::view::task {

void RewardDialogs::install() {
    using com::dialog::DialogMgr;
    DialogMgr::registerDialog<TaskDialog>("TaskDialog");
    DialogMgr::registerDialog<vip::VipDlg>("VipDlg");
    DialogMgr::registerDialog<vip::VipRewardDlg>("VipRewardDlg");
    DialogMgr::registerDialog<sign::LoginRewardDlg>("LoginRewardDlg");
}

}  // namespace game::view::task
