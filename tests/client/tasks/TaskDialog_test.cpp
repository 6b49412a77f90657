/*
 * Checks the task tree and the task dialog on a headless stage, with rows copied from the demo
 * tables. A test first puts its tasks into the shared task manager with own(), because the tree
 * and the dialog are built from what the manager holds at that moment. It then opens the dialog
 * through the dialog manager, or feeds a bare tree with the manager's XML, and looks up named
 * children to see what is shown. Without the demo bundle or the demo pictures the tests are
 * skipped.
 */
#include <filesystem>

#include "TaskFixture.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/game/base/BaseIcon.h"
#include "client/game/data/MainLineData.h"
#include "client/game/net/message/TaskMessage.h"
#include "client/game/view/task/TaskCellRender.h"
#include "client/game/view/task/TaskDialog.h"
#include "client/game/view/task/TaskTree.h"
#include "client/spriter/SpriterClip.h"
#include "client/support/DemoAtlas.h"
#include "engine/ui/TreeNode.h"

namespace tasktest {
namespace {

using game::view::task::TaskCellRender;
using game::view::task::TaskDialog;

// The task dialog over demo task rows, with the demo pictures and the claim clip's effect.
class TaskDialogs : public TaskUnit {
protected:
    void SetUp() override {
        TaskUnit::SetUp();
        // A skip in the base SetUp merely returns from that function, so this one has to stop by
        // itself; mgr is still null then.
        if (IsSkipped()) return;
        // The static loads the pictures once for the whole test run. The chain stops at the first
        // folder that fails, and the stored result then skips the later tests as well.
        static const bool loaded = clienttest::loadDemoFolder("ui") && clienttest::loadDemoFolder("home") &&
                                   clienttest::loadDemoFolder("effect/effect_036");
        if (!loaded) GTEST_SKIP() << "demo assets not built";
    }
    // A copy of the demo task row `id` in the player's list.
    void own(int id, int state) {
        // The table row is shared by all tests, so the state and the progress entries go onto a
        // copy.
        auto row = game::data::TaskData::hash.getValue(id);
        ASSERT_TRUE(row) << id;
        auto t = std::make_shared<game::data::TaskData>(*row);
        t->state = state;
        // One progress entry per condition of the row, with the count at 0, in the order of the
        // conditions.
        for (const auto& condition : t->TaskPlanVector()) t->taskVector.push_back({condition.type, 0});
        mgr->hash.put(id, t);
    }
    engine::Ptr<TaskDialog> open() { return com::dialog::DialogMgr::instance()->open<TaskDialog>(); }
    static engine::Ptr<engine::DisplayObject> child(TaskDialog& dlg, const std::string& name) {
        return dlg.getChildByName(name);
    }
};

TEST_F(TaskDialogs, TheTreeOpensAndFindsSectionsAndTasksById) {
    own(1, 0);  // section 1 (story)
    own(5, 0);  // section 5 (special)
    own(6, 0);
    game::view::task::TaskTree tree(com::view::ViewRuntime::fonts());
    tree.setSize(260, 400);
    tree.setRoot(engine::TreeNode::fromXml(mgr->getTaskDatas(mgr->hash.values())));
    ASSERT_EQ(tree.rows().size(), 2u) << "sections start closed";
    EXPECT_FALSE(tree.getCellRenderById(6)) << "a task of a closed section has no row";

    // The two section rows plus tasks 5 and 6 of the opened section make 4; task 1 stays hidden in
    // its closed section.
    tree.openNodes(5);
    EXPECT_EQ(tree.rows().size(), 4u) << "only the special section opened";
    auto task = tree.getCellRenderById(6, 0);
    ASSERT_TRUE(task);
    EXPECT_EQ(task->nodeId(), 6u);
    EXPECT_TRUE(task->hasParentRow());
    // Id 5 belongs to a section and to a task in it, so the second argument tells them apart: 0
    // found a task row above, 1 finds the section row, which has no parent.
    auto section = tree.getCellRenderById(5, 1);
    ASSERT_TRUE(section);
    EXPECT_FALSE(section->hasParentRow());
    EXPECT_FALSE(tree.getCellRenderById(5, 2));
    EXPECT_FALSE(tree.getCellRenderById(3, 1)) << "no section of that id";

    // Opens the section still closed: its one task takes the count from 4 to 5.
    tree.openOneNode();
    EXPECT_EQ(tree.rows().size(), 5u);
    // An id without a node must leave nothing selected, so that the next check proves
    // selectOneNode made the choice itself.
    tree.selectChildNode(99);
    EXPECT_FALSE(tree.selectedNode());
    tree.selectOneNode();
    ASSERT_TRUE(tree.selectedNode());
    EXPECT_EQ(tree.selectedNode()->id, "1");
}

TEST_F(TaskDialogs, ACompleteTaskLoopsTheRoundClaimClipAndATaskInProgressShowsNone) {
    // Task 5 is complete (state 1) and task 1 in progress (state 0), so the dialog has to prefer
    // state over the lower id.
    own(5, 1);
    own(1, 0);
    auto dlg = open();
    ASSERT_TRUE(dlg->selectedTask());
    ASSERT_EQ(dlg->selectedTask()->TaskId, 5) << "the complete task first";
    auto clip = std::dynamic_pointer_cast<spriter::SpriterClip>(child(*dlg, "claimClip"));
    ASSERT_TRUE(clip);
    EXPECT_GT(dlg->getChildIndex(clip.get()), dlg->getChildIndex(dlg->taskButton_Scale9Button.get()))
        << "the clip lies over the button";
    ASSERT_TRUE(clip->animation());
    EXPECT_EQ(clip->animation()->name, "round");
    EXPECT_TRUE(clip->animation()->looping);

    // Moving the selection to the task in progress must take the clip away again, not just stop
    // it.
    dlg->tree()->selectChildNode(1);
    EXPECT_FALSE(child(*dlg, "claimClip"));
}

// Every badge of a task row lies right of its name.
TEST_F(TaskDialogs, BadgesLeaveTheTaskNamesUncovered) {
    own(1, 1);  // epic, complete
    own(2, 0);  // main line, doable
    own(6, 0);
    auto dlg = open();
    // Counts the task rows really inspected. Without it the test would pass on a tree whose
    // sections stayed closed.
    int rows = 0;
    for (const auto& cell : dlg->tree()->cells()) {
        auto row = std::dynamic_pointer_cast<TaskCellRender>(cell);
        // Section rows carry no task and are passed over.
        if (!row || !row->task()) continue;
        ++rows;
        const auto name = row->label()->getBounds(row.get());
        // Measured to the end of the drawn text, not of the label's box, which may be wider than
        // the name.
        const float nameRight = row->label()->x() + row->label()->textBounds().right();
        for (int i = 0; i < row->numChildren(); ++i) {
            auto badge = std::dynamic_pointer_cast<engine::Image>(row->getChildAt(i));
            if (!badge) continue;
            EXPECT_GE(badge->x(), nameRight) << row->task()->TaskName;
        }
        EXPECT_GT(name.width, 0);
    }
    EXPECT_EQ(rows, 3);
}

// A stage target keeps its frame at full size: only the picture shrinks, and the count reads large.
TEST_F(TaskDialogs, AStageTargetShowsAPictureEvenWithoutABossShrunkInsideItsFrame) {
    own(1, 0);  // clear stage 1, which has no boss
    auto point = game::data::MainLineData::getPoint(1);
    ASSERT_TRUE(point);
    // Guards the premise: if the demo table gave this stage a boss, the picture check below would
    // prove something else.
    ASSERT_EQ(point->boss_id, 0);
    auto dlg = open();
    auto target = std::dynamic_pointer_cast<game::base::BaseIcon>(child(*dlg, "target_1"));
    ASSERT_TRUE(target);
    ASSERT_TRUE(target->iconImage) << "an empty frame";
    EXPECT_TRUE(target->iconImage->texture());
    EXPECT_FLOAT_EQ(target->scaleX(), 1);
    EXPECT_FLOAT_EQ(target->iconImage->scaleX(), 0.7f);
    ASSERT_TRUE(target->text_Num);
    EXPECT_FLOAT_EQ(target->text_Num->format().size, 28);
    EXPECT_EQ(target->text_Num->format().hAlign, engine::HAlign::Right);
}

// With no task chosen the button stays in its place, with an empty caption, and takes no touches.
TEST_F(TaskDialogs, AfterTheLastClaimTheButtonIsCaptionlessAndUntouchableAndNoTargetOrRewardStays) {
    own(1, 1);
    auto dlg = open();
    ASSERT_TRUE(child(*dlg, "reward_0"));
    ASSERT_TRUE(child(*dlg, "target_1"));
    ASSERT_TRUE(dlg->taskButton_Scale9Button->visible());
    // The claim reply removes the task, then the list is announced again.
    mgr->hash.remove(1);
    // The chosen task must be forgotten too, or the ids would still point to the task just
    // removed.
    mgr->currTaskId = mgr->currTaskType = 0;
    dlg->dispatch(game::net::message::TaskMessage::UPDATA_TASK_LIST);
    EXPECT_FALSE(dlg->selectedTask());
    EXPECT_TRUE(dlg->taskButton_Scale9Button->visible());
    EXPECT_EQ(dlg->taskButton_Scale9Button->text(), "");
    EXPECT_FALSE(dlg->taskButton_Scale9Button->touchable());
    EXPECT_FALSE(child(*dlg, "reward_0"));
    EXPECT_FALSE(child(*dlg, "target_1"));
    EXPECT_EQ(dlg->targetName_1->text(), "");
}

}  // namespace
}  // namespace tasktest
