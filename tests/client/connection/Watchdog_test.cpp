#include <string>
#include <vector>

#include "ConnectionFixture.h"
#include "client/game/net/data/c/CGet_tired.h"
#include "client/game/net/data/c/CPingSocket.h"
#include "client/game/net/data/s/SGet_tired.h"

namespace connection_test {
namespace {

namespace c = game::net::data::c;
namespace s = game::net::data::s;

const std::string kConnectAgain = "Your network seem unstable, reconnect please";

class Watchdog : public Connection {
protected:
    // Moves real time in the timer's 2 s steps.
    static void realSeconds(int seconds) {
        for (int t = 0; t < seconds; t += 2) realTime(2000);
    }
    // Connects and sets the stamp clock to a fresh 2 s period.
    void start() {
        connect();
        // The timer starts with the connection; align the request with one of its ticks.
        realTime(0);
    }
};

TEST_F(Watchdog, WithheldReplyReportsOnceAfterTwelveSecondsAndThenStaysOff) {
    start();
    GameSocket::instance()->sendData(c::CGet_tired{});
    realSeconds(12);
    EXPECT_TRUE(dialogs.empty());
    realSeconds(2);
    EXPECT_EQ(dialogs, std::vector<std::string>{kConnectAgain});
    EXPECT_FALSE(GameSocket::instance()->timerRunning());
    // A second missing reply opens nothing until the next connection.
    GameSocket::instance()->sendData(c::CPingSocket{});
    realSeconds(30);
    EXPECT_EQ(dialogs.size(), 1u);
}

TEST_F(Watchdog, ReplyBeforeTheLimitClearsTheStamp) {
    start();
    GameSocket::instance()->sendData(c::CGet_tired{});
    realSeconds(10);
    s::SGet_tired reply;
    reply.tired = 30;
    peer->sendRaw(frameOf(reply));
    ASSERT_TRUE(pumpUntil([] { return GameSocket::instance()->stamps().empty(); }));
    realSeconds(30);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(game::managers::GameMgr::instance()->tired, 30);
}

TEST_F(Watchdog, ClientCloseForgetsTheStampsAndTheNextConnectionWatchesAgain) {
    start();
    GameSocket::instance()->sendData(c::CGet_tired{});
    GameSocket::instance()->close(true);
    realSeconds(30);
    EXPECT_TRUE(dialogs.empty());

    start();
    GameSocket::instance()->sendData(c::CGet_tired{});
    realSeconds(14);
    EXPECT_EQ(dialogs, std::vector<std::string>{kConnectAgain});
}

TEST_F(Watchdog, MissingBattleReplyFiresResetBeforeTheDialog) {
    start();
    std::vector<std::string> order;
    auto c1 = com::view::ViewDispatcher::instance()->addEventListener(
        "9", [&](engine::Event&) { order.push_back("9"); });
    GameSocket::hooks.openMessageDialog = [&](const std::string&) { order.push_back("dialog"); };
    game::net::data::c::CPingSocket ping;  // any request would do; 22002 needs its own stamp
    GameSocket::instance()->sendData(ping);
    GameSocket::instance()->getMsgDialog("22002");
    EXPECT_EQ(order, (std::vector<std::string>{"9", "dialog"}));
    c1.disconnect();
}

TEST_F(Watchdog, ConnectionLostCases) {
    // During a running battle nothing happens; during the guide the tip and logout replace the dialog;
    // an open message dialog is left as it is.
    int logouts = 0;
    GameSocket::hooks.isBattleRunning = [] { return true; };
    GameSocket::instance()->getMsgDialog();
    EXPECT_TRUE(dialogs.empty());
    GameSocket::hooks.isBattleRunning = {};
    auto gm = game::managers::GameMgr::instance();
    gm->isGameover = false;  // playback runs
    GameSocket::instance()->getMsgDialog();
    EXPECT_TRUE(dialogs.empty());
    gm->isGameover = true;
    GameSocket::hooks.isGuideRunning = [] { return true; };
    GameSocket::hooks.logout = [&] { ++logouts; };
    GameSocket::instance()->getMsgDialog();
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(logouts, 1);
    GameSocket::hooks.isGuideRunning = {};
    dialogOpen = true;
    GameSocket::instance()->getMsgDialog();
    EXPECT_TRUE(dialogs.empty());
    dialogOpen = false;
    GameSocket::instance()->getMsgDialog();
    EXPECT_EQ(dialogs.size(), 1u);
}

TEST_F(Watchdog, ConnectCheckReportsAFailedConnectionAfterFiveFrameSeconds) {
    peer->close();
    msg::ConnectMessage::connect();
    pump(30);
    EXPECT_TRUE(dialogs.empty());
    frameTime(4.9);
    EXPECT_TRUE(dialogs.empty());
    frameTime(0.2);
    EXPECT_EQ(dialogs, std::vector<std::string>{kConnectAgain});
    frameTime(6);
    EXPECT_EQ(dialogs.size(), 1u);
}

TEST_F(Watchdog, ConnectedSocketPassesTheCheck) {
    connect();
    frameTime(5.2);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_TRUE(GameSocket::instance()->connected());
}

}  // namespace
}  // namespace connection_test
