/*
 * Registers the task, VIP, sign-in, activity and achievement dialogs by name and keeps the
 * achievement store in step with logins. The names are what DialogMgr::openByName is given, for
 * instance by StrategyDlg, so a changed name must change there too.
 */
#include "client/game/view/task/RewardDialogs.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/view/achievement/AchievementData.h"
#include "client/game/view/achievement/AchievementDlg.h"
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
    DialogMgr::registerDialog<achievement::AchievementDlg>("AchievementDlg");
    DialogMgr::registerDialog<activity::ActivityCodeView>("ActivityCodeView");
    DialogMgr::registerDialog<activity::MyCardPayView>("MyCardPayView");
    // The achievement store follows the server from the start; a login builds it anew.
    achievement::AchievementData::instance();
    // Being static, the connection is made once even if install runs again, and it lasts until the
    // program ends. drop has to come before instance, so that the second call builds a new store
    // instead of returning the old one.
    static engine::Connection renew = managers::GameMgr::instance()->onReset.add([] {
        achievement::AchievementData::drop();
        achievement::AchievementData::instance();
    });
}

}  // namespace game::view::task
