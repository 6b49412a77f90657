/*
 * Opens sections and picks rows of the task tree for the task dialog, through the rows' cells
 * where they exist, so that it acts as a tap would. Sections are the root's direct children, and
 * tasks are the nodes below them. A task is searched among the rows laid out at that moment, so
 * its section has to be open first.
 */
#include "client/game/view/task/TaskTree.h"

#include <cstdlib>

#include "client/game/view/task/TaskCellRender.h"

namespace game::view::task {

TaskTree::TaskTree(engine::Ptr<engine::FontRegistry> fonts) : Tree(std::move(fonts)) {
    setCellFactory([] { return std::make_shared<TaskCellRender>(); });
    setItemSize(TaskCellRender::WIDTH, TaskCellRender::HEIGHT);
}

std::uint32_t TaskTree::idOf(const engine::TreeNode& node) {
    return static_cast<std::uint32_t>(std::strtoul(node.id.c_str(), nullptr, 10));
}

bool TaskTree::isSection(const engine::Ptr<engine::TreeNode>& node) const {
    return node && root() && node->parent() == root();
}

bool TaskTree::isTask(const engine::Ptr<engine::TreeNode>& node) const {
    return node && !isSection(node) && node != root();
}

void TaskTree::openSection(const engine::Ptr<engine::TreeNode>& section) {
    if (section->open) return;
    // A section without a cell just gets its flag set. Either way the rows are laid out again,
    // which lets its tasks be found.
    if (auto cell = cellFor(section))
        cell->selectItem();
    else
        section->open = true;
    refreshRows();
}

void TaskTree::openAllNodes() {
    if (!root()) return;
    // Walks the root's children, not rows(), because openSection() lays the rows out anew during
    // the loop.
    for (const auto& section : root()->children())
        if (section) openSection(section);
}

void TaskTree::openNodes(std::uint32_t type) {
    if (!root()) return;
    for (const auto& section : root()->children())
        if (section && idOf(*section) == type) {
            openSection(section);
            return;
        }
}

void TaskTree::openOneNode() {
    if (root() && !root()->children().empty() && root()->children().front())
        openSection(root()->children().front());
}

void TaskTree::selectOneNode() {
    for (const auto& row : rows())
        if (isTask(row)) {
            if (auto cell = cellFor(row)) cell->selectItem();
            return;
        }
}

void TaskTree::selectChildNode(std::uint32_t id) {
    if (auto cell = getCellRenderById(id, 0)) cell->selectItem();
}

// A section and a task may have the same id, so `type` tells which kind of row counts.
engine::Ptr<TaskCellRender> TaskTree::getCellRenderById(std::uint32_t id, int type) {
    if (type != 0 && type != 1) return nullptr;
    for (const auto& row : rows())
        if ((type == 0 ? isTask(row) : isSection(row)) && idOf(*row) == id)
            return std::dynamic_pointer_cast<TaskCellRender>(cellFor(row));
    return nullptr;
}

}  // namespace game::view::task
