#include <string>
#include <vector>

#include "ConnectionFixture.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/net/data/c/CRetrieveAllData.h"
#include "client/game/scene/LoginScene.h"
#include "devserver/DevServer.h"

namespace connection_test {
namespace {

// The client against the stand-in server on loopback: register, create the role, retrieve all data
// and follow the pushes into the player model.
class EndToEnd : public Connection {};

TEST_F(EndToEnd, RegisterCreateRoleRetrieveAllAndFollowThePushes) {
    devserver::DevServer server(app().ioLoop(), devserver::DevSettings{});
    com::net::SettingsFile::active = server.clientSettings().shared;
    game::common::Constants::PORT = server.gamePort();
    game::common::Constants::SID = 1;
    bool inTown = false;
    int loadingScenes = 0;
    showScene<game::scene::LoginScene>();
    msg::ConnectMessage::hooks.gotoGameLoading = [&] {
        // The game loading scene asks for everything once its assets are in.
        ++loadingScenes;
        msg::Message::sendMessage(game::net::data::c::CRetrieveAllData{});
    };
    msg::RoleInfomationMessage::hooks.gotoCity = [&] { inTown = true; };
    msg::ConnectMessage::connect();
    ASSERT_TRUE(pumpUntil([] { return GameSocket::instance()->connected(); }));
    msg::ConnectMessage::sendRegisterHandler("e2e_" + std::to_string(::getpid()), "pw1234");
    ASSERT_TRUE(pumpUntil([&] { return inTown; }));
    EXPECT_EQ(loadingScenes, 1);
    // The follow-up replies arrive after the switch.
    pump(100);
    auto gm = game::managers::GameMgr::instance();
    EXPECT_GT(game::common::Constants::UID, 0);
    EXPECT_EQ(gm->uid, game::common::Constants::UID);
    EXPECT_GE(gm->tollgateID, 1);
    EXPECT_GT(gm->tired, 0);
    EXPECT_GE(game::managers::HeroDataMgr::instance()->hash.size(), 1u);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_TRUE(GameSocket::instance()->stamps().empty()) << "every request was answered";
    GameSocket::instance()->close(true);
}

}  // namespace
}  // namespace connection_test
