/*
 * Exchanges the task messages with the server and keeps the task copies in TaskDataMgr up to date.
 * requestTask asks for the list and onInit rebuilds it; later replies open, advance, complete or
 * remove single tasks, and an UPDATA_TASK_LIST event tells the screens. Claiming and sharing
 * depend on the task chosen in TaskDataMgr. Apart from this, isTips and _isOverTips decide when
 * the task dialog opens by itself.
 */
#include "client/game/net/message/TaskMessage.h"

#include <utility>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/scene/SceneMgr.h"
#include "client/game/net/data/c/CGetTask.h"
#include "client/game/net/data/c/CInitTask.h"
#include "client/game/net/data/c/CPlatformShare.h"
#include "client/game/net/data/s/SGetTask.h"
#include "client/game/net/data/s/SInitTask.h"
#include "client/game/net/data/s/SOpenTask.h"
#include "client/game/net/data/s/SPlatformShare.h"
#include "client/game/net/data/s/SSendTask.h"
#include "client/game/net/data/s/SUpdateTask.h"
#include "client/game/net/message/TaskDataMgr.h"
#include "client/game/scene/BattleScene.h"
#include "client/game/view/city/CityFace.h"
#include "engine/core/Log.h"

namespace game::net::message {

void TaskMessage::requestTask() {
    auto mgr = TaskDataMgr::instance();
    mgr->currTaskId = 0;
    mgr->currTaskType = 0;
    sendMessage(data::c::CInitTask{});
}

// The reply is applied to currTaskId, not to this id, so that field must name the same task until
// onGet has run.
void TaskMessage::getTask(std::int32_t id) {
    data::c::CGetTask m;
    m.id = id;
    sendMessage(m);
}

void TaskMessage::getSpecialTask(std::int32_t id) {
    auto mgr = TaskDataMgr::instance();
    mgr->shareTaskId = mgr->currTaskId;
    data::c::CPlatformShare m;
    m.id = id;
    sendMessage(m);
}

// isTips latches, so a task counts once: two newly doable tasks give true, and a second call
// straight after gives false.
bool TaskMessage::markDoable() {
    auto mgr = TaskDataMgr::instance();
    bool any = false;
    mgr->hash.eachValue([&](const std::shared_ptr<game::data::TaskData>& t) {
        if (t && !t->isTips && mgr->isMakeTask(*t)) {
            t->isTips = true;
            any = true;
        }
    });
    return any;
}

void TaskMessage::openTaskDialog() {
    com::dialog::DialogMgr::instance()->openByName("TaskDialog");
}

void TaskMessage::chenkOpenTipDialog() {
    if (!com::scene::SceneMgr::instance()->isScene<scene::BattleScene>()) return;
    if (markDoable()) openTaskDialog();
}

void TaskMessage::chenkOverTipDialog() {
    if (!_isOverTips) return;
    _isOverTips = false;
    // Marking here keeps chenkOpenTipDialog from opening the dialog again for tasks that are
    // doable now.
    markDoable();
    bool done = false;
    TaskDataMgr::instance()->hash.eachValue([&](const std::shared_ptr<game::data::TaskData>& t) {
        if (t && t->state == 1) done = true;
    });
    if (done) openTaskDialog();
}

void TaskMessage::overTaskTips() {
    _isOverTips = !com::scene::SceneMgr::instance()->isScene<view::city::CityFace>();
}

void TaskMessage::addListenerHandler() {
    on(&TaskMessage::onInit);
    on(&TaskMessage::onOpen);
    on(&TaskMessage::onDone);
    on(&TaskMessage::onGet);
    on(&TaskMessage::onUpdate);
    on(&TaskMessage::onShare);
}

void TaskMessage::onInit(data::s::SInitTask& m) {
    auto mgr = TaskDataMgr::instance();
    mgr->hash = {};
    for (const auto& info : m.ids) {
        if (!info) continue;
        auto row = game::data::TaskData::hash.getValue(info->id);
        if (!row) continue;
        // The table row is shared, so the player's state and counters go into a clone.
        auto task = row->cloneAs<game::data::TaskData>();
        task->taskVector.clear();
        for (const auto& plan : info->num)
            if (plan) task->taskVector.push_back({plan->type, plan->number});
        task->state = info->state;
        mgr->hash.put(task->TaskId, task);
    }
    dispatch(UPDATA_TASK_LIST);
}

void TaskMessage::onOpen(data::s::SOpenTask& m) {
    auto row = game::data::TaskData::hash.getValue(m.id);
    if (!row) return;
    auto task = row->cloneAs<game::data::TaskData>();
    task->taskVector.clear();
    // Counters start at zero but follow the plan's order and types, because onUpdate matches them
    // by position: a plan of 3 and 5 begins as 0 and 0.
    for (const auto& plan : row->TaskPlanVector()) task->taskVector.push_back({plan.type, 0});
    task->isNew = true;
    TaskDataMgr::instance()->hash.put(task->TaskId, task);
    dispatch(UPDATA_TASK_LIST);
}

void TaskMessage::onDone(data::s::SSendTask& m) {
    engine::log::debug("[TaskMessage] task done " + std::to_string(m.id.value));
    auto task = TaskDataMgr::instance()->hash.getValue(m.id);
    if (!task) return;
    task->state = 1;
    dispatch(UPDATA_TASK_LIST);
    // A waiting tip is left alone; calling overTaskTips again in the city would clear it.
    if (!_isOverTips) overTaskTips();
}

void TaskMessage::onGet(data::s::SGetTask& m) {
    auto mgr = TaskDataMgr::instance();
    auto drop = [&] {
        mgr->hash.remove(mgr->currTaskId);
        mgr->currTaskType = 0;
        mgr->currTaskId = 0;
        dispatch(UPDATA_TASK_LIST);
    };
    // Codes 0, 2 and 3 remove the chosen task; 1 and unknown codes leave it in the list.
    switch (m.code.value) {
        case 0:
            // The effect looks the task up through currTaskId, so it has to run before drop
            // removes the entry and clears the id.
            mgr->playAwardEffect();
            drop();
            break;
        case 1:
            addTips("task_no_complete");
            break;
        case 2:
            drop();
            break;
        case 3:
            addTips("packFulls");
            drop();
            break;
        default:
            addTips("proError");
            break;
    }
}

void TaskMessage::onUpdate(data::s::SUpdateTask& m) {
    auto task = TaskDataMgr::instance()->hash.getValue(m.id);
    if (!task) return;
    // With three counters and two numbers the third keeps its value, as does a counter whose
    // number is null.
    for (std::size_t i = 0; i < task->taskVector.size() && i < m.num.size(); ++i)
        if (m.num[i]) task->taskVector[i] = {m.num[i]->type, m.num[i]->number};
    dispatch(UPDATA_TASK_LIST);
}

void TaskMessage::onShare(data::s::SPlatformShare& m) {
    auto mgr = TaskDataMgr::instance();
    // Cleared for failure too, so a later answer cannot complete the same task again.
    const std::int32_t id = std::exchange(mgr->shareTaskId, 0);
    if (m.code == 0) {
        // The task chosen when the share was sent, whatever the dialog shows now.
        if (auto task = id ? mgr->hash.getValue(id) : nullptr) task->state = 1;
        dispatch(UPDATA_TASK_LIST);
        return;
    }
    addTips("proError");
}

}  // namespace game::net::message
