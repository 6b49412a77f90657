#pragma once
#include <array>
#include <memory>

#include "client/game/view/task/TaskJump.h"
#include "client/game/view/viewBase/TaskDialogBase.h"

namespace game::base {
class BaseIcon;
}

namespace game::view::task {

class TaskCellRender;
class TaskTree;

// The player's tasks as a tree of sections; for the selected task its description, up to three targets,
// up to four rewards and one button that claims a complete task or leads to where the task is done.
class TaskDialog : public viewBase::TaskDialogBase {
public:
    void init() override;
    void addListenerHandler() override;
    void show() override;
    void dispose() override;

    const engine::Ptr<TaskTree>& tree() const { return _tree; }
    std::shared_ptr<game::data::TaskData> selectedTask() const;
    // The go-to button: threshold checks and the jump of the selected task.
    void makeTaskHandler();
    // Runs one jump decision.
    void runJump(const TaskJump::Action& action);

private:
    void refresh();
    void makeSelection();
    void onClickNode(engine::Event& event);
    void onTaskList(engine::Event& event);
    void onButton(engine::Event& event);
    void showTask(const game::data::TaskData& task);
    void showTargets(const game::data::TaskData& task);
    void showRewards(const game::data::TaskData& task);
    void clearTask();
    void removeClaimClip();
    void clearTargets();

    engine::Ptr<TaskTree> _tree;
    std::weak_ptr<TaskCellRender> _taskCellRender;
    std::int32_t selectedId_ = 0;
    engine::Ptr<engine::DisplayObject> _effectSp;
    bool _init = false;
    std::array<engine::Ptr<game::base::BaseIcon>, 3> targets_{};
    std::array<engine::Ptr<game::base::BaseIcon>, 4> rewards_{};
};

}  // namespace game::view::task
