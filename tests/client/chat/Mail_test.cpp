/*
 * Checks the mail list rows, their attachment slots and the mail dialog. MailMessage keeps the
 * mails, the received ids and the clock in static state, which the fixture sets up and empties
 * again. Opening the dialog selects the first mail; selecting an unread mail marks it read and
 * notes its id in the receive list, and the sender, reward slots and button follow the selection.
 */
#include <gtest/gtest.h>

#include "client/chat/ChatFixture.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/game/data/Goods.h"
#include "client/game/net/message/MailMessage.h"
#include "client/game/view/chat/ChatViews.h"
#include "client/game/view/email/EmailDlg.h"
#include "client/game/view/email/EmailRenderItem.h"

namespace chattest {
namespace {

using game::net::message::MailData;
using game::net::message::MailMessage;
using game::view::email::EmailDlg;
using game::view::email::EmailRenderItem;
using game::view::email::EmailReward;

// Texts are built by joining these values to numbers, so the spaces at the end of "Left " and "No
// item " are part of the result: "Left " + 1 + "d".
const char* kMailPack = R"(<?xml version="1.0" encoding="utf-8"?>
<langue>
  <item id="lave" value="Left "/>
  <item id="laveDay" value="d"/>
  <item id="laveHours" value="h"/>
  <item id="laveMinutes" value="m"/>
  <item id="getGoods" value="Take"/>
  <item id="delete" value="Delete"/>
  <item id="systemMrg" value="System"/>
  <item id="NO_Goods_Value" value="No item "/>
</langue>)";

class Mail : public clienttest::ClientStage<> {
protected:
    Mail() : ClientStage(kMailPack) {}
    void SetUp() override {
        ClientStage::SetUp();
        game::view::chat::ChatViews::install();
        // Reads the member at call time, so a test moves time by assigning now. It holds this,
        // which is why TearDown has to empty it.
        MailMessage::clock = [this] { return now; };
        MailMessage::emails.clear();
        MailMessage::receiveList.emplace();
        MailMessage::isGetServerData = true;
    }
    void TearDown() override {
        ClientStage::TearDown();
        MailMessage::clock = {};
        MailMessage::emails.clear();
        MailMessage::receiveList.reset();
        MailMessage::isGetServerData = false;
        game::data::Goods::goods.clear();
    }
    static MailData mail(int id, const std::string& from, std::vector<MailData::Item> items,
                         bool read = false) {
        MailData m;
        m.id = id;
        m.from = from;
        m.content = "body " + std::to_string(id);
        m.time = 86400;
        m.isRead = read;
        m.items = std::move(items);
        return m;
    }
    std::int64_t now = 0;
};

// The largest unit that fits at least once is used. Days and hours drop the remainder (86399 is
// "23h"); minutes round up (61 is "2m", and 3599 is "60m", not an hour). Below zero, rounding up
// moves towards zero: -30 is half a minute and reads 0, -90 is -1.5 minutes and reads -1.
TEST_F(Mail, TimeLeftReadsDaysHoursOrMinutesRoundedUp) {
    const std::pair<int, const char*> cases[] = {
        {86400, "Left 1d"}, {86399, "Left 23h"}, {3600, "Left 1h"}, {3599, "Left 60m"}, {61, "Left 2m"},
        {60, "Left 1m"},    {1, "Left 1m"},      {0, "Left 0m"},    {-30, "Left 0m"},   {-90, "Left -1m"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(EmailRenderItem::timeLeftText(seconds), text) << seconds;
    MailData m = mail(1, "@", {});
    m.time = 100;
    // The mail's time counts seconds and now counts milliseconds: after half a second the 100 has
    // dropped to a value that truncates to 99, after one and a half to 98.
    now = 500;
    EXPECT_EQ(static_cast<int>(m.lastTime(now)), 99);
    now = 1500;
    EXPECT_EQ(static_cast<int>(m.lastTime(now)), 98);
}

TEST_F(Mail, SlotsShowWhatEachAttachmentIs) {
    auto soul = std::make_shared<game::data::Goods>();
    soul->picture = "soul_30012";
    soul->quality = 3;
    game::data::Goods::goods.put(30012, soul);
    // Type 1 finds its picture without a goods row. For 30012 the row's quality 3 picks the frame
    // ending in 03, and 40000, which has no row, falls back to a stock picture and a text naming
    // the id.
    EXPECT_EQ(EmailReward::lookOf(1, 500, 0).picture, "ui_tubiao_jinbi_da");
    EXPECT_EQ(EmailReward::lookOf(1, 500, 0).count, "x 500");
    EXPECT_TRUE(EmailReward::lookOf(30012, 2, 0).soul);
    EXPECT_EQ(EmailReward::lookOf(30012, 2, 0).frame, "ui_daojukuang03");
    const auto missing = EmailReward::lookOf(40000, 2, 0);
    EXPECT_FALSE(missing.soul);
    EXPECT_EQ(missing.picture, "ui_button_mail");
    EXPECT_EQ(missing.missing, "No item 40000");
}

TEST_F(Mail, TheRowsSlotPressesWithItsPlateAndEveryDrawingResetsTheSoulMarkAndCount) {
    auto soul = std::make_shared<game::data::Goods>();
    soul->picture = "soul_30012";
    soul->quality = 3;
    game::data::Goods::goods.put(30012, soul);
    // Held by a shared_ptr because setData leaves a weak reference to the row in the mail, which
    // is locked further down.
    auto item = std::make_shared<EmailRenderItem>();
    EmailRenderItem& row = *item;
    ASSERT_EQ(row.rewardBox->view, row.box);
    const auto plate = row.rewardBox->bgBtn;
    ASSERT_TRUE(plate);
    EXPECT_EQ(row.box->getChildByName("bg"), plate);
    // The parts belong to the plate's contents rather than to the box, so they move with the plate
    // when it is pressed.
    for (const char* part : {"icon", "quality", "hun", "txt_num"}) {
        EXPECT_FALSE(row.box->getChildByName(part)) << part;
        EXPECT_TRUE(plate->contents()->getChildByName(part)) << part;
    }
    EXPECT_FALSE(row.rewardBox->_hun->visible());
    MailData m = mail(3, "amy", {{30012, 4, 0}});
    row.setData(&m);
    EXPECT_EQ(m.parent.lock(), item);
    EXPECT_TRUE(row.rewardBox->_hun->visible());
    EXPECT_EQ(row.rewardBox->text_num->text(), "x 4");
    MailData plain = mail(4, "amy", {});
    // The same row now shows a mail without attachments, so the mark and the count of the previous
    // one have to go. The box stays visible; handing the slot itself an empty value is what hides
    // it.
    row.setData(&plain);
    EXPECT_FALSE(row.rewardBox->_hun->visible());
    EXPECT_EQ(row.rewardBox->text_num->text(), "");
    EXPECT_TRUE(row.box->visible());
    row.rewardBox->setData({});
    EXPECT_FALSE(row.box->visible());
}

TEST_F(Mail, OpeningSelectsAndReadsTheFirstMailAndTheButtonFollowsIt) {
    MailMessage::emails = {mail(7, "@", {{1, 100, 0}, {2, 5, 0}, {3, 1, 0}, {1, 9, 0}}),
                           mail(8, "amy", {}, true)};
    MailMessage::isNotice = true;
    auto dlg = com::dialog::DialogMgr::instance()->open<EmailDlg>();
    ASSERT_TRUE(dlg);
    frames(2);
    EXPECT_EQ(dlg->emailId, 7);
    EXPECT_TRUE(MailMessage::emails[0].isRead);
    EXPECT_FALSE(MailMessage::isNotice);
    // Mail 8 was read beforehand and is not selected yet, so 7 stands alone.
    EXPECT_EQ(MailMessage::getReceiveList(), std::vector<std::int32_t>{7});
    EXPECT_EQ(dlg->txt_sender->text(), "System");
    EXPECT_EQ(dlg->get__Scale9Button->text(), "Take");
    for (const auto& slot : dlg->list_reward) EXPECT_TRUE(slot->view->visible());
    dlg->list_mail->setSelectedIndex(1);
    EXPECT_EQ(dlg->emailId, 8);
    EXPECT_EQ(dlg->get__Scale9Button->text(), "Delete");
    for (const auto& slot : dlg->list_reward) EXPECT_FALSE(slot->view->visible());
    // An empty mailbox: no rows, no pane, no button.
    MailMessage::emails.clear();
    dlg->refresh();
    EXPECT_EQ(dlg->emailId, 0);
    EXPECT_FALSE(dlg->get__Scale9Button->visible());
}

}  // namespace
}  // namespace chattest
