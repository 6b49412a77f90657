#include "engine/ui/TreeNode.h"

#include <gtest/gtest.h>

#include "engine/core/Error.h"

using engine::Ptr;
using engine::TreeNode;

TEST(TreeNode, VisibleRowsEnterOnlyOpenBranches) {
    auto root = TreeNode::create("root");
    auto a = root->addChild(TreeNode::create("a"));
    auto b = root->addChild(TreeNode::create("b"));
    a->addChild(TreeNode::create("a1"));
    auto a2 = a->addChild(TreeNode::create("a2"));
    a2->addChild(TreeNode::create("a2x"));
    b->addChild(TreeNode::create("b1"));
    std::vector<Ptr<TreeNode>> rows;
    auto ids = [&] {
        TreeNode::visibleRows(*root, rows);
        std::string s;
        for (auto& r : rows) s += r->id + " ";
        return s;
    };
    EXPECT_EQ(ids(), "a b ");
    a->open = true;
    EXPECT_EQ(ids(), "a a1 a2 b ");
    a2->open = b->open = true;
    EXPECT_EQ(ids(), "a a1 a2 a2x b b1 ");
    EXPECT_EQ(rows[3]->depth(), 2);
    EXPECT_EQ(rows[3]->parent(), a2);
    EXPECT_THROW(a2->addChild(a), engine::Error);
    // Moving a node takes it out of its old parent.
    b->addChild(a2);
    EXPECT_EQ(ids(), "a a1 b b1 a2 a2x ");
}
