/*
 * Flattens the open part of a node tree into rows_ and gives the same nodes, in the same order, to
 * the list as its items, so one index serves both. Root, open and close changes all end in
 * refreshRows. A tap runs from itemTapped to the cell's selectItem, whose default action calls
 * back into toggleNode or setSelectedNode.
 */
#include "engine/ui/Tree.h"

#include <algorithm>

namespace engine {

Tree::Tree(Ptr<FontRegistry> fonts) : fonts_(std::move(fonts)) {
    setHorizontalScrollPolicy(ScrollPolicy::Off);
    setSelectable(false);
    setCellFactory(nullptr);
}

void Tree::setCellFactory(CellFactory factory) {
    if (!factory) {
        // The width is read when a cell is made, not here, and is at least 1 even before the view
        // has a size.
        auto fonts = fonts_;
        factory = [fonts, this] {
            return std::make_shared<TreeItemRenderer>(fonts, std::max(1.f, viewWidth()), 36,
                                                      TextFormat{.size = 18, .hAlign = HAlign::Left});
        };
    }
    setItemRendererFactory([factory] { return Ptr<ListItemRenderer>(factory()); });
}

void Tree::setRoot(Ptr<TreeNode> root) {
    root_ = std::move(root);
    // Noted before the reset, so CHANGE is sent only if a selection was really dropped, and after
    // the rows are rebuilt.
    bool hadSelection = selected_ != nullptr;
    selected_ = nullptr;
    refreshRows();
    if (hadSelection) dispatchEventWith(Event::CHANGE);
}

void Tree::refreshRows() {
    std::vector<Ptr<TreeNode>> rows;
    if (root_) TreeNode::visibleRows(*root_, rows);
    // Compares node pointers, not contents, so a changed label or a toggled childless node lands
    // here. Closing A in A, A1, B gives A, B and replaces the items.
    if (rows == rows_ && !rows.empty()) {
        // Same rows; labels may show a new open state.
        for (std::size_t i = 0; i < rows_.size(); ++i) updateItem(i);
        return;
    }
    rows_ = std::move(rows);
    // Each item holds a Ptr<TreeNode>, the exact type TreeItemRenderer::node() casts to.
    std::vector<std::any> items(rows_.begin(), rows_.end());
    dataProvider()->setItems(std::move(items));
}

void Tree::openNode(const Ptr<TreeNode>& node) {
    if (!node || node->open) return;
    node->open = true;
    refreshRows();
}

void Tree::closeNode(const Ptr<TreeNode>& node) {
    if (!node || !node->open) return;
    // The selection stays even if its row is now hidden; isItemSelected then matches no row.
    node->open = false;
    refreshRows();
}

void Tree::toggleNode(const Ptr<TreeNode>& node) {
    if (!node) return;
    node->open ? closeNode(node) : openNode(node);
}

void Tree::setSelectedNode(const Ptr<TreeNode>& node) {
    if (node == selected_) return;
    selected_ = node;
    refreshSelection();
    dispatchEventWith(Event::CHANGE);
}

bool Tree::isItemSelected(std::size_t index) const {
    return selected_ && index < rows_.size() && rows_[index] == selected_;
}

void Tree::itemTapped(std::size_t index) {
    auto cell = std::dynamic_pointer_cast<TreeItemRenderer>(rendererAt(index));
    if (cell) cell->selectItem();
}

Ptr<TreeItemRenderer> Tree::cellFor(const Ptr<TreeNode>& node) {
    // Pending layout must be done before renderers are looked up; after scrolling, a second pass
    // creates the missing one.
    validate();
    auto it = std::find(rows_.begin(), rows_.end(), node);
    if (it == rows_.end()) return nullptr;
    auto index = static_cast<std::size_t>(it - rows_.begin());
    if (!rendererAt(index)) {
        scrollToIndex(index);
        validate();
    }
    return std::dynamic_pointer_cast<TreeItemRenderer>(rendererAt(index));
}

std::vector<Ptr<TreeItemRenderer>> Tree::cells() {
    std::vector<Ptr<TreeItemRenderer>> out;
    for (auto& r : activeRenderers())
        if (auto c = std::dynamic_pointer_cast<TreeItemRenderer>(r)) out.push_back(c);
    return out;
}

}  // namespace engine
