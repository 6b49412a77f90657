#include "client/game/view/task/RewardDialogs.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/game/view/activity/ActivityCodeView.h"
#include "client/game/view/activity/ActivityDlg.h"
#include "client/game/view/activity/MyCardPayView.h"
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
    DialogMgr::registerDialog<activity::ActivityDlg>("ActivityDlg");
    DialogMgr::registerDialog<activity::ActivityCodeView>("ActivityCodeView");
    DialogMgr::registerDialog<activity::MyCardPayView>("MyCardPayView");
}

}  // namespace game::view::task
