/*
 * Exercises the hero requests, the ping check and a failed connection, seen from the frames at the
 * peer, the dialogs and the events on the bus. EquipMessage keeps the hero of an open request in
 * the static curr_hero, and while it is set a further equip request is refused.
 */
#include <any>
#include <string>
#include <vector>

#include "ConnectionFixture.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/net/data/s/SHeroDismissal.h"
#include "client/game/net/data/s/SPingSocket.h"
#include "client/game/net/message/EquipMessage.h"

namespace connection_test {
namespace {

namespace s = game::net::data::s;
using game::data::HeroData;
using game::data::WidgetData;
using msg::EquipMessage;

class Hero : public Connection {
protected:
    // The statics and the roster would carry this test's hero into the next one.
    void TearDown() override {
        EquipMessage::curr_hero.reset();
        EquipMessage::sell_widget.reset();
        game::managers::HeroDataMgr::instance()->hash.remove(hero->id);
        Connection::TearDown();
    }
    std::shared_ptr<HeroData> hero = [] {
        auto h = std::make_shared<HeroData>();
        h->id = 901;
        h->type = 30005;
        h->quality = 3;
        return h;
    }();
};

TEST_F(Hero, AutoEquipWithNothingBetterTipsAndSendsNothingAndAPendingHeroBlocksEquipping) {
    connect();
    // One WidgetData built from null for each of five slots, with sort 13 to 17.
    std::vector<std::shared_ptr<WidgetData>> empty(5);
    for (int i = 0; i < 5; ++i) {
        empty[static_cast<std::size_t>(i)] = std::make_shared<WidgetData>(nullptr);
        empty[static_cast<std::size_t>(i)]->sort = 13 + i;
    }
    EquipMessage::sendAutoEquip(hero, empty);
    EXPECT_FALSE(EquipMessage::curr_hero);
    EquipMessage::sendJinjieMessage(hero);
    EXPECT_EQ(EquipMessage::curr_hero, hero);
    EquipMessage::sendReplaceEquip(1, hero, 5555);  // refused: a hero request waits
    waitFrames(0, 1);
    pump(10);
    // The single 14010 shows that both the auto-equip and the replacement sent nothing.
    EXPECT_EQ(peer->cmds(0), std::vector<int>{14010});
}

TEST_F(Hero, DismissalSendsRemoveHeroTwiceFirstWithoutDataThenWithTheGoneHero) {
    connect();
    game::managers::HeroDataMgr::instance()->hash.put(hero->id, hero);
    std::vector<std::string> events;
    auto c = com::view::ViewDispatcher::instance()->addEventListener("63", [&](engine::Event& e) {
        // Looking up the roster inside the listener shows the order: the first event comes while
        // the hero is still in the hash, the second, with data, after the removal.
        const bool inRoster = game::managers::HeroDataMgr::instance()->hash.getValue(hero->id) != nullptr;
        events.push_back(std::string(e.data().has_value() ? "hero" : "none") +
                         (inRoster ? " listed" : " gone"));
    });
    EquipMessage::sendDissolutionMessage(hero);
    peer->sendRaw(frameOf(s::SHeroDismissal{}));
    ASSERT_TRUE(pumpUntil([&] { return events.size() == 2; }));
    EXPECT_EQ(events, (std::vector<std::string>{"none listed", "hero gone"}));
    EXPECT_FALSE(EquipMessage::curr_hero);
    c.disconnect();
}

TEST_F(Hero, PingAnsweredInTimeOpensNothingAndALateAnswerComesAfterTheDialog) {
    msg::ConnectMessage::ping();  // disconnected: nothing sent, no check
    frameTime(6);
    EXPECT_TRUE(dialogs.empty());
    connect();
    msg::ConnectMessage::ping();
    EXPECT_FALSE(msg::ConnectMessage::isPingOk);
    peer->sendRaw(frameOf(s::SPingSocket{}));
    ASSERT_TRUE(pumpUntil([] { return msg::ConnectMessage::isPingOk; }));
    // The same 5.5 seconds pass after an answered and after an unanswered ping; just the second
    // opens a dialog.
    frameTime(5.5);
    EXPECT_TRUE(dialogs.empty());
    msg::ConnectMessage::ping();
    frameTime(5.5);
    EXPECT_EQ(dialogs.size(), 1u);
}

TEST_F(Hero, FailedReconnectionDropsItsOneShotCallbacks) {
    int calls = 0;
    // With the listener closed the connection cannot succeed, and the failure is reported by one
    // dialog within 5.5 seconds of frame time.
    peer->close();
    msg::ConnectMessage::connect([&] { ++calls; });
    frameTime(5.5);
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(GameSocket::instance()->socketConnected.numListeners(), 0u);
    auto again = std::make_unique<Peer>(app().ioLoop());
    game::common::Constants::PORT = again->port();
    // Passes no callback, so a call counted here could come just from the failed attempt.
    msg::ConnectMessage::connect();
    ASSERT_TRUE(pumpUntil([] { return GameSocket::instance()->connected(); }));
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace connection_test
