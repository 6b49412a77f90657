/*
 * Runs the beginners' guide on a headless stage with small step tables written by each test. A row
 * names a dialog and a list of tags; a tag names the field to point at, the dialogue lines to show
 * and whether progress is reported. After updateServerStep() and start() the manager picks a row,
 * opens its dialog, darkens everything but the wanted button, and goes on when that button is
 * tapped or a dialogue finishes. The tests watch the row counter, the mask, the story box and the
 * growth messages sent out. The tables and the manager are static, so the fixture clears the
 * tables and stops the guide.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/Dialog.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/game/common/Config.h"
#include "client/game/common/ZRSession.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/data/c/CSetGrowth.h"
#include "client/game/scene/BattleLoader.h"
#include "client/game/view/new2Guide/NewGuide2Manager.h"
#include "client/game/view/new2Guide/NewGuideMask.h"
#include "client/game/view/new2Guide/NewGuideStory.h"
#include "client/support/ClientStage.h"
#include "engine/display/Button.h"

namespace guidetest {
namespace {

using game::data::NewDialogData;
using game::data::NewGuideData;
using game::data::NewGuideExcuteData;
using game::view::new2Guide::NewGuide2Manager;
using game::view::new2Guide::NewGuideMask;

// A dialog with one button, registered under a name of the guide's class table.
class ButtonDlg : public com::dialog::Dialog {
public:
    // The field name registered here is what a step's guide text refers to; without it the guide
    // could not find the button by name.
    ButtonDlg() : Dialog(true) {
        ok = std::make_shared<com::components::Scale9Button>(engine::Texture::solid(120, 60, 0xff00ff00),
                                                             engine::Rectangle{40, 20, 40, 20});
        ok->setPosition(200, 300);
        addChild(ok);
        registerField("ok", ok);
    }
    engine::Ptr<com::components::Scale9Button> ok;
};

// Builds one table row. The tags run in order within the row, and the order of the rows in the
// table decides what follows.
std::shared_ptr<NewGuideData> row(int client, int server, const std::string& view,
                                  std::vector<std::string> tags) {
    auto r = std::make_shared<NewGuideData>();
    r->client_step = client;
    r->server_step = server;
    r->view = view;
    r->viewParam = std::move(tags);
    return r;
}

// Stores one step under its tag, the key that rows use. An empty guide points at nothing; dialog
// holds line ids joined by "*", and a closing "jump" makes the step go on by itself.
void step(const std::string& tag, const std::string& guide, const std::string& dialog = "",
          int sendStep = 0) {
    auto s = std::make_shared<NewGuideExcuteData>();
    s->tag = tag;
    s->guide = guide;
    s->dialog = dialog;
    s->sendStep = sendStep;
    NewGuideExcuteData::hash.put(tag, s);
}

// Stores a line under the id that a step's dialog text refers to, as in "1*2".
void line(int id, const std::string& text) {
    auto d = std::make_shared<NewDialogData>();
    d->id = id;
    d->type = 1;
    d->text = text;
    NewDialogData::hash.put(id, d);
}

// One application for all tests, made on first use. What is hung on its stage stays there until it
// is removed.
engine::Application& app() {
    static engine::Application a(clienttest::headless());
    return a;
}

class Guide : public clienttest::ClientStage<app> {
protected:
    Guide() : ClientStage("<root/>") {}
    void SetUp() override {
        ClientStage::SetUp();
        // The guide has to be allowed to run here; TearDown switches forceNewPass on again.
        game::common::Config::forceNewPass = false;
        game::common::Config::isNewPass = false;
        // A low stage number, because from stage 6 on the guide is skipped.
        game::managers::GameMgr::instance()->tollgateID = 1;
        app().stage().addChild(game::common::ZRSession::layerGuideGlobal());
        com::dialog::DialogMgr::registerDialog<ButtonDlg>("AchievementDlg");
        // The tables are static, and rows of an earlier test would be picked up by the next start.
        NewGuideData::steps.clear();
        NewGuideExcuteData::hash.clear();
        NewDialogData::hash.clear();
        NewGuide2Manager::install();
        // Keeps the growth number of each progress message and ignores the others. An empty list
        // therefore means that no progress was reported.
        com::view::ViewRuntime::sendData = [this](const std::shared_ptr<com::net::IData>& m) {
            if (auto g = std::dynamic_pointer_cast<game::net::data::c::CSetGrowth>(m))
                growth.push_back(g->growth);
        };
    }
    void TearDown() override {
        // Stops the guide while its layer and the stage are still there.
        NewGuide2Manager::stop();
        game::common::Config::forceNewPass = true;
        game::common::ZRSession::layerGuideGlobal()->removeFromParent();  // kept for the process
        ClientStage::TearDown();
    }
    // Null when the dialog is not open, so tests assert the result before using it.
    static engine::Ptr<ButtonDlg> dlg() { return com::dialog::DialogMgr::instance()->getDlg<ButtonDlg>(); }

    std::vector<int> growth;
};

TEST_F(Guide, StartsAtTheRowOfTheLoginStepAndPointsAtItsButton) {
    NewGuideData::steps = {row(1, 1, "", {"a"}), row(2, 4, "AchievementDlg", {"press"})};
    step("a", "");
    step("press", "ok");
    // No row has server step 2; the guide starts at the next higher one, the row with 4.
    NewGuide2Manager::updateServerStep(2);  // a login with progress 3
    NewGuide2Manager::start();
    ASSERT_TRUE(NewGuide2Manager::isRunning());
    EXPECT_EQ(NewGuide2Manager::rowCounter(), 2);  // the second row runs
    auto d = dlg();
    ASSERT_TRUE(d);
    const auto& mask = NewGuide2Manager::instance->mask();
    EXPECT_EQ(mask->parent(), game::common::ZRSession::layerGuideGlobal().get());
    // The hole is the button: the left rectangle ends and the right one starts at its edges.
    const auto at = d->ok->localToGlobal({0, 0});
    // The mask works in whole pixels, so the position of the button is cut to an int before
    // comparing. The right rectangle starts one button width, 120, further on.
    EXPECT_FLOAT_EQ(mask->rects()[1]->naturalWidth(), static_cast<int>(at.x));
    EXPECT_FLOAT_EQ(mask->rects()[2]->x(), static_cast<int>(at.x) + 120);
    // Starting the guide reports nothing by itself.
    EXPECT_TRUE(growth.empty());
}

TEST_F(Guide, NoRowForTheStepOrAPlayerPastStageFiveRunsNoGuide) {
    NewGuideData::steps = {row(1, 1, "", {"a"})};
    step("a", "ok");
    // The portraits of the dialogue lines go when no row starts the guide.
    line(1, "Hello");
    // The line names this portrait, so its texture may be released when no guide runs; "keep" is
    // not named by a line and has to survive.
    NewDialogData::hash.getValue(1)->photo = "face01";
    auto assets = game::manager::AssetMgr::instance();
    assets->addTexture("face01", engine::Texture::solid(4, 4, 0xffffffff));
    assets->addTexture("keep", engine::Texture::solid(4, 4, 0xffffffff));
    // The only row has server step 1, so step 7 finds nothing to start with.
    NewGuide2Manager::updateServerStep(7);
    NewGuide2Manager::start();
    EXPECT_FALSE(NewGuide2Manager::isRunning());
    EXPECT_TRUE(growth.empty());
    EXPECT_FALSE(assets->getTexture("face01"));
    EXPECT_TRUE(assets->getTexture("keep"));
    // The asset manager outlives the test, so the texture that survived is taken out by hand.
    assets->removeTexture("keep");

    // In the first two cases step 1 does have a row, so it is the stage number or the switch that
    // prevents the guide. A skip reports 3, unless progress is already past it, as with 5.
    struct Case {
        const char* what;
        int tollgate, serverStep;
        bool pass;
        std::vector<int> sent;
    } cases[] = {
        {"stage 6 reached: the skip is reported", 6, 1, false, {3}},
        {"the guide switched off", 1, 1, true, {3}},
        {"progress already beyond the skip mark: not moved back", 6, 5, false, {}},
    };
    for (const auto& c : cases) {
        // Each case compares the full list, so messages of the case before must not remain.
        growth.clear();
        game::managers::GameMgr::instance()->tollgateID = c.tollgate;
        game::common::Config::isNewPass = c.pass;
        NewGuide2Manager::updateServerStep(c.serverStep);
        NewGuide2Manager::start();
        EXPECT_FALSE(NewGuide2Manager::isRunning()) << c.what;
        EXPECT_EQ(growth, c.sent) << c.what;
    }
}

TEST_F(Guide, AGuidedButtonReportsItsStepOnceAndTheLastRowEndsTheGuide) {
    NewGuideData::steps = {row(1, 4, "AchievementDlg", {"press"})};
    step("press", "ok", "", 1);
    NewGuide2Manager::updateServerStep(1);
    NewGuide2Manager::start();
    auto d = dlg();
    ASSERT_TRUE(d && NewGuide2Manager::isRunning());
    EXPECT_TRUE(growth.empty());
    const auto centre = d->ok->localToGlobal({60, 30});
    tap(centre.x, centre.y);
    // The report is 5, one above the row's server step of 4. It is sent on the tap, not when the
    // step begins.
    EXPECT_EQ(growth, std::vector<int>{5});
    EXPECT_FALSE(NewGuide2Manager::isRunning());
    // This was the only row, so going past it ends the guide and marks it as finished.
    EXPECT_TRUE(NewGuide2Manager::isFinished());
    tap(centre.x, centre.y);  // the old listener is gone
    EXPECT_EQ(growth, std::vector<int>{5});
}

TEST_F(Guide, ADialogueWaitsUnlessItEndsWithJump) {
    line(1, "a");
    line(2, "bc");
    // Two steps in the first row and one in the second, so the test can tell a move to the next
    // tag from a move to the next row.
    NewGuideData::steps = {row(1, 1, "AchievementDlg", {"talk", "talk2"}),
                           row(0, 2, "AchievementDlg", {"end"})};
    // "1*2" shows two lines and then waits for a call from outside; "1*jump" shows one line and
    // moves on after the tap that closes it.
    step("talk", "", "1*2");
    step("talk2", "", "1*jump");
    step("end", "ok");
    NewGuide2Manager::updateServerStep(1);
    NewGuide2Manager::start();
    auto story = NewGuide2Manager::instance->story();
    ASSERT_TRUE(story->parent());
    EXPECT_EQ(story->captionTxt->text(), "a");  // one character: complete at once
    tap(5, 5);                                  // the dark area belongs to the box
    // The text is typed character by character, and the first one shows at once.
    EXPECT_EQ(story->captionTxt->text(), "b");
    tap(5, 5);  // completes the typing
    frames(3);
    EXPECT_EQ(story->captionTxt->text(), "bc");
    tap(5, 5);  // no line left: the box keeps "bc", the guide waits
    EXPECT_TRUE(story->parent());
    // The dialogue counts as over although its box is still visible.
    EXPECT_FALSE(NewGuide2Manager::isDialog);
    // Only "talk2" is left, so the finished dialogue did not start the next step.
    EXPECT_EQ(NewGuide2Manager::instance->tagsLeft().size(), 1u);
    NewGuide2Manager::gotoNext();  // a screen advances it: "1*jump" goes on by itself after "a"
    tap(5, 5);
    EXPECT_EQ(NewGuide2Manager::rowCounter(), 2);
    // The step "end" has no dialogue, so the box goes and the mask takes over.
    EXPECT_FALSE(story->parent());
    EXPECT_TRUE(NewGuide2Manager::instance->mask()->parent());  // pointing at the button
}

TEST_F(Guide, TheDialogueBoxStandsClearOfTheButtonItsPointerAsksFor) {
    game::common::Constants::applyScreen(960, 640);
    // This texture gives the box its height: 241 on a screen of 640 puts its upper edge at 399.
    game::manager::AssetMgr::instance()->addTexture("story_words",
                                                    engine::Texture::solid(960, 241, 0xffffffff));
    line(1, "Tap the button below");
    NewGuideData::steps = {row(1, 1, "AchievementDlg", {"press"}), row(0, 2, "AchievementDlg", {"end"})};
    step("press", "ok", "1");
    step("end", "");
    // The button near the lower edge of the screen, where the box stands.
    auto d = std::dynamic_pointer_cast<ButtonDlg>(
        com::dialog::DialogMgr::instance()->openByName("AchievementDlg"));
    ASSERT_TRUE(d);
    // Moves the button to y 540 of the screen by adding the distance from where it is now,
    // whatever position the dialog has. Its lower edge is then at 600, well inside the box's usual
    // place.
    d->ok->setY(d->ok->y() + 540 - d->ok->localToGlobal({0, 0}).y);
    NewGuide2Manager::updateServerStep(1);
    NewGuide2Manager::start();
    auto story = NewGuide2Manager::instance->story();
    ASSERT_TRUE(story->parent());
    const auto hole = NewGuide2Manager::instance->mask()->hole();
    // An empty hole would overlap nothing and make the check below pass for no reason.
    ASSERT_FALSE(hole.isEmpty());
    const auto box = story->bgButton->getBounds(story.get());
    // At the bottom (from y 399) the box would cover the dialog's button.
    ASSERT_GT(hole.bottom(), 399);
    ASSERT_GT(box.height, 0);
    EXPECT_TRUE(box.intersection(hole).isEmpty()) << "box y " << box.y << " hole y " << hole.y;
    // Clearing the button must not push the box off the upper edge.
    EXPECT_GE(box.top(), 0);
    const auto centre = d->ok->localToGlobal({60, 30});
    tap(centre.x, centre.y);
    // The tap reaches the button through the hole and starts the second row, so the moved box does
    // not block it.
    EXPECT_EQ(NewGuide2Manager::rowCounter(), 2);
    d->ok->setPosition(200, 300);

    // Without a hole to keep clear of, the box goes back to the bottom edge; a hole as tall as the
    // screen lifts it no higher than the top.
    struct Case {
        const char* what;
        engine::Rectangle hole;
        float top;
    } cases[] = {{"no hole", {}, 399},
                 {"a hole above the box", {100, 100, 50, 50}, 399},
                 {"a hole the box cannot clear", {0, 0, 960, 640}, 0}};
    // The second hole ends at y 150, far above 399, so the box need not move. The third fills the
    // screen; no place is free, and the box stops at 0.
    for (const auto& c : cases) {
        story->keepClearOf(c.hole);
        EXPECT_FLOAT_EQ(story->bgButton->getBounds(story.get()).top(), c.top) << c.what;
    }
}

TEST_F(Guide, ABattleThatDoesNotLoadReleasesTheHold) {
    // Both rows use the same step, so after the tap the guide still has a row to run and does not
    // simply end.
    NewGuideData::steps = {row(1, 1, "AchievementDlg", {"press"}), row(0, 2, "AchievementDlg", {"press"})};
    step("press", "ok");
    NewGuide2Manager::updateServerStep(1);
    NewGuide2Manager::start();
    auto d = dlg();
    const auto centre = d->ok->localToGlobal({60, 30});
    NewGuide2Manager::isLoading = true;  // as the formation's start key sets it
    tap(centre.x, centre.y);             // the guided tap: untouchable, then held
    // The hold is asserted first, since the dialog could otherwise be touchable below without
    // having been released.
    ASSERT_FALSE(d->touchable());
    game::scene::BattleLoader::load(987654, 0);  // no such stage
    // A failed load must undo both parts of the hold, or the player would be left with a dialog
    // that takes no touches.
    EXPECT_FALSE(NewGuide2Manager::isLoading);
    EXPECT_TRUE(d->touchable());
    // Stopping ends a guide that still has a row to run and leaves the loading flag off.
    NewGuide2Manager::stop();  // logout or a lost connection
    EXPECT_FALSE(NewGuide2Manager::isRunning());
    EXPECT_FALSE(NewGuide2Manager::isLoading);
}

TEST(GuideMask, HolesAreKeptInsideTheScreen) {
    game::common::Constants::applyScreen(960, 640);
    game::manager::AssetMgr::instance()->addTexture("story_words",
                                                    engine::Texture::solid(960, 241, 0xffffffff));
    auto mask = com::view::Clickable::create<NewGuideMask>();
    // The expected values are what remains around the hole on a 960 x 640 screen. For "inside" the
    // right part is 960 - (100 + 200) = 660 wide and the bottom part 640 - (50 + 100) = 490 high.
    struct Case {
        const char* what;
        int x, y, w, h;
        float top, left, right, bottom;  // heights of top/bottom, widths of left/right
    } cases[] = {
        {"inside", 100, 50, 200, 100, 50, 100, 660, 490},
        {"at the left and top edges", 0, 0, 50, 40, 0, 0, 910, 600},
        {"beyond the right and bottom edges", 900, 600, 200, 100, 600, 900, 0, 0},
        {"negative position and size", -30, -30, -5, 20, 0, 0, 960, 640},
        {"none (cleared pointer): all dark", 0, 0, 0, 0, 0, 0, 960, 640},
    };
    // A hole past the edges is cut at 960 and 640, so the right and bottom parts become 0. With x
    // -30 and width -5 the hole ends at -35, which is raised to 0 and leaves the right part the
    // full 960.
    for (const auto& c : cases) {
        mask->setMaskRect(c.x, c.y, c.w, c.h);
        // The order is top, left, right, bottom.
        const auto& r = mask->rects();
        EXPECT_FLOAT_EQ(r[0]->naturalHeight(), c.top) << c.what;
        EXPECT_FLOAT_EQ(r[1]->naturalWidth(), c.left) << c.what;
        EXPECT_FLOAT_EQ(r[2]->naturalWidth(), c.right) << c.what;
        EXPECT_FLOAT_EQ(r[3]->naturalHeight(), c.bottom) << c.what;
        // Checks both sides of each rectangle, also those the four comparisons above leave out,
        // for negative sizes.
        for (const auto& q : r) EXPECT_GE(std::min(q->naturalWidth(), q->naturalHeight()), 0) << c.what;
    }
}

}  // namespace
}  // namespace guidetest
