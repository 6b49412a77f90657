/*
 * Checks how town functions unlock: the decision for one row, the markers on display anchors, the
 * queue of newly met functions and the popup that works through it. Rows sit in a shared hash,
 * while anchors and queue are static members of DisparkControl, so a test sets progress, rows and
 * anchors before it calls the control. A row's status moves from 0 to 1 when announced and to 2
 * when seen, and the marker and queue steps depend on it.
 */
#include "UnitFixture.h"
#include "client/game/view/dispark/DisparkDialog.h"
#include "client/game/view/dispark/DisparkRender.h"
#include "engine/display/Sprite.h"

using namespace towntest;
using game::view::dispark::DisparkControl;

// A stage threshold is met only when progress is past it: point 5 is closed at tollgateID 5 and
// open at 6. A level threshold is inclusive, so level 10 meets 10. A zero threshold sets no
// condition, yet two zeros keep the function closed, and a status of 1 or 2 opens it without
// looking at either.
TEST_F(Unit, UnlockDecisionsFollowProgressLevelAndServerState) {
    struct Case {
        unsigned point, level, statue;
        int tollgateID, heroLevel;
        bool open;
        std::string tip;
    };
    const Case cases[] = {
        {1, 0, 0, 1, 0, false, "Clear stage 1"},  // nothing cleared yet
        {1, 0, 0, 2, 0, true, ""},                // stage 1 cleared
        {0, 10, 0, 5, 9, false, "Hero level 10"},
        {0, 10, 0, 5, 10, true, ""},
        {5, 10, 0, 6, 9, false, "Hero level 10"},   // only the level is missing
        {5, 10, 0, 5, 10, false, "Clear stage 5"},  // only the stage is missing
        {5, 10, 0, 3, 4, false, "Clear stage 5 and hero level 10"},
        {5, 10, 0, 6, 10, true, ""},
        {8, 0, 1, 1, 0, true, ""},                // announced stays open
        {0, 20, 2, 1, 0, true, ""},               // seen stays open after the hero left
        {0, 0, 0, 30, 99, false, "Coming soon"},  // no threshold at all
    };
    for (const auto& c : cases) {
        // Emptied for each case so that a hero from an earlier one cannot meet the level. A
        // heroLevel of 0 stands for having no hero at all.
        game::managers::HeroDataMgr::instance()->hash.clear();
        if (c.heroLevel > 0) heroAt(c.heroLevel);
        game::managers::GameMgr::instance()->tollgateID = c.tollgateID;
        row(1, c.point, c.level, 0, c.statue);
        const auto d = DisparkControl::decide(1);
        EXPECT_EQ(d.open, c.open) << c.point << "/" << c.level << " at " << c.tollgateID << ", "
                                  << c.heroLevel;
        EXPECT_EQ(d.tip, c.tip) << c.point << "/" << c.level;
    }
}

TEST_F(Unit, AFunctionWithoutARowIsClosedWithTheGenericTip) {
    // Unlike decide, which hands the tip back in its result, this call shows the tip itself when
    // the function is closed.
    EXPECT_FALSE(DisparkControl::instance()->isOpenHandler(16));
    EXPECT_EQ(tipText(), "Coming soon");
}

TEST_F(Unit, MarkersGoOnceOnEachAnchorAndUseTakesThemOffWithTheSharedLabel) {
    game::managers::GameMgr::instance()->tollgateID = 10;
    row(3, 2, 0);
    row(4, 6, 0);
    auto tab0 = std::make_shared<engine::Sprite>(), tab1 = std::make_shared<engine::Sprite>();
    auto label = std::make_shared<engine::Sprite>();
    // Functions 3 and 4 have a tab each and share the house label, so the label must end up with
    // one marker although both functions mark it.
    DisparkControl::dicDisplay["tavern_table_0"] = tab0;
    DisparkControl::dicDisplay["tavern_table_1"] = tab1;
    DisparkControl::dicDisplay["house_label_3"] = label;
    auto control = DisparkControl::instance();
    control->addDisparkHandler(3);
    // The repeated call must not stack a second marker on the tab or the label.
    control->addDisparkHandler(3);
    control->addDisparkHandler(4);
    EXPECT_EQ(tab0->numChildren(), 1);
    EXPECT_EQ(tab1->numChildren(), 1);
    EXPECT_EQ(label->numChildren(), 1);
    EXPECT_TRUE(tab0->getChildByName(DisparkControl::ICON_NAME));

    // Using the mercenaries tab takes the label's marker too, while recruiting keeps its own.
    control->removeDisparkHandler(4);
    // Taking a marker off also records the function as seen.
    EXPECT_EQ(game::data::DisparkData::hash.getValue(4)->statue, 2u);
    EXPECT_EQ(tab1->numChildren(), 0);
    EXPECT_EQ(label->numChildren(), 0);
    EXPECT_EQ(tab0->numChildren(), 1);

    // Unmarking an id whose marker never went up changes nothing.
    row(7, 12, 0);
    control->removeDisparkHandler(7);
    EXPECT_EQ(game::data::DisparkData::hash.getValue(7)->statue, 0u);
}

// A marker goes up only while the function's condition holds, whatever the server says of it: an announced
// function whose hero has since been dismissed gets none; a seen one never does.
TEST_F(Unit, AMarkerNeedsTheConditionWhateverTheStatus) {
    struct Case {
        unsigned statue;
        int heroLevel;
        bool marked;
    };
    // Marked means that the condition holds and the status is not 2. Status 1 with level 9 gets no
    // marker, although decide would report that function as open.
    const Case cases[] = {{0, 10, true}, {1, 10, true}, {0, 9, false}, {1, 9, false}, {2, 10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("status " + std::to_string(c.statue) + ", hero level " + std::to_string(c.heroLevel));
        game::managers::HeroDataMgr::instance()->hash.clear();
        heroAt(c.heroLevel);
        row(9, 0, 10, 0, c.statue);
        // A fresh sprite replaces the anchor in each case, so a marker from the case before cannot
        // be counted.
        auto button = std::make_shared<engine::Sprite>();
        DisparkControl::dicDisplay["btn_mail"] = button;
        DisparkControl::instance()->addDisparkHandler(9);
        EXPECT_EQ(button->getChildByName(DisparkControl::ICON_NAME) != nullptr, c.marked);
    }
}

TEST_F(Unit, APushChangesTheRowsItNamesAndAnEmptyOneClearsEveryStateAndTheQueue) {
    game::managers::GameMgr::instance()->tollgateID = 10;
    row(1, 3, 0, 0, 2);
    row(3, 2, 0, 0, 1);
    row(9, 1, 0, 0, 0);
    auto control = DisparkControl::instance();
    // Each pair is a row id and its new status. Row 1 is not named and keeps its 2.
    control->changeStatues({{9, 2}, {3, 2}});
    EXPECT_EQ(game::data::DisparkData::hash.getValue(9)->statue, 2u);
    EXPECT_EQ(game::data::DisparkData::hash.getValue(1)->statue, 2u);
    EXPECT_EQ(game::data::DisparkData::hash.getValue(3)->statue, 2u);
    // Rows 1, 3 and 9 are all at status 2 by now, so this met row with status 0 is the only one
    // the check can queue.
    row(4, 1, 0, 0, 0);
    control->checkMajorOpen();
    ASSERT_EQ(DisparkControl::disparkList.size(), 1u);
    control->changeStatues({});
    for (int id : {1, 3, 9}) EXPECT_EQ(game::data::DisparkData::hash.getValue(id)->statue, 0u) << id;
    EXPECT_TRUE(DisparkControl::disparkList.empty());
}

TEST_F(Unit, TheTownCheckQueuesNewlyMetFunctionsInIdOrder) {
    game::managers::GameMgr::instance()->tollgateID = 10;
    // Added with the higher id first, so the order 5, 11 in the queue cannot come from the order
    // of insertion.
    row(11, 2, 0);
    row(5, 8, 0);
    row(7, 12, 0);       // not met
    row(1, 3, 0, 1);     // a battle function
    row(9, 1, 0, 0, 1);  // announced already
    auto label = std::make_shared<engine::Sprite>();
    DisparkControl::dicDisplay["house_label_0"] = label;
    DisparkControl::instance()->checkMajorOpen();
    ASSERT_EQ(DisparkControl::disparkList.size(), 2u);
    EXPECT_EQ(DisparkControl::disparkList[0]->disparkData->id, 5);
    EXPECT_EQ(DisparkControl::disparkList[1]->disparkData->id, 11);
    EXPECT_EQ(DisparkControl::disparkList[1]->txtContent->text(), "function 11");
    // The check places markers too, with no separate call to addDisparkHandler.
    EXPECT_EQ(label->numChildren(), 1);

    // A check finding nothing new keeps the queue.
    game::data::DisparkData::hash.getValue(5)->statue = 1;
    game::data::DisparkData::hash.getValue(11)->statue = 1;
    DisparkControl::instance()->checkMajorOpen();
    EXPECT_EQ(DisparkControl::disparkList.size(), 2u);
}

TEST_F(Unit, ThePopupShowsALineEveryOneAndAHalfSecondsAndReportsIt) {
    game::managers::GameMgr::instance()->tollgateID = 10;
    row(11, 2, 0);
    row(12, 6, 0, 1);
    auto label = std::make_shared<engine::Sprite>();
    DisparkControl::dicDisplay["house_label_0"] = label;
    for (int id : {11, 12}) {
        auto r = game::data::DisparkData::hash.getValue(id);
        // The id is captured by value because the callback runs long after the loop variable is
        // gone.
        r->callBack = [id] { DisparkControl::instance()->addDisparkHandler(static_cast<std::uint32_t>(id)); };
        DisparkControl::disparkList.push_back(game::view::dispark::DisparkRender::make(r));
    }
    // The popup reads the queue, so both lines are pushed before it is created. The first line is
    // reported as soon as the popup is up, but its callback has not run yet.
    auto popup = com::view::Clickable::create<game::view::dispark::DisparkDialog>();
    app().stage().addChild(popup);
    EXPECT_EQ(game::data::DisparkData::hash.getValue(11)->statue, 1u);  // a town function: announced
    EXPECT_EQ(label->numChildren(), 0);
    // 37 steps of 1/24 second make about 1.54 seconds, just past the 1.5 of one line; 36 steps
    // would land exactly on the limit.
    for (int i = 0; i < 37; ++i) app().juggler().advanceTime(1.0 / 24);
    EXPECT_EQ(label->numChildren(), 1);  // its marker placed before the next line
    EXPECT_EQ(game::data::DisparkData::hash.getValue(12)->statue, 2u);  // a battle function: seen
    // The finished line has left the queue of two.
    EXPECT_EQ(DisparkControl::disparkList.size(), 1u);
}
