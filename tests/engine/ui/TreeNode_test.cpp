/*
 * Checks the TreeNode data behind a tree view: which rows are visible for a given set of open
 * flags, how nodes move between parents, and how a tree is read from XML. The nodes alone hold the
 * open state, and visibleRows works the list out from them on each call.
 */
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
        // The same vector is passed each time and is refilled, not appended to. The root itself is
        // never a row.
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
    // Depth counts from the root's children: a is 0, a2 is 1 and a2x is 2.
    EXPECT_EQ(rows[3]->depth(), 2);
    EXPECT_EQ(rows[3]->parent(), a2);
    // a is the parent of a2, so this would close a loop.
    EXPECT_THROW(a2->addChild(a), engine::Error);
    // Moving a node takes it out of its old parent.
    b->addChild(a2);
    // a2 goes to the end of b's children and keeps both its child and its open flag.
    EXPECT_EQ(ids(), "a a1 b b1 a2 a2x ");
}

TEST(TreeNode, BuildsFromATreeDocument) {
    auto root = TreeNode::fromXml(R"(<node><node id="1" label="Main"><node id="101" label="First"/>
        <node id="102" label="Second"/></node><node id="3" label="Daily"/></node>)");
    ASSERT_EQ(root->children().size(), 2u);
    EXPECT_EQ(root->id, "");
    auto main = root->children()[0];
    EXPECT_EQ(main->label, "Main");
    ASSERT_EQ(main->children().size(), 2u);
    EXPECT_EQ(main->children()[1]->id, "102");
    EXPECT_EQ(std::any_cast<TreeNode::Attributes>(main->children()[0]->data).at("label"), "First");
    EXPECT_FALSE(root->children()[1]->hasChildren());
    EXPECT_THROW(TreeNode::fromXml("<node><node></node>"), engine::Error);
    EXPECT_THROW(TreeNode::fromXml(""), engine::Error);
    // Deep nesting is no problem.
    std::string deep;
    // Twenty thousand levels would put a parser that recurses once per level at risk of running
    // out of stack.
    for (int i = 0; i < 20000; ++i) deep += "<n>";
    for (int i = 0; i < 20000; ++i) deep += "</n>";
    auto d = TreeNode::fromXml(deep);
    int depth = 0;
    for (auto n = d; n->hasChildren(); n = n->children()[0]) ++depth;
    // The outermost element becomes the root, which leaves 19999 steps down.
    EXPECT_EQ(depth, 19999);
}
