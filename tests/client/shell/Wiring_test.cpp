/*
 * Runs the game's entry point headless and checks that it fills the hook slots that classes leave
 * open for late binding. The slots are static, so the test empties them first, proves that
 * HookWiring sees them as empty, starts the game, and empties them again at the end. It also
 * checks that the manager holder and the managers' own instance() calls lead to the same objects.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "client/GameStartGoogle_En.h"
#include "client/HookWiring.h"
#include "client/Main.h"
#include "client/game/data/StoryConfigData.h"
#include "client/game/dialog/MsgDialog.h"
#include "client/game/managers/ZRMessageInfoManager.h"
#include "client/game/managers/ZRPvpInfoManager.h"
#include "client/game/managers/ZRRankListInfoManager.h"
#include "client/game/managers/ZRSingleManager.h"
#include "client/game/managers/ZRTollgateInfoManager.h"
#include "client/game/net/GameSocket.h"
#include "client/game/net/message/ConnectMessage.h"
#include "client/game/net/message/GameMessage.h"
#include "client/game/net/message/RoleInfomationMessage.h"
#include "client/game/scene/BattleScene.h"
#include "client/game/scene/LoginLoadingScene.h"
#include "client/game/scene/UpdateGameScene.h"
#include "client/sdk/HttpServerList.h"
#include "engine/app/Application.h"

using namespace shelltest;

namespace {

// Must cover the slots that emptySlots() reports; one left filled by an earlier test could hide
// that the start-up no longer sets it.
void clearSlots() {
    Main::hooks = {};
    game::dialog::MsgDialog::hooks = {};
    game::net::GameSocket::hooks = {};
    game::net::message::ConnectMessage::hooks = {};
    game::net::message::GameMessage::hooks = {};
    game::net::message::RoleInfomationMessage::hooks = {};
    game::scene::BattleScene::hooks = {};
    game::scene::LoginLoadingScene::hooks = {};
    game::scene::UpdateGameScene::hooks = {};
    sdk::HttpServerList::hooks = {};
    game::data::StoryConfigData::taskOfTollgate = nullptr;
}

}  // namespace

// The real start-up, from empty slots: every late-bound slot is filled by the time the game stands.
TEST(Wiring, TheStartUpFillsEveryLateBoundSlot) {
    resetShell();
    clearSlots();
    // Guards the later check: without it, an emptySlots() that always returned nothing would pass.
    ASSERT_FALSE(HookWiring::emptySlots().empty());
    TempDir dir;
    {
        engine::Application::Options o;
        o.headless = true;
        // The inner block destroys the entry and then the app before the slots and shell are
        // reset, while the temp folder outlives them both.
        engine::Application app(o);
        // Both folders are set before the entry is built, so the start-up works inside the temp
        // folder.
        app.device().setStorageFolder((dir / "storage").string());
        app.device().setAssetFolder((dir / "assets").string());
        GameStartGoogle_En entry(app);
        entry.addedToStage();
        // Comparing with an empty vector makes a failure print the names of the unfilled slots.
        EXPECT_EQ(HookWiring::emptySlots(), std::vector<std::string>{});
        // The holder stands with its four managers, which are the ones their users reach.
        using namespace game::managers;
        const auto holder = ZRSingleManager::instance();
        // Stops the test here on a null holder, which the lines below dereference.
        ASSERT_TRUE(holder);
        EXPECT_EQ(ZRPvpInfoManager::instance(), holder->pvpInfoManager);
        EXPECT_EQ(ZRMessageInfoManager::instance(), holder->messageInfoManager);
        EXPECT_EQ(ZRRankListInfoManager::instance(), holder->rankListInfoManager);
        EXPECT_EQ(ZRTollgateInfoManager::instance(), holder->tollgateInfoManager);
    }
    clearSlots();
    resetShell();
}
