#pragma once
#include "engine/ui/DefaultListItemRenderer.h"
#include "engine/ui/TreeNode.h"

namespace engine {

class Tree;

// The cell of one row of a Tree: a label indented by depth, with "+" / "-" before a branch's label.
// Subclasses draw more in onDataChanged (after calling the base).
class TreeItemRenderer : public DefaultListItemRenderer {
public:
    static constexpr float INDENT = 20;

    TreeItemRenderer(Ptr<FontRegistry> fonts, float width, float height, TextFormat format = {});

    Ptr<TreeNode> node() const;
    // The row has child rows (a section).
    bool isBranch() const;
    // The row is under another row.
    bool hasParentRow() const;
    // The tree showing this cell, or null.
    engine::Tree* tree() const;

    // What a tap does: a branch opens or closes, a leaf becomes the selected row.
    virtual void clickAction();
    // clickAction, then the bubbling "clickNode" event from this cell, exactly as a tap does.
    void selectItem();

protected:
    void onDataChanged() override;
};

}  // namespace engine
