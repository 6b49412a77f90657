/*
 * Drives the strategy dialog on a headless stage: cards are put into the static StrategyData list,
 * the dialog opens through DialogMgr, and taps go through the stage's hit test. The list outlives
 * a test, so each test clears and fills it before opening the dialog. Renderers are read only
 * after time has advanced, because the tab selection that the tests rely on comes from the opening
 * tween.
 */
#include <gtest/gtest.h>

#include "client/com/dialog/DialogMgr.h"
#include "client/game/data/StrategyData.h"
#include "client/game/view/strategy/StrategyDlg.h"
#include "client/game/view/strategy/StrategyRender.h"
#include "client/support/ClientStage.h"

namespace strategytest {
namespace {

using game::data::StrategyData;
using game::view::strategy::StrategyDlg;

std::shared_ptr<StrategyData> card(int type, const std::string& name, int stars) {
    auto r = std::make_shared<StrategyData>();
    r->type = type;
    r->name = name;
    r->starNum = stars;
    return r;
}

// Built on the first call and then shared by the tests of this fixture, which takes the function
// itself as its template argument.
engine::Application& app() {
    static engine::Application a(clienttest::headless());
    return a;
}

// A feature screen registered under a name that a card opens.
class Feature : public com::dialog::Dialog {
public:
    Feature() : Dialog(true) {}
};

class Strategy : public clienttest::ClientStage<app> {
protected:
    Strategy() : ClientStage("<root/>") {}
};

TEST_F(Strategy, TabsShowTheirCardsWithExactlyTheirStarsAndAnEmptyTabKeepsTheList) {
    StrategyData::list.clear();
    // All three cards are of type 1, so type 2 stays empty for the tab switches below.
    StrategyData::list.put(1, {card(1, "奖励", 0), card(1, "签到", 3), card(1, "x", 7)});
    StrategyDlg::install();
    auto dlg = com::dialog::DialogMgr::instance()->open<StrategyDlg>();
    ASSERT_TRUE(dlg);
    advance(1);  // the opening tween selects the first tab
    EXPECT_TRUE(dlg->tab_1->selected());
    EXPECT_FALSE(dlg->tab_2->selected());
    const auto renderers = dlg->list_btn->activeRenderers();
    ASSERT_EQ(renderers.size(), 3u);
    // Stars shown per card: 0 and 3 as given, while 7 is capped at 5.
    const int expected[] = {0, 3, 5};
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        auto r = std::dynamic_pointer_cast<game::view::strategy::StrategyRender>(renderers[i]);
        ASSERT_TRUE(r);
        int shown = 0;
        for (const auto& s : r->stars) shown += s->visible() ? 1 : 0;
        EXPECT_EQ(shown, expected[i]) << i;
    }
    // Through the hit test: the second tab (no cards of type 2), the first again, the second again.
    auto tapTab = [&](const engine::Ptr<com::components::TabButton>& tab) {
        const auto at = tab->localToGlobal({10, 10});
        tap(at.x, at.y);
    };
    // Indexes count from 0 while the tab names count from 1, so tab_2 goes with index 1.
    for (const auto& [tab, index] :
         {std::pair{dlg->tab_2, 1}, std::pair{dlg->tab_1, 0}, std::pair{dlg->tab_2, 1}}) {
        tapTab(tab);
        EXPECT_EQ(dlg->tab(), index);
        EXPECT_EQ(dlg->tab_1->selected(), index == 0) << index;
        EXPECT_EQ(dlg->tab_2->selected(), index == 1) << index;
        // With index 1 selected the list still holds the three cards of type 1.
        EXPECT_EQ(dlg->list_btn->dataProvider()->size(), 3u);
    }
}

TEST_F(Strategy, EveryTapOnACardOpensItsFeatureAgain) {
    StrategyData::list.clear();
    StrategyData::list.put(1, {card(1, "奖励", 1), card(1, "Level up", 1)});
    StrategyDlg::install();
    // The first card's title leads to this name, so the tap below opens Feature in its place.
    com::dialog::DialogMgr::registerDialog<Feature>("AchievementDlg");
    auto dialogs = com::dialog::DialogMgr::instance();
    auto dlg = dialogs->open<StrategyDlg>();
    advance(1);  // the opening tween selects the first tab
    auto renderers = dlg->list_btn->activeRenderers();
    ASSERT_EQ(renderers.size(), 2u);
    const auto other = renderers[1]->localToGlobal({100, 100});
    tap(other.x, other.y);  // a title that names no feature
    EXPECT_EQ(dialogs->getTopDialog(), dlg);
    const auto at = renderers[0]->localToGlobal({100, 100});
    // The second round taps the same card with no other tap between, so a list that reacted only
    // to a changed selection would fail at round 1.
    for (int round = 0; round < 2; ++round) {
        tap(at.x, at.y);
        auto opened = dialogs->getDlg<Feature>();
        ASSERT_TRUE(opened) << round;
        opened->close();
        frames(2);
        EXPECT_FALSE(dialogs->getDlg<Feature>()) << round;
    }
}

}  // namespace
}  // namespace strategytest
