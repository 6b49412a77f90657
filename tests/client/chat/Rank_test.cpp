/*
 * Checks the ranking dialog: which requests it sends, how it shows replies and how the player's
 * own row is filled. The fixture records outgoing requests, and tests answer them by handing built
 * replies to onReply. select() takes a tab index while requests and replies carry a type: tab 0 is
 * type 4 and tab 1 is type 2.
 */
#include <gtest/gtest.h>

#include "client/chat/ChatFixture.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/net/data/c/CRankList.h"
#include "client/game/net/data/s/SRankList.h"
#include "client/game/view/chat/ChatViews.h"
#include "client/game/view/rank/RankDlg.h"
#include "client/game/view/rank/RankPVPRender.h"
#include "client/game/view/rank/RankRichRender.h"

namespace chattest {
namespace {

using game::view::rank::RankDlg;

// rankType holds four names in one string, parted by bars; counted from one, Wealth is 2 and
// Honour is 4, the types used below.
const char* kRankPack = R"(<?xml version="1.0" encoding="utf-8"?>
<langue>
  <item id="game_play_Honor" value="Honour"/>
  <item id="rankType" value="Stars|Wealth|Power|Honour"/>
  <item id="NO_List_RANK" value="Unranked"/>
</langue>)";

class Rank : public clienttest::ClientStage<> {
protected:
    Rank() : ClientStage(kRankPack) {}
    void SetUp() override {
        ClientStage::SetUp();
        game::view::chat::ChatViews::install();
        // Has to be in place before the dialog opens, since opening already sends the request for
        // type 4. Messages of other kinds are ignored.
        com::view::ViewRuntime::sendData = [this](const std::shared_ptr<com::net::IData>& m) {
            if (auto r = std::dynamic_pointer_cast<game::net::data::c::CRankList>(m))
                sent.push_back(r->type.value);
        };
        auto gm = game::managers::GameMgr::instance();
        gm->uid = 77;
        gm->honor = 321;
        gm->diamond = 55;
        gm->arenaname = "<me>";
        dlg = com::dialog::DialogMgr::instance()->open<RankDlg>();
        // A fatal failure here makes gtest skip the test body, so tests can use dlg without
        // checking it.
        ASSERT_TRUE(dlg);
        frames(1);
    }
    static game::net::data::s::SRankList reply(int type, std::vector<int> ids) {
        game::net::data::s::SRankList r;
        r.type = type;
        int place = 1;
        for (int id : ids) {
            auto row = std::make_shared<game::net::data::vo::RankInfo>();
            row->index = place;
            // Falls as the place grows, so a value identifies its row: place 7 has 1000 - 7 = 993.
            row->attr = 1000 - place;
            row->id = id;
            row->name = "p" + std::to_string(id);
            r.ranks.push_back(row);
            ++place;
        }
        return r;
    }
    engine::Ptr<RankDlg> dlg;
    std::vector<int> sent;
};

TEST_F(Rank, EachRankingIsAskedForOncePerOpening) {
    EXPECT_EQ(sent, std::vector<int>{4});
    dlg->onReply(reply(4, {1, 2}));
    dlg->select(1);
    EXPECT_EQ(sent, (std::vector<int>{4, 2}));
    // The wealth reply has not come: the honour own row still shows.
    EXPECT_TRUE(dlg->ownRow(4)->visible());
    EXPECT_FALSE(dlg->list_pvp->visible());
    // Going back to tab 0 shows the two rows already received instead of asking again.
    dlg->select(0);
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_EQ(dlg->list_pvp->dataProvider()->size(), 2u);
}

TEST_F(Rank, TheOwnRowIsPinnedOrStandsBeyondTheList) {
    // The last id is the player's uid, so the own row takes its place and value from the reply,
    // not the honor of 321.
    dlg->onReply(reply(4, {1, 2, 3, 4, 5, 6, 77}));
    auto own = dlg->ownRow(4);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->row()->index.value, 7);
    EXPECT_EQ(own->valueTxt->text(), "993");
    ASSERT_TRUE(own->digits);
    EXPECT_TRUE(own->digits->visible());
    // Missing from the wealth ranking: place 51 with the player's own diamonds and arena name.
    dlg->onReply(reply(2, {1, 2}));
    auto rich = dlg->ownRow(2);
    ASSERT_TRUE(rich);
    EXPECT_TRUE(std::dynamic_pointer_cast<game::view::rank::RankPVPRender>(own));
    EXPECT_TRUE(std::dynamic_pointer_cast<game::view::rank::RankRichRender>(rich));
    EXPECT_EQ(rich->row()->index.value, 51);
    EXPECT_EQ(rich->txt_rank->text(), "Unranked");
    EXPECT_EQ(rich->valueTxt->text(), "55");
    EXPECT_EQ(rich->userName->text(), "<me>");
    // The type 2 reply brought its own row forward without a select().
    EXPECT_FALSE(own->visible());
    EXPECT_TRUE(rich->visible());
}

TEST_F(Rank, TopThreeWearMedalsTheRestDigits) {
    dlg->onReply(reply(4, {1, 2, 3, 4}));
    // Brings the row renderers up to date now, since rendererAt() is read with no frame in
    // between.
    dlg->list_pvp->validate();
    for (std::size_t i = 0; i < 4; ++i) {
        auto row =
            std::dynamic_pointer_cast<game::view::viewBase::RankRenderBase>(dlg->list_pvp->rendererAt(i));
        ASSERT_TRUE(std::dynamic_pointer_cast<game::view::rank::RankPVPRender>(row)) << i;
        // A part that was not created counts as hidden, hence the null check before visible().
        EXPECT_EQ(row->medal && row->medal->visible(), i < 3) << i;
        EXPECT_EQ(row->digits && row->digits->visible(), i == 3) << i;
    }
}

}  // namespace
}  // namespace chattest
