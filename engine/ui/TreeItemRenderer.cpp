/*
 * Ties a list cell to its node and tree, looking both up on demand instead of storing them, so a
 * reused cell follows its current data. A tap enters selectItem, which changes the tree through
 * clickAction and then reports it.
 */
#include "engine/ui/TreeItemRenderer.h"

#include "engine/ui/Tree.h"

namespace engine {

TreeItemRenderer::TreeItemRenderer(Ptr<FontRegistry> fonts, float width, float height, TextFormat format)
    : DefaultListItemRenderer(std::move(fonts), width, height, std::move(format)) {}

Ptr<TreeNode> TreeItemRenderer::node() const {
    // The pointer form of any_cast yields null for empty or foreign data instead of throwing.
    auto* n = std::any_cast<Ptr<TreeNode>>(&data());
    return n ? *n : nullptr;
}

bool TreeItemRenderer::isBranch() const {
    auto n = node();
    return n && n->hasChildren();
}

bool TreeItemRenderer::hasParentRow() const {
    auto n = node();
    return n && n->depth() > 0;
}

engine::Tree* TreeItemRenderer::tree() const {
    return dynamic_cast<engine::Tree*>(owner());
}

void TreeItemRenderer::clickAction() {
    auto* t = tree();
    // This owning copy keeps the node alive while the tree rebuilds its rows.
    auto n = node();
    if (!t || !n) return;
    if (n->hasChildren())
        t->toggleNode(n);
    else
        t->setSelectedNode(n);
}

void TreeItemRenderer::selectItem() {
    clickAction();
    dispatchEventWith(engine::Tree::CLICK_NODE, true);
}

void TreeItemRenderer::onDataChanged() {
    auto n = node();
    if (!n) {
        label()->setText("");
        return;
    }
    // Depth 2 gives 2 * 20 + 4 = 44; max covers the root, whose depth is -1.
    setLabelIndent(static_cast<float>(std::max(0, n->depth())) * INDENT + 4);
    // A branch shows an arrow that points down when open, right when closed.
    std::string mark = n->hasChildren() ? (n->open ? "\u25BE " : "\u25B8 ") : "";
    label()->setText(mark + n->label);
}

}  // namespace engine
