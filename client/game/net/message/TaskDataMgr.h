#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "client/com/singleton/HashMap.h"
#include "client/game/data/TaskData.h"

namespace game::net::message {

// The player's task list (task id -> a copy of the task row with the player's state) and the task
// chosen in the task dialog. What the task screens decide lives in hooks until they exist.
class TaskDataMgr {
public:
    static std::shared_ptr<TaskDataMgr> instance();

    com::singleton::HashMap<std::int32_t, std::shared_ptr<game::data::TaskData>> hash;
    std::int32_t currTaskId = 0;
    std::int32_t currTaskType = 0;

    // Whether a task can be done now (the task screens' rule); false when unset.
    inline static std::function<bool(const game::data::TaskData&)> isMakeTaskRule;
    // The reward reveal of the chosen task.
    inline static std::function<void(const game::data::TaskData&)> playAwardEffectHook;

    bool isMakeTask(const game::data::TaskData& task) const { return isMakeTaskRule && isMakeTaskRule(task); }
    void playAwardEffect();
};

}  // namespace game::net::message
