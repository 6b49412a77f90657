/*
 * Turns a task and a snapshot of the player's figures into one action, without carrying it out.
 * decide() takes a complete task first, hands stage tasks to stageRoad() with its own checks, and
 * otherwise tests stage progress before it maps the operation type to a screen or another action.
 * Refusals come back as actions too, with their text already formatted.
 */
#include "client/game/view/task/TaskJump.h"

#include <map>

#include "client/com/langue/Langue.h"
#include "client/game/data/MainLineData.h"
#include "client/game/data/TollgateData.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/net/message/TaskDataMgr.h"

namespace game::view::task {

using Kind = TaskJump::Kind;

TaskJump::Facts TaskJump::Facts::current() {
    auto gm = managers::GameMgr::instance();
    Facts f;
    f.heroMaxLv = managers::HeroDataMgr::instance()->getHerosMaxLv();
    f.tollgateID = gm->tollgateID;
    f.tired = gm->tired;
    f.arenaname = gm->arenaname;
    return f;
}

// With the value 12, a text "Level *" becomes "Level 12"; a text without "*" comes back unchanged.
std::string TaskJump::formatTip(const std::string& key, std::int32_t value) {
    std::string text = com::langue::Langue::getLangue(key);
    if (auto at = text.find('*'); at != std::string::npos) text.replace(at, 1, std::to_string(value));
    return text;
}

// The checks run in order and the first failure decides. With TaskLevel 20, a best hero of level
// 20 is refused and 21 passes, whereas a pointID equal to tollgateID and stamina equal to the cost
// are enough. Side points skip the progress check. An id of 0 or less, or one missing from either
// table, gives the empty action None.
TaskJump::Action TaskJump::stageRoad(const game::data::TaskData& task, const Facts& facts) {
    const std::int32_t id = task.OperTaskChlidType;
    if (id <= 0) return {};
    if (facts.heroMaxLv <= task.TaskLevel) return {Kind::Tip, formatTip("task_leve_show", task.TaskLevel)};
    auto point = game::data::MainLineData::getPoint(id);
    auto row = game::data::TollgateData::hash.getValue(id);
    if (!point || !row) return {};
    if (!net::message::TaskDataMgr::isSidePoint(id) && point->pointID > facts.tollgateID)
        return {Kind::Tip, formatTip("task_tollgate_show", point->pointID)};
    if (facts.tired < row->tired) return {Kind::BuyTired};
    Action a{Kind::Stage};
    a.stage = id;
    return a;
}

TaskJump::Action TaskJump::decide(const game::data::TaskData& task, const Facts& facts) {
    // Comes before the other checks, so a complete task can be claimed even when progress or
    // stamina would refuse the jump.
    if (task.state == 1) return {Kind::Claim};
    if (task.OperTaskType == 1) return stageRoad(task, facts);
    if (facts.tollgateID < task.TaskTollgate)
        return {Kind::Tip, formatTip("task_tollgate_show", task.TaskTollgate)};
    const std::int32_t sub = task.OperTaskChlidType;
    // The parameter's type matters as well as its value: std::any gives it back only as the exact
    // type stored, here std::int32_t for `sub`, bool for the arena and a map for type 2.
    auto open = [](const char* screen, std::any parameter = {}) {
        Action a{Kind::Open};
        a.screen = screen;
        a.parameter = std::move(parameter);
        return a;
    };
    switch (task.OperTaskType) {
        case 2:
            return open("BlacksmithDialog", std::map<std::string, std::any>{{"tab", sub}});
        case 3:
            return open("HeroDialog", sub);
        case 4:
            return open("TavernDialog", sub);
        case 5:
            return open("MagicOrbDia", sub);
        case 6:
            return open("ShopDlg", sub);
        case 7: {
            Action a{Kind::TownMap};
            a.screen = "FBMapDialog";
            return a;
        }
        case 8:
            // Without an arena name the player is sent to the naming screen first.
            if (facts.arenaname.empty()) {
                Action a{Kind::Arena};
                a.screen = "ArenaCreateNameDlg";
                a.parameter = false;
                return a;
            }
            return open("ArenaDialog", false);
        case 9:
            return open("RankDlg");
        case 10:
            return {Kind::Debug, "公会"};
        case 11:
        case 24:
            return open("VipRewardDlg");
        case 12:
            return open("ZRFastBuyComponent", 1);
        case 13:
            return {Kind::BuyTired};
        case 14:
            return open("StrategyDlg", sub);
        case 15:
            return open("EmailDlg");
        case 16:
            return {Kind::Chat};
        case 17:
            return open("NoticeDlg");
        case 18:
            return {Kind::Debug, "福利"};
        case 19:
            return open("PictureView");
        case 20:
            return open("PackDlg", sub);
        case 21:
            return open("AchievementDlg");
        case 22:
            return open("ActivityDlg", sub);
        case 23:
            return open("LuckyDlg");
        case 25:
            return open("VipDlg", sub);
        case 26:
            return open("LoginRewardDlg");
        case 27:
            return {Kind::Share};
        case 28: {
            Action a{Kind::TownMap};
            a.screen = "MainMapDialog";
            return a;
        }
        default:
            return {Kind::Debug, "没有对应的操作类型"};
    }
}

}  // namespace game::view::task
