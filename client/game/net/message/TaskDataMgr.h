#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/com/singleton/HashMap.h"
#include "client/game/data/TaskData.h"

namespace game::net::message {

// The player's task list (task id -> a copy of the task row with the player's state) and the task
// chosen in the task dialog; groups the tasks into the sections of the task tree, orders them and
// decides which can be done now.
class TaskDataMgr {
public:
    static constexpr std::int32_t EPICTASK = 1;
    static constexpr std::int32_t MAINTASK = 2;
    static constexpr std::int32_t BRANCHTASK = 3;
    static constexpr std::int32_t DAYTASK = 4;
    static constexpr std::int32_t SPECIALTASK = 5;

    using Task = std::shared_ptr<game::data::TaskData>;

    static std::shared_ptr<TaskDataMgr> instance();

    com::singleton::HashMap<std::int32_t, Task> hash;
    std::int32_t currTaskId = 0;
    std::int32_t currTaskType = 0;
    // The task a share request waits for: it completes only on the server's answer (0: none waits).
    std::int32_t shareTaskId = 0;

    // Groups `list` into the sections of the tree, remembers them and gives the tree document.
    std::string getTaskDatas(const std::vector<Task>& list);
    void sortTask(std::vector<Task>& list) const;
    static std::string taskXml(const std::vector<std::vector<Task>>& sections);
    static std::string taskTyeName(std::int32_t type);
    static std::int32_t taskProgress(const game::data::TaskData& task);
    static std::int32_t totalProgress(const game::data::TaskData& task);
    bool isMakeTask(const game::data::TaskData& task) const;
    // The first complete task of the remembered sections, else the first doable one.
    Task makeOneTask() const;
    Task taskDataByTollgateId(std::int32_t id) const;
    const std::vector<std::vector<Task>>& sections() const { return tasks_; }

    // The reward reveal of the chosen task.
    void playAwardEffect();
    // The reward reveal over the open dialogs (effect "effect_036", its sound, the icons at time 299);
    // nothing while no reveal dialog is registered.
    static void revealRewards(const std::vector<game::data::IconData>& icons);

    // Stage points that belong to no main-line progress (dungeons, nightmares, stories).
    static bool isSidePoint(std::int32_t id);

private:
    std::vector<std::vector<Task>> tasks_;
};

}  // namespace game::net::message
