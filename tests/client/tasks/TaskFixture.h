/*
 * Shared ground for the task tests: a text pack, a compact task description and a fixture that
 * resets the singletons the task rules read. The demo tables are unpacked once per suite, while
 * the task list, the heroes and the stage progress are set back before each test. Tests build
 * tasks with task() or fill the manager's hash themselves, and add heroes with heroAt() where a
 * rule needs a level. A fixture derived from this one must call its SetUp first and stop if the
 * test was skipped.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "client/game/data/DataDecompress.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/TaskData.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/net/message/TaskDataMgr.h"
#include "client/support/ClientStage.h"
#include "client/support/EditionRun.h"

namespace tasktest {

// A star is the place of a number: the third text with 5 reads "Clear stage 5 first". Bars part
// the entries of a list, so their order matters.
inline const char* kTaskPack = R"(<?xml version="1.0" encoding="utf-8"?>
<langue>
  <item id="task_type_name" value="Story|Branch|Daily|Special"/>
  <item id="task_leve_show" value="Heroes must pass level *"/>
  <item id="task_tollgate_show" value="Clear stage * first"/>
  <item id="task_target_name" value="Clear |Defeat "/>
  <item id="functionWait" value="Coming soon"/>
  <item id="okUse" value="Claim"/>
  <item id="goto" value="Go"/>
  <item id="look_vip" value="VIP benefits"/>
  <item id="look_charge" value="Recharge"/>
  <item id="You_are_not_Vip" value="Not VIP"/>
  <item id="alreadyUse" value="Claimed"/>
  <item id="signRewardReceived" value="Already received"/>
  <item id="signRewardNotAvailable" value="Not yet"/>
  <item id="codeError" value="Error "/>
  <item id="chat3" value="Enter a code"/>
  <item id="activityCode0" value="Redeemed"/>
  <item id="Recharge" value="Recharge"/>
  <item id="signRewardSucceed" value="Received"/>
</langue>)";

// A task: id, type, state, operation and its parameter, hero level and progress thresholds.
struct Spec {
    // Filled by position, so the order of the fields is part of every test table: {1, 2, 0, 2, 0,
    // 5, 1} is task 1 of type 2 in state 0, operation 2 with parameter 0, hero level 5 and
    // progress 1.
    int id, type, state = 0, oper = 2, child = 0, level = 0, tollgate = 0;
};

// The demo tables, a headless stage and a clean task list, progress and heroes.
class TaskUnit : public clienttest::ClientStage<> {
protected:
    TaskUnit() : ClientStage(kTaskPack, Layers::Fresh) {}
    static void SetUpTestSuite() {
        const auto path = clienttest::demoBundle();
        // A missing bundle is passed over quietly here; SetUp looks again and reports the skip.
        if (!std::filesystem::exists(path)) return;
        game::data::DataDecompress::ShopDataType = "diamond_shop";
        std::ifstream in(path, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                              std::istreambuf_iterator<char>()};
        auto reader = game::data::DataDecompress::instance();
        // Set before unpacking, so that any text asked for meanwhile comes back empty instead of
        // calling an unset function.
        reader->langue = [](std::string_view) { return std::string(); };
        reader->decompress(engine::ByteArray(bytes));
    }
    void SetUp() override {
        ClientStage::SetUp();
        if (!std::filesystem::exists(clienttest::demoBundle())) GTEST_SKIP() << "demo bundle not built";
        mgr = game::net::message::TaskDataMgr::instance();
        // The manager is a singleton and outlives the test, so tasks and the chosen id of an
        // earlier test would otherwise show up here.
        mgr->hash = {};
        mgr->currTaskId = mgr->currTaskType = 0;
        game::managers::HeroDataMgr::instance()->hash.clear();
        game::managers::GameMgr::instance()->tollgateID = 1;
    }
    void TearDown() override {
        game::managers::HeroDataMgr::instance()->hash.clear();
        ClientStage::TearDown();
    }
    static void heroAt(int level) {
        auto hero = std::make_shared<game::data::HeroData>();
        // Ids count up from 1 by the size of the hash. They stay unique as long as heroes are
        // cleared together and not removed singly.
        hero->id = static_cast<int>(game::managers::HeroDataMgr::instance()->hash.size()) + 1;
        hero->level = level;
        game::managers::HeroDataMgr::instance()->hash.put(hero->id, hero);
    }
    static std::shared_ptr<game::data::TaskData> task(const Spec& s) {
        auto t = std::make_shared<game::data::TaskData>();
        t->TaskId = s.id;
        t->TaskType = s.type;
        t->TaskName = "T" + std::to_string(s.id);
        t->state = s.state;
        t->OperTaskType = s.oper;
        t->OperTaskChlidType = s.child;
        t->TaskLevel = s.level;
        t->TaskTollgate = s.tollgate;
        t->TaskCondition = "{1,2}";
        return t;
    }
    std::shared_ptr<game::net::message::TaskDataMgr> mgr;
};

}  // namespace tasktest
