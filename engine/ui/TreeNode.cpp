#include "engine/ui/TreeNode.h"

#include <algorithm>

#include "engine/core/Error.h"

namespace engine {

Ptr<TreeNode> TreeNode::create(std::string id, std::string label, std::any data) {
    auto node = std::make_shared<TreeNode>();
    node->id = std::move(id);
    node->label = std::move(label);
    node->data = std::move(data);
    return node;
}

Ptr<TreeNode> TreeNode::addChild(Ptr<TreeNode> child) {
    if (!child) throw Error("TreeNode::addChild: null child");
    for (auto p = shared_from_this(); p; p = p->parent())
        if (p == child) throw Error("TreeNode::addChild: a node cannot contain itself");
    if (auto old = child->parent()) std::erase(old->children_, child);
    child->parent_ = weak_from_this();
    children_.push_back(child);
    return child;
}

int TreeNode::depth() const {
    int d = -1;
    for (auto p = parent(); p; p = p->parent()) ++d;
    return d;
}

void TreeNode::visibleRows(const TreeNode& root, std::vector<Ptr<TreeNode>>& out) {
    out.clear();
    // Iterative, so deep documents cannot overflow the stack.
    std::vector<std::pair<const TreeNode*, std::size_t>> stack{{&root, 0}};
    while (!stack.empty()) {
        auto& [node, next] = stack.back();
        if (next >= node->children_.size()) {
            stack.pop_back();
            continue;
        }
        const Ptr<TreeNode>& child = node->children_[next++];
        out.push_back(child);
        if (child->open && child->hasChildren()) stack.push_back({child.get(), 0});
    }
}

}  // namespace engine
