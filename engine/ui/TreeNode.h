#pragma once
#include <any>
#include <string>
#include <vector>

#include "engine/core/Ptr.h"

namespace engine {

// One node of a tree control's document. The root itself is not shown; its children are the top rows.
class TreeNode : public std::enable_shared_from_this<TreeNode> {
public:
    static Ptr<TreeNode> create(std::string id = {}, std::string label = {}, std::any data = {});

    std::string id;
    std::string label;
    std::any data;
    // Branches start closed.
    bool open = false;

    // Appends and returns `child`, which leaves any earlier parent.
    Ptr<TreeNode> addChild(Ptr<TreeNode> child);
    const std::vector<Ptr<TreeNode>>& children() const { return children_; }
    bool hasChildren() const { return !children_.empty(); }
    Ptr<TreeNode> parent() const { return parent_.lock(); }
    // Rows below the root: 0 for the root's children.
    int depth() const;

    // The rows shown: the root's descendants in display order, entering only open branches.
    static void visibleRows(const TreeNode& root, std::vector<Ptr<TreeNode>>& out);

private:
    std::vector<Ptr<TreeNode>> children_;
    WeakPtr<TreeNode> parent_;
};

}  // namespace engine
