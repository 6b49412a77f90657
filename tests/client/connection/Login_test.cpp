/*
 * Checks the login sequence from the signed first frame to the arrival in town, plus automatic
 * login and the system messages. A scripted login reply carries a status and a progress: status 20
 * is a login and 10 a registration, and progress 1 means there is no role yet. Depending on them
 * the client asks for a role and switches scene at once or waits. GameSocket's order counts the
 * frames sent, so hooks that record it show what had already gone out when they ran.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "ConnectionFixture.h"
#include "client/game/common/Config.h"
#include "client/game/net/data/c/CQOTALogin.h"
#include "client/game/net/data/s/SGivehero.h"
#include "client/game/net/data/s/SMsgCode.h"
#include "client/game/net/data/s/SQOTALogin.h"
#include "client/game/net/data/s/SRetrieveAllData.h"
#include "client/game/scene/BattleScene.h"
#include "client/game/scene/LoginScene.h"
#include "client/game/utils/LocalShareManager.h"

namespace connection_test {
namespace {

namespace c = game::net::data::c;
namespace s = game::net::data::s;
using game::common::Constants;

// The id becomes Constants::UID and the uid of GameMgr.
s::SQOTALogin loginReply(int status, int progress, int id = 77) {
    s::SQOTALogin m;
    m.status = status;
    m.progress = progress;
    m.id = id;
    return m;
}

class Login : public Connection {
protected:
    void SetUp() override {
        Connection::SetUp();
        // The process id in the name keeps parallel runs from sharing a folder; within one process
        // the tests share it.
        static const auto store =
            std::filesystem::temp_directory_path() / ("connection_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(store);
        game::utils::LocalShareManager::storeFolder = store;
        game::common::Config::device = game::common::Config::google_en;
        // Has to follow the base SetUp, which empties the hooks and replaces the active settings.
        // A fixed time keeps the signature the same in every run.
        msg::ConnectMessage::hooks.unixTime = [] { return std::int64_t{1700000000}; };
        com::net::SettingsFile::active.signing_key = "0123456789abcdef";
        Constants::username = "alice";
        Constants::password = "secret";
        Constants::SID = 4;
    }
    // The frames of the first connection after the identity.
    std::vector<int> sent() { return peer->cmds(0); }
};

TEST_F(Login, LoginFrameCarriesTheSignedFieldsInWireOrder) {
    connect();
    msg::ConnectMessage::login();
    waitFrames(0, 1);
    const auto f = peer->frames(0)[0];
    EXPECT_EQ(f.cmd, 11000);
    engine::ByteArray payload(f.payload);
    c::CQOTALogin m;
    m.deSerialize(payload);
    EXPECT_EQ(m.type, 2);
    EXPECT_EQ(m.rand, 1700000000);
    // The login sends 1 and not the 4 set in SetUp; registration does send 4. This 1 is also the
    // first part of the signed text.
    EXPECT_EQ(m.sid, 1);
    EXPECT_EQ(m.platform, "a_gen");
    EXPECT_EQ(m.account, "alice");
    EXPECT_EQ(m.password, "secret");
    // md5("1" "1700000000" "0123456789abcdef" "alice")
    EXPECT_EQ(m.signature, "dfc09841fdc5fd00dea0f5715db2331f");
}

TEST_F(Login, LoginWithoutPasswordSendsNothing) {
    connect();
    Constants::password.clear();
    msg::ConnectMessage::login();
    pump(20);
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(com::utils::ShowLoader::isShown());
}

TEST_F(Login, DeviceLoginDerivesThePasswordAndRegistrationUsesTheServerId) {
    connect();
    // With this set the typed password is ignored and one is derived from platform and account.
    msg::ConnectMessage::isDeviceLogin = true;
    msg::ConnectMessage::sendRegisterHandler("bob", "typed");
    waitFrames(0, 1);
    engine::ByteArray payload(peer->frames(0)[0].payload);
    c::CQOTALogin m;
    m.deSerialize(payload);
    EXPECT_EQ(m.type, 1);
    EXPECT_EQ(m.sid, 4);
    EXPECT_EQ(m.account, "bob");
    EXPECT_EQ(m.password, "a83ed4ff");  // first 8 of md5("a_gen" "bob")
}

TEST_F(Login, LoggedInWithoutRoleRequestsItAndSwitchesAtOnce) {
    connect();
    int switchedAtOrder = -1;
    showScene<game::scene::LoginScene>();
    // Records the count at the moment of the switch; -1 would mean that no switch took place.
    msg::ConnectMessage::hooks.gotoGameLoading = [&] { switchedAtOrder = GameSocket::instance()->order; };
    int step = -1;
    msg::ConnectMessage::hooks.updateServerStep = [&](int v) { step = v; };
    peer->sendRaw(frameOf(loginReply(20, 1)));
    waitFrames(0, 1);
    EXPECT_EQ(sent(), std::vector<int>{14023});
    engine::ByteArray payload(peer->frames(0)[0].payload);
    EXPECT_EQ(payload.readI32(), 30005);
    EXPECT_EQ(switchedAtOrder, 1) << "the role request goes out before the scene switch";
    EXPECT_EQ(step, 0);
    EXPECT_EQ(Constants::UID, 77);
    EXPECT_EQ(game::managers::GameMgr::instance()->uid, 77);
}

TEST_F(Login, RegisteredWithoutRoleSwitchesOnlyWhenTheRoleIsCreated) {
    connect();
    int switches = 0;
    showScene<game::scene::LoginScene>();
    msg::ConnectMessage::hooks.gotoGameLoading = [&] { ++switches; };
    int step = -1;
    msg::ConnectMessage::hooks.updateServerStep = [&](int v) { step = v; };
    // Status 10 differs from 20 in two ways: the step becomes 1 and the switch waits for the role.
    peer->sendRaw(frameOf(loginReply(10, 1)));
    waitFrames(0, 1);
    EXPECT_EQ(sent(), std::vector<int>{14023});
    EXPECT_EQ(switches, 0);
    EXPECT_EQ(step, 1);
    s::SGivehero refused;
    // A refusal must not switch; the default reply that follows counts as success.
    refused.code = 1;
    peer->sendRaw(frameOf(refused));
    pump(20);
    EXPECT_EQ(switches, 0);
    s::SGivehero ok;
    peer->sendRaw(frameOf(ok));
    ASSERT_TRUE(pumpUntil([&] { return switches == 1; }));
}

TEST_F(Login, RetrieveAllSendsTheFollowUpsInOrderThenGoesToTown) {
    connect();
    std::vector<std::string> order;
    msg::RoleInfomationMessage::hooks.gotoCity = [&] {
        order.push_back("town after " + std::to_string(GameSocket::instance()->order));
    };
    auto store = game::utils::LocalShareManager::getInstance();
    // Cleared before and after, since the store folder is shared by the tests and a leftover
    // receipt would add a frame.
    store->clear(game::utils::LocalShareManager::CHARGE);
    // The first round has a role and no receipt, the second no role and a receipt. So 10011
    // appears in the second list alone, and 14023 twice there: once for the login reply, once for
    // the retrieve-all.
    for (int progress : {2, 1}) {
        const std::size_t before = sent().size();
        if (progress == 1) store->save(game::utils::LocalShareManager::CHARGE, std::string("receipt-1"));
        peer->sendRaw(join({frameOf(loginReply(20, progress)), frameOf(s::SRetrieveAllData{})}));
        const std::vector<int> expected =
            progress == 2 ? std::vector<int>{26005, 22020, 35010, 25046, 13052, 36005}
                          : std::vector<int>{14023, 14023, 22020, 35010, 25046, 10011, 13052, 36005};
        // Counts the frames of both rounds, as the peer's buffer keeps them; before marks where
        // this round starts.
        waitFrames(0, before + expected.size());
        const auto all = sent();
        EXPECT_EQ(std::vector<int>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), expected)
            << "progress " << progress;
        msg::MailMessage::isGetServerData = true;  // the list is asked for once per login
    }
    // Six frames in the first round and eight more in the second: town comes after the last
    // follow-up each time.
    EXPECT_EQ(order, (std::vector<std::string>{"town after 6", "town after 14"}));
    store->clear(game::utils::LocalShareManager::CHARGE);
}

TEST_F(Login, AutomaticLoginOnReconnectionSendsIdentityThenLoginThenFiresOne) {
    msg::ConnectMessage::isAutoLogin = true;
    std::vector<std::string> order;
    auto c1 = com::view::ViewDispatcher::instance()->addEventListener("1", [&](engine::Event&) {
        order.push_back("1 after " + std::to_string(GameSocket::instance()->order));
    });
    // The callback runs before the login is sent, hence 0. The item list request made on "1" comes
    // ahead of the listener above, hence 2.
    connect([&] { order.push_back("callback at " + std::to_string(GameSocket::instance()->order)); });
    waitFrames(0, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"callback at 0", "1 after 2"}));
    // the login, then the item list asked for again on "1"
    EXPECT_EQ(sent(), (std::vector<int>{11000, 13001}));
    EXPECT_EQ(removed.size(), 1u);
    EXPECT_TRUE(msg::ConnectMessage::isPingOk);
    c1.disconnect();
}

TEST_F(Login, SystemCodesOpenTheMessageDialogOutsideBattleOnly) {
    connect();
    struct Case {
        int code;
        std::string text;
    };
    // The fixture's language pack has none of these, so ids such as serverFull are expected as
    // they stand. An empty text means that no dialog may open.
    const std::vector<Case> cases = {{1001, "Server will be shut down!"},
                                     {1002, "Your account is already logged in elsewhere!"},
                                     {1003, "serverFull"},
                                     {1004, "serverBusy"},
                                     {1008, "packFulls"},
                                     {1009, "connect_out"},
                                     {1010, "Data needs to be updated, re-enter the game!"},
                                     {1005, ""}};
    for (bool battle : {false, true}) {
        if (battle) {
            game::scene::BattleScene::Data data;
            data.offline = true;
            showScene<game::scene::BattleScene>(data);
        } else {
            showScene<game::scene::LoginScene>();
        }
        for (const auto& c : cases) {
            dialogs.clear();
            s::SMsgCode m;
            m.type = 1;
            m.code = c.code;
            peer->sendRaw(frameOf(m));
            // A fixed number of passes, because the silent cases give nothing to wait for.
            pump(10);
            if (battle || c.text.empty())
                EXPECT_TRUE(dialogs.empty()) << c.code << (battle ? " in battle" : "");
            else
                EXPECT_EQ(dialogs, std::vector<std::string>{c.text}) << c.code;
        }
    }
}

TEST_F(Login, ReconnectDialogOkReconnectsAndAutoLoginRemovesIt) {
    // The fixture's hooks would record the request in dialogs, and no ReconnectDlg would open.
    GameSocket::hooks = {};  // the stand-in message dialog
    msg::ConnectMessage::isAutoLogin = true;
    GameSocket::instance()->getMsgDialog();
    auto dlg = game::net::ReconnectDlg::current();
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dlg->text(), "Your network seem unstable, reconnect please");
    // The text and the hidden button are checked before the loop runs, so they come from the press
    // itself.
    dlg->pressOk();
    EXPECT_EQ(dlg->text(), "Connecting ... Please wait");
    EXPECT_FALSE(dlg->okVisible());
    // The connection with its automatic login closes the dialog without a further press; the login
    // is then the first frame.
    ASSERT_TRUE(pumpUntil([] { return !game::net::ReconnectDlg::isOpen(); }));
    waitFrames(0, 1);
    EXPECT_EQ(peer->cmds(0).front(), 11000);
}

}  // namespace
}  // namespace connection_test
