/*
 * Feeds the message controllers server replies over the loopback connection and checks the state
 * they leave in the player model, the mail and task lists, the pending-request markers and the
 * busy indicator. A typical test connects, fills a reply object, passes it to reply() and reads
 * the result. Replies and screen events travel over the ViewDispatcher bus under a number written
 * as text, such as command 11007 or event 48. Much of the state is static, so a request dropped
 * while disconnected must leave no trace in it.
 */
#include <string>
#include <vector>

#include "ConnectionFixture.h"
#include "client/HookWiring.h"
#include "client/Main.h"
#include "client/game/data/FBCDData.h"
#include "client/game/dialog/MsgDialog.h"
#include "client/game/net/ReconnectDlg.h"
#include "client/game/net/data/c/CGet_tired.h"
#include "client/game/net/data/s/SClientInfoStore.h"
#include "client/game/net/data/s/SDeleteMail.h"
#include "client/game/net/data/s/SFbNightmare.h"
#include "client/game/net/data/s/SForge.h"
#include "client/game/net/data/s/SGet_game_data.h"
#include "client/game/net/data/s/SGet_tired.h"
#include "client/game/net/data/s/SInitTask.h"
#include "client/game/net/data/s/SMailList.h"
#include "client/game/net/data/s/SShop.h"
#include "client/game/net/data/s/SStrengthen.h"
#include "client/game/net/data/s/SStrengthenCD.h"
#include "client/game/net/data/s/SUpdateTask.h"
#include "client/game/net/message/EquipMessage.h"
#include "client/game/net/message/TaskDataMgr.h"
#include "client/game/view/blacksmith/BlacksmithDialog.h"

namespace connection_test {
namespace {

namespace s = game::net::data::s;
namespace vo = game::net::data::vo;
using msg::Message;

class Controllers : public Connection {
protected:
    // Sends the reply and waits until its handlers have run.
    template <class M>
    void reply(const M& m) {
        // The command number as text is the event name. The listener is added after the
        // controller's, so seen turns true once the controller has had the reply. Disconnecting
        // before the return matters because the callback holds a local.
        bool seen = false;
        auto c = com::view::ViewDispatcher::instance()->addEventListener(
            std::to_string(M::CMD), [&](engine::Event&) { seen = true; });
        peer->sendRaw(frameOf(m));
        EXPECT_TRUE(pumpUntil([&] { return seen; })) << M::CMD;
        c.disconnect();
    }
    // Fires the event of a completed reconnection without touching the socket.
    static void reconnected() { com::view::ViewDispatcher::dispatch("1"); }
};

TEST_F(Controllers, ThePurchaseMessageOfTheActivationOpensTheMessageDialog) {
    // Emptied first, so the check below proves that wire() filled the hook.
    Main::hooks = {};
    HookWiring::wire(app());
    ASSERT_TRUE(Main::hooks.showMessage);
    Main::hooks.showMessage("Diamonds credited");
    EXPECT_TRUE(game::dialog::MsgDialog::isOpen());
    EXPECT_FALSE(game::net::ReconnectDlg::isOpen());
    com::dialog::DialogMgr::instance()->closeAllDialog();
    Main::hooks = {};
}

TEST_F(Controllers, BusyIndicatorGoesAfterTheReplyHandlerOfItsCommand) {
    connect();
    bool shownInHandler = false;
    // Samples the indicator in the middle of the dispatch; reading it after the reply alone would
    // not show the order.
    auto c = com::view::ViewDispatcher::instance()->addEventListener(
        "11007", [&](engine::Event&) { shownInHandler = com::utils::ShowLoader::isShown(); });
    msg::Message::sendMessage(game::net::data::c::CGet_tired{});
    EXPECT_TRUE(com::utils::ShowLoader::isShown());
    s::SGet_tired r;
    r.tired = 5;
    reply(r);
    // The controller's handler runs before the screen's listener and removes the indicator after it.
    EXPECT_FALSE(shownInHandler);
    EXPECT_FALSE(com::utils::ShowLoader::isShown());
    EXPECT_FALSE(msg::Message::dic_loader[11007]);
    c.disconnect();
}

TEST_F(Controllers, ClientValueRepliesTakeTheKeysOfTheRequestsWrittenOnThisConnection) {
    // Dropped while disconnected: no reply will come, so its key must not wait in line.
    msg::RoleInfomationMessage::sendeGetSaveRoleInfo(2);
    EXPECT_TRUE(msg::RoleInfomationMessage::sendMessageList.empty());
    connect();
    msg::RoleInfomationMessage::sendeGetSaveRoleInfo(2);
    reconnected();  // the old connection's replies never come
    EXPECT_TRUE(msg::RoleInfomationMessage::sendMessageList.empty());
    // Replies are matched to keys in the order of the requests: the first belongs to key 1 and
    // fills the pass list, the second to key 3 and must leave that list alone.
    msg::RoleInfomationMessage::sendeGetSaveRoleInfo(1);
    msg::RoleInfomationMessage::sendeGetSaveRoleInfo(3);
    s::SClientInfoStore r;
    r.custom = "1001|1,1002|2";
    reply(r);
    EXPECT_EQ(game::data::FBCDData::passFbList(), (std::vector<std::string>{"1001|1", "1002|2"}));
    r.custom = "should not replace";
    reply(r);
    EXPECT_EQ(game::data::FBCDData::passFbList().size(), 2u);
    EXPECT_TRUE(msg::RoleInfomationMessage::sendMessageList.empty());
}

TEST_F(Controllers, PendingMarkersClearOnEveryReplyAndAreNotSetForDroppedRequests) {
    msg::GoodsMessage::onSendBuyItem(5);
    EXPECT_EQ(msg::GoodsMessage::buy_id, 0) << "dropped while disconnected";
    msg::MailMessage::sendDeleteMail(9);
    EXPECT_EQ(msg::MailMessage::deleteId, 0);
    connect();
    msg::GoodsMessage::onSendBuyItem(5);
    EXPECT_EQ(msg::GoodsMessage::buy_id, 5);
    s::SShop shop;
    // The marker was set to the item id at sending, and a code other than 0 must clear it too.
    shop.code = 42;
    reply(shop);
    EXPECT_EQ(msg::GoodsMessage::buy_id, 0);

    msg::MailMessage::sendDeleteMail(9);
    EXPECT_EQ(msg::MailMessage::deleteId, 9);
    s::SDeleteMail del;
    del.code = 77;  // a code the table does not list
    reply(del);
    EXPECT_EQ(msg::MailMessage::deleteId, 0);

    // Sending records the id; a reply with code 2 resets it to 0, so a later consent has nothing
    // to start.
    msg::GameMessage::getCheckFbNightmareStatus(20005);
    EXPECT_EQ(msg::GameMessage::nightMare_id, 20005);
    s::SFbNightmare night;
    night.code = 2;
    reply(night);
    EXPECT_EQ(msg::GameMessage::nightMare_id, 0);

    // This request keeps a list rather than a single id, and the reply with code 4 empties it.
    msg::EquipMessage::sendStrengthenCD(31);
    EXPECT_EQ(msg::EquipMessage::strengthenCDList.size(), 1u);
    s::SStrengthenCD cd;
    cd.code = 4;
    reply(cd);
    EXPECT_TRUE(msg::EquipMessage::strengthenCDList.empty());
}

// Strengthen and forge replies count codes 0 and 3 as success, whatever the item (forge replies while the
// smithy shows, the only time this controller answers them).
TEST_F(Controllers, StrengthenAndForgeRepliesReportSuccessForCodesZeroAndThree) {
    connect();
    com::dialog::DialogMgr::registerDialog<game::view::blacksmith::BlacksmithDialog>("BlacksmithDialog");
    ASSERT_TRUE(com::dialog::DialogMgr::instance()->open<game::view::blacksmith::BlacksmithDialog>());
    std::vector<bool> strengthened, forged;
    auto bus = com::view::ViewDispatcher::instance();
    // any_cast throws when the type differs, so these listeners also pin what the events carry: 48
    // a StrengthenResult, 45 a plain bool.
    auto a = bus->addEventListener("48", [&](engine::Event& e) {
        strengthened.push_back(std::any_cast<msg::EquipMessage::StrengthenResult>(e.data()).isSuccess);
    });
    auto b = bus->addEventListener(
        "45", [&](engine::Event& e) { forged.push_back(std::any_cast<bool>(e.data())); });
    // Both result lists follow this order, so the success of code 3 shows in their fourth place.
    for (int code : {0, 1, 2, 3, 9}) {
        s::SStrengthen r;
        r.code = static_cast<std::uint8_t>(code);
        r.equid = 424242;  // not owned: no level step
        reply(r);
        s::SForge f;
        f.code = static_cast<std::uint8_t>(code);
        auto entry = std::make_shared<vo::forgeDoneIds>();
        entry->type = 1;
        f.ids.push_back(entry);
        reply(f);
    }
    EXPECT_EQ(strengthened, (std::vector<bool>{true, false, false, true, false}));
    EXPECT_EQ(forged, (std::vector<bool>{true, false, false, true, false}));
    a.disconnect();
    b.disconnect();
    com::dialog::DialogMgr::instance()->closeAllDialog();
}

// The cool-down query is sent whatever the connection: without one it reports the lost connection and
// waits for no reply.
TEST_F(Controllers, ACoolDownQueryWhileDisconnectedReportsTheLostConnection) {
    // Id 0 is dropped before the connection matters, so no dialog opens; 31 gets as far as the
    // connection and opens one.
    msg::EquipMessage::sendStrengthenCD(0);
    EXPECT_TRUE(dialogs.empty());
    msg::EquipMessage::sendStrengthenCD(31);
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(msg::EquipMessage::strengthenCDList.empty());
}

TEST_F(Controllers, ReconnectionKeepsTheServersStaminaPurchaseCount) {
    connect();
    s::SGet_tired r;
    r.num = 3;
    reply(r);
    EXPECT_EQ(msg::GoodsMessage::buy_tired_count, 3);
    // The price is that of the next purchase: with 3 made, the fourth costs 50 + 30 * 4 = 170.
    EXPECT_EQ(msg::GoodsMessage::tiredPrice(), 50 + 30 * 4);
    reconnected();
    EXPECT_EQ(msg::GoodsMessage::buy_tired_count, 3);
}

TEST_F(Controllers, MailListAddsNewMailOnceUnreadFirstThenByLifeLeft) {
    std::int64_t clock = 1000;
    // The hook refers to a local of this test and is emptied at the end, before the local goes.
    msg::MailMessage::clock = [&] { return clock; };
    connect();
    auto mail = [](int id, int time) {
        auto m = std::make_shared<vo::newMail>();
        m->id = id;
        m->time = time;
        return m;
    };
    // Mail 3 counts as read, so it comes last although it has the most life left. Mail 4 with time
    // -1 is not listed. The unread ones go 2 (seven days), 1 (one day), 5 (100 seconds), and mail
    // 2 appears once though it is sent twice.
    msg::MailMessage::getReceiveList() = {3};
    s::SMailList list;
    list.mail = {mail(1, 86400), mail(2, 7 * 86400), mail(3, 10 * 86400), mail(4, -1)};
    reply(list);
    list.mail = {mail(2, 7 * 86400), mail(5, 100)};
    reply(list);
    std::vector<int> ids;
    for (const auto& m : msg::MailMessage::emails) ids.push_back(m.id);
    EXPECT_EQ(ids, (std::vector<int>{2, 1, 5, 3}));
    EXPECT_EQ(msg::MailMessage::maxId, 5);
    EXPECT_TRUE(msg::MailMessage::isNotice);
    msg::MailMessage::clock = {};
}

TEST_F(Controllers, BaseValuesPushFillsThePlayerModel) {
    connect();
    s::SGet_game_data d;
    d.diamond = 120;
    d.coin = 3400;
    d.tollgateid = 12;
    d.tired = 55;
    d.arenaname = "Knights";
    // Lands in the model under another name, as star.
    d.lucknum = 7;
    d.viplev = 0;
    reply(d);
    auto gm = game::managers::GameMgr::instance();
    EXPECT_EQ(gm->diamond, 120);
    EXPECT_EQ(gm->coin, 3400);
    EXPECT_EQ(gm->tollgateID, 12);
    EXPECT_EQ(gm->tired, 55);
    EXPECT_EQ(gm->arenaname, "Knights");
    EXPECT_EQ(gm->star, 7);
}

// A task's progress keeps each condition's kind beside its count; a progress push with fewer entries
// than conditions updates the first ones only.
TEST_F(Controllers, TaskProgressKeepsTheKindAndCountOfEachCondition) {
    auto row = std::make_shared<game::data::TaskData>();
    row->TaskId = 9101;
    // Two conditions, kind 3 with 10 and kind 7 with 2.
    row->TaskCondition = "{3,10}{7,2}";
    game::data::TaskData::hash.put(9101, row);
    connect();
    auto plan = [](int type, int number) {
        auto p = std::make_shared<vo::TaskPlan>();
        p->type = type;
        p->number = number;
        return p;
    };
    s::SInitTask list;
    auto info = std::make_shared<vo::TaskInfo>();
    info->id = 9101;
    info->num = {plan(3, 4), plan(7, 1)};
    list.ids = {info};
    reply(list);
    // The same object is read again after the push, which shows that progress is written into the
    // existing task and not into a new one.
    auto task = msg::TaskDataMgr::instance()->hash.getValue(9101);
    ASSERT_TRUE(task);
    ASSERT_EQ(task->taskVector.size(), 2u);
    EXPECT_EQ(task->taskVector[1].type, 7);
    EXPECT_EQ(task->taskVector[1].number, 1);

    s::SUpdateTask progress;
    progress.id = 9101;
    auto val = std::make_shared<vo::TaskVal>();
    val->type = 3;
    val->number = 9;
    // One entry for two conditions: the first goes from 4 to 9, the second keeps its 1, and
    // taskProgress gives 9 + 1 = 10.
    progress.num = {val};
    reply(progress);
    EXPECT_EQ(task->taskVector[0].type, 3);
    EXPECT_EQ(task->taskVector[0].number, 9);
    EXPECT_EQ(task->taskVector[1].number, 1);
    EXPECT_EQ(msg::TaskDataMgr::taskProgress(*task), 10);
    // The table is static, so the row is taken out for the tests that follow.
    game::data::TaskData::hash.remove(9101);
}

}  // namespace
}  // namespace connection_test
