#pragma once
#include <functional>
#include <vector>

#include "engine/ui/List.h"
#include "engine/ui/TreeItemRenderer.h"
#include "engine/ui/TreeNode.h"

namespace engine {

// A tree of TreeNodes shown as a virtualised list of its visible rows: the root is not shown, its
// children are the top rows, and a branch's rows show while it is open (branches start closed unless
// their node says otherwise). A tap on a row runs the cell's click action and sends the bubbling
// "clickNode" event with the cell as target. "change" when the selected node changes.
class Tree : public List {
public:
    static constexpr const char* CLICK_NODE = "clickNode";
    using CellFactory = std::function<Ptr<TreeItemRenderer>()>;

    explicit Tree(Ptr<FontRegistry> fonts);

    const Ptr<TreeNode>& root() const { return root_; }
    // Clears the selection.
    void setRoot(Ptr<TreeNode> root);
    void setCellFactory(CellFactory factory);

    void openNode(const Ptr<TreeNode>& node);
    void closeNode(const Ptr<TreeNode>& node);
    void toggleNode(const Ptr<TreeNode>& node);

    const Ptr<TreeNode>& selectedNode() const { return selected_; }
    // Null clears.
    void setSelectedNode(const Ptr<TreeNode>& node);

    // The shown rows in display order.
    const std::vector<Ptr<TreeNode>>& rows() const { return rows_; }
    // Lays the rows out again after nodes changed (children added, open flags set by hand).
    void refreshRows();
    // Scrolls the node's row into view and gives its cell; null when the row is not shown.
    Ptr<TreeItemRenderer> cellFor(const Ptr<TreeNode>& node);
    // The cells in view, in display order.
    std::vector<Ptr<TreeItemRenderer>> cells();

protected:
    void itemTapped(std::size_t index) override;
    bool isItemSelected(std::size_t index) const override;

private:
    Ptr<FontRegistry> fonts_;
    Ptr<TreeNode> root_;
    Ptr<TreeNode> selected_;
    std::vector<Ptr<TreeNode>> rows_;
};

}  // namespace engine
