/*
 * Tests the task rules without opening a dialog: how the manager groups and sorts tasks into the
 * tree's XML, which task it picks, when a task counts as doable, and where the go-to button leads.
 * Grouping tests hand a list to getTaskDatas and then ask makeOneTask, which chooses from the list
 * just processed. The doable and jump rules run over tables of cases, each giving its task as a
 * Spec. Doable cases set the hero and progress singletons, whereas jump cases pass these values in
 * directly as facts.
 */
#include <pugixml.hpp>

#include "TaskFixture.h"
#include "client/game/view/task/TaskJump.h"

namespace tasktest {
namespace {

using game::view::task::TaskJump;
using Kind = TaskJump::Kind;

// The tree document as "Section(id):task,task | ..." for comparison.
std::string outline(const std::string& xml) {
    // EXPECT rather than ASSERT, since ASSERT may stand only in functions returning void. Broken
    // XML is reported and the outline simply comes out short.
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(xml.c_str()));
    std::string out;
    for (auto section : doc.child("node").children("node")) {
        if (!out.empty()) out += " | ";
        out += std::string(section.attribute("label").value()) + "(" + section.attribute("id").value() + "):";
        bool first = true;
        for (auto t : section.children("node")) {
            out += (first ? "" : ",") + std::string(t.attribute("id").value());
            first = false;
        }
    }
    return out;
}

class TaskModel : public TaskUnit {};

TEST_F(TaskModel, TheTreeGroupsSortsAndLeavesOutWhatItShould) {
    heroAt(10);
    // With progress 3 and a hero of level 10, task 9 (progress 5) and task 20 (level 20) are
    // blocked, while tasks 3 and 7 are open.
    game::managers::GameMgr::instance()->tollgateID = 3;
    const std::vector<Spec> specs{
        {9, 2, 0, 2, 0, 0, 5},    // main line, not doable (progress 5 > 3)
        {7, 1, 0, 2, 0, 0, 1},    // epic, doable
        {8, 2, 1},                // main line, complete
        {3, 2, 0, 2, 0, 0, 1},    // main line, doable
        {20, 3, 0, 2, 0, 20, 1},  // branch, not doable (level)
        {30, 4, 0, 2, 0, 0, 9},   // daily in progress, not doable: left out
        {31, 4, 1},               // daily complete: listed
        {32, 4, 0, 2, 0, 0, 1},   // daily doable: listed
        {50, 5},                  // special
        {60, 0, 1},               // type 0: in no section
        {61, 6},                  // type 6: in no section
    };
    std::vector<std::shared_ptr<game::data::TaskData>> list;
    for (const auto& s : specs) {
        list.push_back(task(s));
        mgr->hash.put(s.id, list.back());
    }
    // Within the first section the complete task 8 leads, the doable 3 and 7 follow, and the
    // blocked 9 comes last. Task 3 stands before 7 although the input lists 7 first, so input
    // order doesn't decide. Blocked tasks stay listed in the other sections, but the blocked daily
    // task 30 is dropped.
    EXPECT_EQ(outline(mgr->getTaskDatas(list)),
              "Story(2):8,3,7,9 | Branch(3):20 | Daily(4):31,32 | Special(5):50");
    ASSERT_NE(mgr->makeOneTask(), nullptr);
    EXPECT_EQ(mgr->makeOneTask()->TaskId, 8);
}

TEST_F(TaskModel, TheFirstSectionTakesTheTypeOfItsFirstTaskAndTheChoiceFallsBackToDoable) {
    heroAt(10);
    // Progress is 1 from SetUp: task 4 asks for 9 and is blocked, task 5 asks for 1 and is doable.
    // Sorting puts 5 first, so the section gets id 2 from it, not 1 from the first task of the
    // input.
    std::vector<std::shared_ptr<game::data::TaskData>> list{task({4, 1, 0, 2, 0, 0, 9}),
                                                            task({5, 2, 0, 2, 0, 0, 1})};
    EXPECT_EQ(outline(mgr->getTaskDatas(list)), "Story(2):5,4");
    ASSERT_NE(mgr->makeOneTask(), nullptr);
    EXPECT_EQ(mgr->makeOneTask()->TaskId, 5);

    // The same blocked task alone: neither complete nor doable, so there is nothing to choose,
    // although the list isn't empty.
    list = {task({4, 1, 0, 2, 0, 0, 9})};
    mgr->getTaskDatas(list);
    EXPECT_EQ(mgr->makeOneTask(), nullptr);
}

// An empty list must still give a document that parses, because the tree is built from its root
// node.
TEST_F(TaskModel, NoTasksGiveTheBareRootAndNoChoice) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(mgr->getTaskDatas({}).c_str()));
    EXPECT_TRUE(doc.child("node"));
    EXPECT_FALSE(doc.child("node").first_child());
    EXPECT_EQ(mgr->makeOneTask(), nullptr);
}

// One case of the doable rule. A heroLevel of 0 means that no hero exists, not a hero of level 0.
struct Doable {
    const char* what;
    int heroLevel, tollgateID;
    Spec spec;
    bool doable;
};

TEST_F(TaskModel, TheCanDoRuleReadsLevelProgressAndStageKind) {
    // The two thresholds differ at the edge: a hero must be above the level (5 against 5 fails, 6
    // passes), but progress may equal its mark (3 against 3 passes). Operation 1 compares the
    // stage id in the parameter instead: stage 5 fails at progress 4 and passes at 5, even with a
    // threshold of 99.
    const Doable cases[] = {
        {"level equal to the threshold", 5, 10, {1, 2, 0, 2, 0, 5, 1}, false},
        {"one level more", 6, 10, {1, 2, 0, 2, 0, 5, 1}, true},
        {"complete is never doable", 6, 10, {1, 2, 1, 2, 0, 0, 1}, false},
        {"progress below the threshold", 6, 2, {1, 2, 0, 2, 0, 0, 3}, false},
        {"progress at the threshold", 6, 3, {1, 2, 0, 2, 0, 0, 3}, true},
        {"main-line stage ahead", 6, 4, {1, 2, 0, 1, 5, 0, 99}, false},
        {"main-line stage reached, threshold ignored", 6, 5, {1, 2, 0, 1, 5, 0, 99}, true},
        {"nightmare stage at any progress", 6, 1, {1, 2, 0, 1, 20006, 0, 0}, true},
        {"stage missing from the tables", 6, 99, {1, 2, 0, 1, 777, 0, 0}, false},
        {"no heroes at all", 0, 10, {1, 2, 0, 2, 0, 0, 1}, false},
    };
    for (const auto& c : cases) {
        // The heroes of the case before must go, or the case without heroes would still find one
        // of level 6.
        game::managers::HeroDataMgr::instance()->hash.clear();
        if (c.heroLevel > 0) heroAt(c.heroLevel);
        game::managers::GameMgr::instance()->tollgateID = c.tollgateID;
        EXPECT_EQ(mgr->isMakeTask(*task(c.spec)), c.doable) << c.what;
    }
}

// One case of the go-to button. The facts stand in the order hero level, progress, stamina and
// arena name, as the cases below use them.
struct Jump {
    const char* what;
    Spec spec;
    TaskJump::Facts facts;
    Kind kind;
    std::string detail;  // the tip text, the screen name or the stage id
};

TEST_F(TaskModel, TheGoToButtonChecksThresholdsThenJumps) {
    // Completion wins over everything, then the level and progress tests may refuse, and the jump
    // itself comes last. For stage 6, which costs 6 stamina, a player holding 5 is sent to buy
    // more and one holding 6 enters.
    const Jump cases[] = {
        {"a complete task claims whatever its jump", {1, 2, 1, 8}, {1, 1, 0, ""}, Kind::Claim, ""},
        {"stage id 0 does nothing", {1, 2, 0, 1, 0}, {9, 9, 99, ""}, Kind::None, ""},
        {"hero level equal refuses",
         {1, 2, 0, 1, 1, 3},
         {3, 9, 99, ""},
         Kind::Tip,
         "Heroes must pass level 3"},
        {"main-line stage ahead shows its point",
         {1, 2, 0, 1, 5},
         {9, 4, 99, ""},
         Kind::Tip,
         "Clear stage 5 first"},
        {"nightmare skips the progress test", {1, 2, 0, 1, 20006}, {9, 1, 99, ""}, Kind::Stage, "20006"},
        {"too little stamina buys stamina", {1, 2, 0, 1, 6}, {9, 6, 5, ""}, Kind::BuyTired, ""},  // boss 6: 6
        {"enough stamina enters the stage", {1, 2, 0, 1, 6}, {9, 6, 6, ""}, Kind::Stage, "6"},
        {"unknown stage does nothing", {1, 2, 0, 1, 777}, {9, 999, 99, ""}, Kind::None, ""},
        {"progress below the task's threshold",
         {1, 2, 0, 10, 0, 0, 7},
         {9, 6, 0, ""},
         Kind::Tip,
         "Clear stage 7 first"},
        {"smithy", {1, 2, 0, 2, 1}, {9, 9, 0, ""}, Kind::Open, "BlacksmithDialog"},
        {"arena without a name registers", {1, 2, 0, 8}, {9, 9, 0, ""}, Kind::Arena, "ArenaCreateNameDlg"},
        {"arena with a name", {1, 2, 0, 8}, {9, 9, 0, "Zed"}, Kind::Open, "ArenaDialog"},
        {"guild writes a debug line", {1, 2, 0, 10}, {9, 9, 0, ""}, Kind::Debug, "公会"},
        {"daily VIP gift", {1, 2, 0, 24}, {9, 9, 0, ""}, Kind::Open, "VipRewardDlg"},
        {"VIP benefits", {1, 2, 0, 25, 0}, {9, 9, 0, ""}, Kind::Open, "VipDlg"},
        {"sign-in", {1, 2, 0, 26}, {9, 9, 0, ""}, Kind::Open, "LoginRewardDlg"},
        {"share page", {1, 2, 0, 27}, {9, 9, 0, ""}, Kind::Share, ""},
        {"dungeon map", {1, 2, 0, 7}, {9, 9, 0, ""}, Kind::TownMap, "FBMapDialog"},
        {"chat", {1, 2, 0, 16}, {9, 9, 0, ""}, Kind::Chat, ""},
        {"unknown operation", {1, 2, 0, 99}, {9, 9, 0, ""}, Kind::Debug, "没有对应的操作类型"},
    };
    for (const auto& c : cases) {
        const auto a = TaskJump::decide(*task(c.spec), c.facts);
        EXPECT_EQ(a.kind, c.kind) << c.what;
        std::string detail;
        // The kind decides which field of the answer counts. Kinds without a detail, such as Claim
        // or Chat, compare an empty text with an empty text, so for them the kind alone is
        // checked.
        if (c.kind == Kind::Tip || c.kind == Kind::Debug) detail = a.text;
        if (c.kind == Kind::Open || c.kind == Kind::Arena || c.kind == Kind::TownMap) detail = a.screen;
        if (c.kind == Kind::Stage) detail = std::to_string(a.stage);
        EXPECT_EQ(detail, c.detail) << c.what;
    }
    const auto vip = TaskJump::decide(*task({1, 2, 0, 25, 0}), {9, 9, 0, ""});
    // The pointer form of any_cast gives null for a wrong type instead of throwing. The parameter
    // must therefore hold exactly an int, here the task's operation parameter 0.
    ASSERT_NE(std::any_cast<int>(&vip.parameter), nullptr);
    EXPECT_EQ(std::any_cast<int>(vip.parameter), 0);
}

}  // namespace
}  // namespace tasktest
