#include "client/game/data/TaskData.h"

namespace game::data {

COM_DATA_FIELDS(TaskData, com::data::Data, TaskId, TaskType, TaskName, TaskDes, TaskTarget, TaskLevel,
                TaskTollgate, TaskAward, TaskCondition, OperTaskType, OperTaskChlidType, state, isNew, isTips)

void TaskData::init(const engine::ByteArray& bytes) {
    com::data::Data::initData<TaskData>(bytes, hash, "TaskId");
}

std::vector<TaskData::TaskPlan> TaskData::TaskPlanVector() const {
    std::vector<TaskPlan> out;
    for (const auto& g : TableCells::pairList(TaskCondition))
        out.push_back({TableCells::at(g, 0), TableCells::at(g, 1)});
    return out;
}

}  // namespace game::data
