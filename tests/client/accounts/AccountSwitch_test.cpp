/*
 * Drives one running client through two accounts in a row and checks that state held in singletons
 * and static members does not cross from the first to the second. The test registers an account,
 * dirties that state partly through a chat peer and partly by direct assignment, logs out by
 * tapping through the dialogs, then registers again. Hero ids are compared with the server's own
 * record, while the other values are compared with their starting values. The order matters: the
 * state has to be visibly dirty before the logout, or the later checks would prove nothing.
 */
#include <gtest/gtest.h>

#include <set>

#include "client/Game.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/com/singleton/AccountState.h"
#include "client/game/dialog/ResignDlg.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/managers/ZRMessageInfoManager.h"
#include "client/game/net/data/c/CChatSend.h"
#include "client/game/net/message/ConnectMessage.h"
#include "client/game/net/message/TaskDataMgr.h"
#include "client/game/scene/LoginScene.h"
#include "client/game/view/SystemSet/SystemSetDlg.h"
#include "client/game/view/achievement/AchievementData.h"
#include "client/game/view/activity/ActivityDlg.h"
#include "client/game/view/chat/component/ZRMessageSystemComponent.h"
#include "client/game/view/city/CityFace.h"
#include "client/game/view/city/CityIcon.h"
#include "client/game/view/embattle/EmBattleDlg.h"
#include "client/game/view/gameover/WinView.h"
#include "client/game/view/login/SelectServerDlg.h"
#include "client/support/EditionRun.h"
#include "devserver/RawClient.h"

namespace accountstest {
namespace {

using com::singleton::AccountState;

class AccountSwitch : public clienttest::EditionRun {
protected:
    // Looked up afresh on each call, so it can serve as the polled condition while a dialog is
    // still opening.
    template <class T>
    std::shared_ptr<T> dialog() {
        return com::dialog::DialogMgr::instance()->getDlg<T>();
    }
    // Logs out as a player does: the portrait, the settings' logout, the confirmation.
    bool logoutThroughSettings() {
        auto town = scene<game::view::city::CityFace>();
        // False here, or from a wait that runs out, ends the test at the caller's ASSERT_TRUE.
        if (!town) return false;
        tap(*town->icon->ico_hero);
        if (!runUntil([&] { return dialog<game::view::SystemSet::SystemSetDlg>() != nullptr; })) return false;
        settle(0.5);
        tap(*dialog<game::view::SystemSet::SystemSetDlg>()->out_Scale9Button);
        if (!runUntil([&] { return dialog<game::dialog::ResignDlg>() != nullptr; })) return false;
        settle(0.5);
        tap(*dialog<game::dialog::ResignDlg>()->ok_Scale9Button);
        // Both conditions must hold in the same poll: the login scene without its server dialog
        // does not yet count as logged out.
        return runUntil([&] {
            return scene<game::scene::LoginScene>() &&
                   dialog<game::view::login::SelectServerDlg>() != nullptr;
        });
    }
    // Entries whose hero pointer is null are left out, and the set makes the comparison
    // independent of hash order.
    static std::set<int> clientHeroIds() {
        std::set<int> ids;
        for (const auto& [id, hero] : game::managers::HeroDataMgr::instance()->hash)
            if (hero) ids.insert(id);
        return ids;
    }
    // An account the server does not know gives an empty set, the same result as an account
    // without heroes.
    std::set<int> serverHeroIds(const std::string& account) {
        std::set<int> ids;
        if (auto* p = server->world().find(account))
            for (const auto& h : p->heroes) ids.insert(h.id);
        return ids;
    }
    // Matches part of a line, so text wrapped in a prefix or suffix is still found.
    static bool chatHolds(const std::string& text) {
        for (const auto& line : game::managers::ZRMessageInfoManager::getMessages())
            if (line && line->content.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(AccountSwitch, ASecondAccountAfterLogoutSeesNothingOfTheFirst) {
    if (!std::filesystem::exists(clienttest::demoBundle())) GTEST_SKIP() << "demo bundle not built";
    start();
    ASSERT_TRUE(registerToTown("first@mail.com", "secret1"));
    const int firstUid = game::managers::GameMgr::instance()->uid;
    ASSERT_EQ(clientHeroIds(), serverHeroIds("first@mail.com"));

    // What a session of the first account leaves behind: a chat line heard, the first achievement
    // claim's guide step, a notice and an achievement kept for the win dialog, the formation's template,
    // the town's unfolded menu.
    devserver::test::RawClient peer(app->ioLoop(), server->gamePort());
    // A second connection to the same server, so the line reaches the client over the network
    // rather than being planted in its message list.
    peer.newPlayer("bystander");
    game::net::data::c::CChatSend line;
    line.type = 1;
    line.content = "for the first account only";
    peer.send(line);
    ASSERT_TRUE(runUntil([] { return chatHolds("for the first account only"); }, 5));
    game::view::achievement::AchievementData::isFirstGuide = true;
    game::view::gameover::WinView::achievementData = std::make_shared<game::net::data::vo::AttainInfo>();
    game::view::gameover::WinView::code = 1003;
    game::view::embattle::EmBattleDlg::seat_index = 2;
    game::view::city::CityIcon::isInside = false;
    // The first account's own values that the next player data would replace only later.
    auto gm = game::managers::GameMgr::instance();
    using game::net::message::TaskDataMgr;
    // Filled by play so far rather than by the test; were it empty already, the zero expected
    // after logout would pass without any reset.
    ASSERT_NE(TaskDataMgr::instance()->hash.size(), 0u);
    gm->vip = 3;
    gm->firstpay = 1;
    gm->hero_gridCount = 14;
    game::view::activity::ActivityDlg::isReceive = true;
    ASSERT_NE(gm->code, 0);
    // An announcement still waiting for a town belongs to the device.
    using game::view::chat::component::ZRMessageSystemComponent;
    // Emptied first so that the size of 1 expected after logout can only be the line pushed below.
    ZRMessageSystemComponent::messages.clear();
    game::managers::ZRMessageInfo waiting;
    waiting.type = 3;
    waiting.name = "Herald";
    waiting.content = "Herald: kept across the logout";
    ZRMessageSystemComponent::messages.push_back(waiting);
    // Shows that the registry notices the changes, which gives the empty list expected after
    // logout its meaning.
    EXPECT_FALSE(AccountState::changed().empty());

    ASSERT_TRUE(logoutThroughSettings());
    // Back at the start: every registered value, and nothing on the login road sets one again.
    EXPECT_EQ(AccountState::changed(), std::vector<std::string>{});
    EXPECT_TRUE(clientHeroIds().empty());
    EXPECT_FALSE(game::net::message::ConnectMessage::isAutoLogin);
    EXPECT_EQ(TaskDataMgr::instance()->hash.size(), 0u);
    EXPECT_EQ(gm->vip, 0);
    EXPECT_EQ(gm->firstpay, 0);
    EXPECT_EQ(gm->hero_gridCount, 0);
    EXPECT_EQ(gm->code, 0);
    EXPECT_FALSE(game::view::activity::ActivityDlg::isReceive);
    ASSERT_EQ(ZRMessageSystemComponent::messages.size(), 1u);

    ASSERT_TRUE(registerToTown("second@mail.com", "secret2"));
    const auto second = serverHeroIds("second@mail.com");
    // Without this, two empty sets would compare equal below and hide a login that delivered no
    // heroes.
    ASSERT_FALSE(second.empty());
    // Equality catches leftovers as well as losses: with server ids {7, 8}, a client still holding
    // 3 has {3, 7, 8} and fails.
    EXPECT_EQ(clientHeroIds(), second);
    EXPECT_NE(game::managers::GameMgr::instance()->uid, firstUid);
    EXPECT_FALSE(chatHolds("for the first account only"));
    EXPECT_FALSE(game::view::achievement::AchievementData::isFirstGuide);
    EXPECT_FALSE(game::view::gameover::WinView::achievementData);
    EXPECT_EQ(game::view::gameover::WinView::code, 0);
    EXPECT_EQ(game::view::embattle::EmBattleDlg::seat_index, 0);
    // The start value here is true, which is why the test set it to false earlier.
    EXPECT_TRUE(game::view::city::CityIcon::isInside);
}

}  // namespace
}  // namespace accountstest
