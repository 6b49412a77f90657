#include <random>
#include <string>
#include <vector>

#include "ConnectionFixture.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/net/data/c/CRetrieveAllData.h"
#include "client/game/net/data/c/CShop.h"
#include "client/game/net/data/s/SRetrieveAllData.h"
#include "client/game/scene/LoginScene.h"
#include "devserver/DevServer.h"
#include "engine/core/Log.h"

namespace connection_test {
namespace {

// The client against the stand-in server while the server, on a fixed seed, splits and joins frames,
// delays and withholds replies, pushes unregistered commands and short payloads and drops the
// connection. The client reconnects through its connection-lost dialog with automatic login, and
// after the storm its player model equals the server's account.
class Soak : public Connection {};

TEST_F(Soak, ClientRidesOutHundredsOfFaultsAndEndsEqualToTheServer) {
    devserver::DevServer server(app().ioLoop(), devserver::DevSettings{});
    server.game().logSink = [](const std::string&) {};
    com::net::SettingsFile::active = server.clientSettings().shared;
    game::common::Constants::PORT = server.gamePort();
    game::common::Constants::SID = 1;
    std::vector<std::string> escaped;
    auto previous = engine::log::setSink([&](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Error) escaped.emplace_back(line);
    });

    int retrieved = 0;
    showScene<game::scene::LoginScene>();
    msg::ConnectMessage::hooks.gotoGameLoading = [] {
        msg::Message::sendMessage(game::net::data::c::CRetrieveAllData{});
    };
    msg::RoleInfomationMessage::hooks.gotoCity = [&] { ++retrieved; };
    // The player answers every connection-lost dialog with its reconnect button.
    int lost = 0;
    GameSocket::hooks.openMessageDialog = [&](const std::string&) {
        ++lost;
        msg::ConnectMessage::connect();
    };

    const std::string account = "soak_" + std::to_string(::getpid());
    msg::ConnectMessage::connect();
    ASSERT_TRUE(pumpUntil([] { return GameSocket::instance()->connected(); }));
    msg::ConnectMessage::sendRegisterHandler(account, "pw1234");
    ASSERT_TRUE(pumpUntil([&] { return retrieved > 0; }));
    msg::ConnectMessage::isAutoLogin = true;

    auto& faults = server.game().faults();
    std::mt19937 rng(20261229);
    const int kFaults = 300;
    for (int i = 0; i < kFaults; ++i) {
        faults = devserver::FaultPlan{};
        switch (rng() % 7) {
            case 0:
                faults.splitAt = static_cast<int>(rng() % 8);
                faults.splitPauseMs = static_cast<int>(rng() % 4);
                break;
            case 1:
                faults.coalesce = true;
                break;
            case 2:
                faults.delayMs[game::net::data::s::SRetrieveAllData::CMD] = static_cast<int>(rng() % 50);
                faults.delayMs[13021] = static_cast<int>(rng() % 50);
                break;
            case 3:
                faults.withhold.insert(13021);
                break;
            case 4:
                server.game().sendUnregistered(12000 + static_cast<int>(rng() % 100));
                break;
            case 5:
                server.game().sendShortPayload(static_cast<int>(rng() % 2) ? 13001 : 11000);
                break;
            case 6:
                server.game().closeAll();
                break;
        }
        game::net::data::c::CShop buy;
        buy.id = 1;
        msg::Message::sendMessage(buy, false);
        pump(static_cast<int>(5 + rng() % 20));
        // A withheld reply: the watchdog's real-time limit runs out and the dialog reconnects.
        if (rng() % 4 == 0) realTime(13000);
    }

    faults = devserver::FaultPlan{};
    // Whatever the last fault left: connected and logged in again, then everything fetched once more.
    realTime(13000);
    ASSERT_TRUE(pumpUntil([] { return GameSocket::instance()->connected(); }));
    pump(200);
    const int before = retrieved;
    msg::Message::sendMessage(game::net::data::c::CRetrieveAllData{});
    ASSERT_TRUE(pumpUntil([&] { return retrieved > before; }));
    pump(200);

    const auto* p = server.world().find(account);
    ASSERT_TRUE(p);
    auto gm = game::managers::GameMgr::instance();
    EXPECT_EQ(gm->uid, p->uid);
    EXPECT_EQ(gm->diamond, p->diamond);
    EXPECT_EQ(gm->coin, p->coin);
    EXPECT_EQ(gm->tired, p->tired);
    EXPECT_EQ(gm->tollgateID, p->tollgateid);
    EXPECT_GT(lost, 10) << "the storm dropped the connection many times";
    EXPECT_TRUE(escaped.empty()) << escaped.size() << " errors, first: " << escaped.front();
    engine::log::setSink(previous);
    GameSocket::instance()->close(true);
}

}  // namespace
}  // namespace connection_test
