/*
 * Drives a Tree through taps and direct calls, and follows what happens to its rows, cells,
 * selection and events. The data is a list of sections with three tasks each: tapping a section
 * opens or closes it, tapping a task selects it, and both send CLICK_NODE. Cells exist only for
 * rows near the view, so a test must get a cell from the tree when it needs one and not expect one
 * for every row.
 */
#include "engine/ui/Tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/display/Stage.h"

using namespace engine;

namespace {

// Sections "s0".."s<n-1>", each with tasks "s<i>t0".."s<i>t2".
Ptr<TreeNode> document(int sections) {
    auto root = TreeNode::create("root");
    for (int s = 0; s < sections; ++s) {
        auto section =
            root->addChild(TreeNode::create("s" + std::to_string(s), "Section " + std::to_string(s)));
        for (int t = 0; t < 3; ++t) {
            std::string id = section->id + "t" + std::to_string(t);
            section->addChild(TreeNode::create(id, "Task " + id));
        }
    }
    return root;
}

std::string ids(const Tree& tree) {
    std::string s;
    // Each id is followed by a space, so the expected strings end in one too.
    for (auto& r : tree.rows()) s += r->id + " ";
    return s;
}

struct TreeFixture : ::testing::Test {
    Stage stage{400, 400};
    Ptr<Tree> tree = std::make_shared<Tree>(std::make_shared<FontRegistry>());
    std::vector<std::string> clicks;
    int changes = 0;
    void SetUp() override {
        tree->setSize(300, 360);  // rows of 36: ten in view
        stage.addChild(tree);
        tree->addEventListener(Tree::CLICK_NODE, [this](Event& e) {
            // The listener sits on the tree but the target is the cell that was tapped. A failed
            // assertion leaves the lambda before the null pointer is used.
            auto* cell = dynamic_cast<TreeItemRenderer*>(e.target());
            ASSERT_NE(cell, nullptr);
            clicks.push_back(cell->node()->id + (cell->isBranch() ? ":branch" : "") +
                             (cell->hasParentRow() ? ":child" : ""));
        });
        tree->addEventListener(Event::CHANGE, [this](Event&) { ++changes; });
    }
    // Aims at the middle of a row, so row 2 is tapped at y 90. This holds only while the tree is
    // not scrolled.
    void tapRow(int row) { uitest::tap(stage, 100, 36.f * static_cast<float>(row) + 18); }
};

}  // namespace

TEST_F(TreeFixture, TapsOpenBranchesSelectLeavesAndSendClickNode) {
    tree->setRoot(document(2));
    uitest::step(stage);
    EXPECT_EQ(ids(*tree), "s0 s1 ");
    tapRow(0);
    EXPECT_EQ(ids(*tree), "s0 s0t0 s0t1 s0t2 s1 ");
    uitest::step(stage);
    tapRow(2);
    EXPECT_EQ(tree->selectedNode()->id, "s0t1");
    // Opening the section sent a click but no change; only selecting the task counts.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(tree->rendererAt(2)->isSelected());
    EXPECT_FALSE(tree->rendererAt(1)->isSelected());
    EXPECT_EQ(clicks, (std::vector<std::string>{"s0:branch", "s0t1:child"}));
    // A second tap closes the section; the selected row hides and shows selected again when reopened.
    tapRow(0);
    EXPECT_EQ(ids(*tree), "s0 s1 ");
    EXPECT_EQ(tree->selectedNode()->id, "s0t1");
    // The selection belongs to the node and not to a row number, so it outlives the time the row
    // is hidden.
    tree->openNode(tree->rows()[0]);
    EXPECT_TRUE(tree->rendererAt(2)->isSelected());
}

TEST_F(TreeFixture, SelectItemOnACellActsAsATap) {
    auto root = document(30);
    tree->setRoot(root);
    for (auto& section : root->children()) tree->openNode(section);
    // Thirty sections and ninety tasks.
    EXPECT_EQ(tree->rows().size(), 120u);
    // The last task is far out of view: its cell is brought into view first.
    auto last = root->children().back()->children().back();
    auto cell = tree->cellFor(last);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->node(), last);
    cell->selectItem();
    EXPECT_EQ(tree->selectedNode(), last);
    EXPECT_EQ(clicks, (std::vector<std::string>{"s29t2:child"}));
    // Ten rows fill the view, and the limit of 13 leaves a few for the edges. A cell for each of
    // the 120 rows would fail here.
    EXPECT_LE(tree->rendererCount(), 13u);
    auto cells = tree->cells();
    // Cells are returned in row order, whatever order they came into use.
    for (std::size_t i = 1; i < cells.size(); ++i) EXPECT_LT(cells[i - 1]->index(), cells[i]->index());
    // A new document clears the selection.
    tree->setRoot(document(1));
    EXPECT_EQ(tree->selectedNode(), nullptr);
    // One change came from selecting the last task and one from the new document clearing it.
    EXPECT_EQ(changes, 2);
    // The old node is no longer among the rows, so there is no cell to bring into view.
    EXPECT_EQ(tree->cellFor(last), nullptr);
}
