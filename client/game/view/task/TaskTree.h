#pragma once
#include <cstdint>

#include "engine/ui/Tree.h"

namespace game::view::task {

class TaskCellRender;

// The task dialog's tree: section rows over task rows, with the opening and selecting the dialog does.
// Ids are the nodes' ids read as unsigned numbers.
class TaskTree : public engine::Tree {
public:
    explicit TaskTree(engine::Ptr<engine::FontRegistry> fonts);

    // Opens every section, in display order.
    void openAllNodes();
    // Opens the first section whose id is `type`.
    void openNodes(std::uint32_t type);
    // Opens the first section.
    void openOneNode();
    // Selects the first task row.
    void selectOneNode();
    // Selects the first task row whose id is `id`; none when no task row has it.
    void selectChildNode(std::uint32_t id);
    // Type 0: the task row with that id; type 1: the section row with that id; otherwise null.
    engine::Ptr<TaskCellRender> getCellRenderById(std::uint32_t id, int type = 0);

private:
    // Opens the section (as a tap on it does) and lays the rows out again.
    void openSection(const engine::Ptr<engine::TreeNode>& section);
    bool isSection(const engine::Ptr<engine::TreeNode>& node) const;
    bool isTask(const engine::Ptr<engine::TreeNode>& node) const;
    static std::uint32_t idOf(const engine::TreeNode& node);
};

}  // namespace game::view::task
