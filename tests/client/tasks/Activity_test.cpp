/*
 * Runs the first-recharge and gift-code dialogs without a server. Requests go into a recorder in
 * place of the connection, replies are put straight onto the event bus, and button taps are plain
 * triggered events. What the dialogs make of each reply is then read from the tip, the button
 * label, the input field and the recorded requests.
 */
#include "TaskFixture.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/game/net/data/c/CActivateKey.h"
#include "client/game/net/data/c/CFirstPayPrize.h"
#include "client/game/net/data/c/CFirstPayStart.h"
#include "client/game/net/data/s/SActivateKey.h"
#include "client/game/net/data/s/SFirstPayPrize.h"
#include "client/game/net/data/s/SFirstPayStart.h"
#include "client/game/view/activity/ActivityCodeView.h"
#include "client/game/view/activity/ActivityDlg.h"
#include "client/game/view/task/RewardDialogs.h"
#include "client/game/view/vip/VipDlg.h"

namespace tasktest {
namespace {

using game::view::activity::ActivityCodeView;
using game::view::activity::ActivityDlg;

// A dialog of the activity screens on the panel layer, with the requests it sends.
class Activity : public TaskUnit {
protected:
    void SetUp() override {
        TaskUnit::SetUp();
        game::view::task::RewardDialogs::install();
        // This flag is static, so a claimable state left by one test would otherwise carry over
        // into the next.
        ActivityDlg::isReceive = false;
        com::view::ViewRuntime::sendData = [this](const std::shared_ptr<com::net::IData>& m) {
            sent.push_back(m);
        };
    }
    // Dialogs are closed while the recorder still stands; after that the hook is emptied, because
    // it points to this fixture.
    void TearDown() override {
        com::dialog::DialogMgr::instance()->closeAllDialog();
        com::view::ViewRuntime::sendData = {};
        TaskUnit::TearDown();
    }
    // Counts the recorded requests of type M; a request of another type casts to null and adds 0.
    template <class M>
    int count() const {
        int n = 0;
        for (const auto& m : sent) n += std::dynamic_pointer_cast<M>(m) != nullptr;
        return n;
    }
    template <class R>
    static void reply(int code) {
        auto r = std::make_shared<R>();
        r->code = static_cast<std::uint8_t>(code);
        com::view::ViewDispatcher::dispatch(std::to_string(R::CMD), std::shared_ptr<com::net::DataBase>(r));
    }
    static void tap(const std::shared_ptr<engine::DisplayObject>& b) {
        engine::Event e(engine::Event::TRIGGERED, true);
        b->dispatchEvent(e);
    }
    std::vector<std::shared_ptr<com::net::IData>> sent;
};

// State 1 means no recharge yet, so a tap opens the product page and sends no claim. State 0 turns
// the button into "Claim", and a tap then sends exactly one claim request. The button keeps that
// label even after the prize is received.
TEST_F(Activity, TheFirstRechargeButtonLeadsToTheProductsUntilARechargeThenClaims) {
    using namespace game::net::data;
    auto dlg = com::dialog::DialogMgr::instance()->open<ActivityDlg>(std::vector<int>{1, 2});
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(count<c::CFirstPayStart>(), 1);
    EXPECT_EQ(dlg->Recharge->text(), "Recharge");

    reply<s::SFirstPayStart>(1);
    tap(dlg->Recharge);
    auto vip = com::dialog::DialogMgr::instance()->getDlg<game::view::vip::VipDlg>();
    ASSERT_NE(vip, nullptr);
    EXPECT_TRUE(vip->showsProducts());
    EXPECT_EQ(count<c::CFirstPayPrize>(), 0);

    reply<s::SFirstPayStart>(0);
    EXPECT_EQ(dlg->Recharge->text(), "Claim");
    tap(dlg->Recharge);
    EXPECT_EQ(count<c::CFirstPayPrize>(), 1);
    reply<s::SFirstPayPrize>(0);
    EXPECT_EQ(clienttest::rollTipText(), "Received");
    EXPECT_EQ(dlg->Recharge->text(), "Claim");

    reply<s::SFirstPayStart>(9);  // unknown state: a tip, nothing else changes
    EXPECT_EQ(clienttest::rollTipText(), "Error ,9");
    // Still set from state 0: the unknown state 9 must not take the claim away.
    EXPECT_TRUE(ActivityDlg::isReceive);
    EXPECT_EQ(dlg->Recharge->text(), "Claim");
}

// Codes 4, 50 and 126 are known but give no tip, whereas a code without a case, such as 200, falls
// back to "Error 200".
TEST_F(Activity, FirstRechargeClaimRepliesMapToTips) {
    const std::pair<int, std::string> cases[] = {{1, "notReceive"}, {2, "useReceive"}, {3, "packFulls"},
                                                 {4, ""},           {50, ""},          {126, ""}};
    for (const auto& [code, tip] : cases) EXPECT_EQ(ActivityDlg::claimTip(code), tip) << code;
    EXPECT_EQ(ActivityDlg::claimTip(200), "Error 200");
}

// Blank input is stopped before anything is sent. Otherwise a trimmed copy goes out while the
// field keeps the text as typed, spaces and tab included, and only reply 0 clears it.
TEST_F(Activity, AGiftCodeIsSentTrimmedAndTheReplyShowsItsTip) {
    using namespace game::net::data;
    auto dlg = com::dialog::DialogMgr::instance()->open<ActivityCodeView>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->txt_input->maxChars(), 0u) << "the server sets no limit";

    dlg->txt_input->setText("   ");
    tap(dlg->ok_Scale9Button);
    EXPECT_EQ(clienttest::rollTipText(), "Enter a code");
    EXPECT_TRUE(sent.empty());
    // A long code goes whole.
    const std::string longCode(100, 'A');
    dlg->txt_input->setText(longCode);
    tap(dlg->ok_Scale9Button);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<c::CActivateKey>(sent[0])->key, longCode);
    reply<s::SActivateKey>(1);
    // Emptied so that the next request is again the first one recorded.
    sent.clear();

    dlg->txt_input->setText("  DEMO-GIFT \t");
    tap(dlg->ok_Scale9Button);
    ASSERT_EQ(sent.size(), 1u);
    auto key = std::dynamic_pointer_cast<c::CActivateKey>(sent[0]);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->key, "DEMO-GIFT");
    EXPECT_EQ(dlg->txt_input->text(), "  DEMO-GIFT \t");

    reply<s::SActivateKey>(7);  // no text for this code: the key itself
    EXPECT_EQ(clienttest::rollTipText(), "activityCode7");
    EXPECT_EQ(dlg->txt_input->text(), "  DEMO-GIFT \t");
    reply<s::SActivateKey>(0);
    EXPECT_EQ(clienttest::rollTipText(), "Redeemed");
    EXPECT_EQ(dlg->txt_input->text(), "");
}

}  // namespace
}  // namespace tasktest
