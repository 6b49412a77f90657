#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "client/com/data/Data.h"
#include "client/com/singleton/HashMap.h"
#include "client/game/data/IconData.h"
#include "client/game/data/TableCells.h"
#include "engine/codec/ByteArray.h"

namespace game::data {

// A task (table "task"), by TaskId.
class TaskData : public com::data::Data {
    COM_DATA_RECORD(TaskData)
public:
    std::int32_t TaskId = 0;
    std::int32_t TaskType = 0;
    std::string TaskName;
    std::string TaskDes;
    std::int32_t TaskTarget = 0;
    std::int32_t TaskLevel = 0;
    std::int32_t TaskTollgate = 0;
    std::string TaskAward;
    std::string TaskCondition;
    std::int32_t OperTaskType = 0;
    std::int32_t OperTaskChlidType = 0;
    std::int32_t state = 0;
    bool isNew = false;
    bool isTips = false;

    static inline com::singleton::HashMap<std::int32_t, std::shared_ptr<TaskData>> hash;
    // Reader of the bundle entry.
    static void init(const engine::ByteArray& bytes);

    // One condition per TaskCondition pair.
    struct TaskPlan {
        std::int32_t type = 0;
        std::int32_t number = 0;
    };
    // The server's progress, one entry per condition in condition order.
    std::vector<TaskPlan> taskVector;
    std::vector<TaskPlan> TaskPlanVector() const;
    // One reward icon per TaskAward pair; `qualityFrame` names the frame texture of a quality (icon rules).
    std::vector<IconData> GetTaskRwad(const std::function<std::string(std::int32_t)>& qualityFrame,
                                      bool buttonModel = true, bool visibleName = false) const;
    // The TaskAward pairs of item type and count.
    std::vector<TableCells::Group> awards() const { return TableCells::pairList(TaskAward); }
};

}  // namespace game::data
