/*
 * Holds the player's task copies by id in hash and works out how the task tree shows them.
 * getTaskDatas sorts a list into sections, remembers them in tasks_ and renders them as XML;
 * makeOneTask later picks from that remembered result, so it finds nothing before getTaskDatas has
 * run. isMakeTask supplies the doable test for grouping, ordering and picking.
 */
#include "client/game/net/message/TaskDataMgr.h"

#include <algorithm>
#include <any>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/singleton/AccountState.h"
#include "client/com/singleton/Singleton.h"
#include "client/game/common/Res.h"
#include "client/game/data/MainLineData.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/HeroDataMgr.h"

namespace game::net::message {

namespace {
// The callback drops the whole singleton, so the task list, the chosen task, a waiting share and
// the sections go together.
const com::singleton::AccountState taskList{"TaskDataMgr",
                                            [] { com::singleton::Singleton::remove<TaskDataMgr>(); }};
}  // namespace

std::shared_ptr<TaskDataMgr> TaskDataMgr::instance() {
    return com::singleton::Singleton::getInstance<TaskDataMgr>();
}

// Side points are 1000 to 2000 and everything from 20000 up; 999, 2001 and 19999 give false.
bool TaskDataMgr::isSidePoint(std::int32_t id) {
    return (id >= 1000 && id <= 2000) || (id >= 20000 && id <= 30000) || id > 30000;
}

std::int32_t TaskDataMgr::taskProgress(const game::data::TaskData& task) {
    std::int32_t sum = 0;
    for (const auto& plan : task.taskVector) sum += plan.number;
    return sum;
}

std::int32_t TaskDataMgr::totalProgress(const game::data::TaskData& task) {
    std::int32_t sum = 0;
    for (const auto& plan : task.TaskPlanVector()) sum += plan.number;
    return sum;
}

bool TaskDataMgr::isMakeTask(const game::data::TaskData& task) const {
    if (task.state != 0) return false;
    // The best hero must be above the task's level, not equal to it: TaskLevel 10 needs a hero of
    // level 11.
    if (managers::HeroDataMgr::instance()->getHerosMaxLv() <= task.TaskLevel) return false;
    const std::int32_t progress = managers::GameMgr::instance()->tollgateID;
    // Such a task names a stage: an unknown one is not doable, a side point ignores progress, and
    // a main-line point must be reached, so with tollgateID 25 point 25 passes and point 26 does
    // not.
    if (task.OperTaskType == 1) {
        auto point = game::data::MainLineData::getPoint(task.OperTaskChlidType);
        if (!point) return false;
        return isSidePoint(task.OperTaskChlidType) || point->pointID <= progress;
    }
    return progress >= task.TaskTollgate;
}

// Higher states come first, then doable tasks, then lower ids: a complete task 9, a doable task 5
// and a blocked task 2 end up in that order. The doable flag is worked out once per task, not in
// each comparison, and null entries are removed.
void TaskDataMgr::sortTask(std::vector<Task>& list) const {
    std::vector<std::pair<Task, bool>> keyed;
    for (const auto& t : list)
        if (t) keyed.emplace_back(t, isMakeTask(*t));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first->state != b.first->state) return a.first->state > b.first->state;
        if (a.second != b.second) return a.second;
        return a.first->TaskId < b.first->TaskId;
    });
    list.clear();
    for (auto& [t, doable] : keyed) list.push_back(t);
}

std::string TaskDataMgr::getTaskDatas(const std::vector<Task>& list) {
    std::vector<std::vector<Task>> sections(4);
    for (const auto& t : list) {
        if (!t) continue;
        switch (t->TaskType) {
            case EPICTASK:
            case MAINTASK:
                sections[0].push_back(t);
                break;
            case BRANCHTASK:
                sections[1].push_back(t);
                break;
            case DAYTASK:
                // A daily task stays out of the tree until it is complete or doable; the other
                // listed kinds appear regardless.
                if (t->state > 0 || isMakeTask(*t)) sections[2].push_back(t);
                break;
            case SPECIALTASK:
                sections[3].push_back(t);
                break;
            default:
                break;
        }
    }
    tasks_.clear();
    for (auto& section : sections) {
        if (section.empty()) continue;
        sortTask(section);
        tasks_.push_back(std::move(section));
    }
    return taskXml(tasks_);
}

// Entries must not be null, as getTaskDatas ensures. The branch id comes from the first task, so
// the shared epic and main section may carry 1 or 2, with the same label for both.
std::string TaskDataMgr::taskXml(const std::vector<std::vector<Task>>& sections) {
    pugi::xml_document doc;
    auto root = doc.append_child("node");
    for (const auto& section : sections) {
        if (section.empty()) continue;
        auto branch = root.append_child("node");
        branch.append_attribute("id") = section.front()->TaskType;
        branch.append_attribute("label") = taskTyeName(section.front()->TaskType).c_str();
        for (const auto& t : section) {
            auto leaf = branch.append_child("node");
            leaf.append_attribute("id") = t->TaskId;
            leaf.append_attribute("label") = t->TaskName.c_str();
        }
    }
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

std::string TaskDataMgr::taskTyeName(std::int32_t type) {
    const auto names = com::langue::Langue::getLans("task_type_name");
    std::size_t index = 0;
    if (type == BRANCHTASK) index = 1;
    if (type == DAYTASK) index = 2;
    if (type == SPECIALTASK) index = 3;
    return index < names.size() ? names[index] : std::string();
}

// The first pass covers all sections before the second starts, so a complete task in the last
// section wins over a doable one in the first.
TaskDataMgr::Task TaskDataMgr::makeOneTask() const {
    for (const auto& section : tasks_)
        for (const auto& t : section)
            if (t->state > 0) return t;
    for (const auto& section : tasks_)
        for (const auto& t : section)
            if (isMakeTask(*t)) return t;
    return nullptr;
}

TaskDataMgr::Task TaskDataMgr::taskDataByTollgateId(std::int32_t id) const {
    Task found;
    // Of several tasks on one stage, the last one the map walks.
    hash.eachValue([&](const Task& t) {
        if (t && t->OperTaskChlidType == id) found = t;
    });
    return found;
}

void TaskDataMgr::playAwardEffect() {
    auto task = hash.getValue(currTaskId);
    if (!task) return;
    revealRewards(task->GetTaskRwad(
        [](std::int32_t q) { return game::common::Res::getQualityToolTextures(q); }, false, true));
}

void TaskDataMgr::revealRewards(const std::vector<game::data::IconData>& icons) {
    auto reveal = com::dialog::DialogMgr::classByName("GetGoodsAwardEffectDia");
    if (!reveal) return;
    std::vector<std::any> vector;
    for (const auto& icon : icons) vector.emplace_back(std::make_shared<game::data::IconData>(icon));
    auto dialogs = com::dialog::DialogMgr::instance();
    dialogs->isVisibleDialogs(true);
    // std::any keeps the exact type, so the reader must cast to the same ones; the names are
    // wrapped in std::string because a bare literal would be stored as a char pointer.
    std::map<std::string, std::any> record{{"vector", vector},
                                           {"effectName", std::string("effect_036")},
                                           {"effectSound", std::string("baoxiangkaiqihuode")},
                                           {"effectFrame", 299}};
    dialogs->open(reveal, record);
}

}  // namespace game::net::message
