/*
 * Drives stage entry and the stamina offer against the loopback peer and checks which frames leave
 * the client and which battles start. The fixture swaps the static stage table for eight small
 * rows and hooks the battle loader and the confirm box, so a result shows up in loads, in confirms
 * or as a command at the peer.
 */
#include <string>
#include <utility>
#include <vector>

#include "ConnectionFixture.h"
#include "client/game/data/ConfigData.h"
#include "client/game/data/TollgateData.h"
#include "client/game/net/data/s/SFbNightmare.h"

namespace connection_test {
namespace {

namespace s = game::net::data::s;
using game::data::TollgateData;

class Battle : public Connection {
protected:
    void SetUp() override {
        Connection::SetUp();
        saved = TollgateData::hash;
        TollgateData::hash = {};
        // Each row costs 6 stamina, the amount the player is given below, so a test that leaves
        // stamina alone can enter.
        for (int id : {5, 999, 1000, 2000, 19999, 20000, 30000, 30001}) {
            auto row = std::make_shared<TollgateData>();
            row->id = id;
            row->tired = 6;
            TollgateData::hash.put(id, row);
        }
        msg::GameMessage::hooks.loadBattle = [this](std::int32_t id, int pos) {
            loads.emplace_back(id, pos);
        };
        msg::GameMessage::hooks.confirm = [this](const std::string& text, std::function<void()> ok,
                                                 std::function<void()>) {
            confirms.push_back(text);
            onOk = std::move(ok);
        };
        game::managers::GameMgr::instance()->tired = 6;
        game::data::ConfigData::instance()->tired_max = 100;
    }
    void TearDown() override {
        // The table is static and outlives the fixture, so the old one has to go back.
        TollgateData::hash = saved;
        Connection::TearDown();
    }
    com::singleton::HashMap<std::int32_t, std::shared_ptr<TollgateData>> saved;
    std::vector<std::pair<int, int>> loads;
    std::vector<std::string> confirms;
    std::function<void()> onOk;
};

TEST_F(Battle, EntryChecksStaminaThenLoadsByStageKind) {
    connect();
    auto gm = game::managers::GameMgr::instance();
    gm->tired = 5;
    msg::GameMessage::gotoTollgateData(5);
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(confirms.size(), 1u) << "the stamina offer";
    gm->tired = 6;
    // Id 4242 has no row and loads nothing. Entering must leave stamina at 6, or the later ids
    // would be refused.
    for (int id : {5, 1000, 2000, 19999, 30001, 4242}) msg::GameMessage::gotoTollgateData(id);
    EXPECT_EQ(loads,
              (std::vector<std::pair<int, int>>{{5, 0}, {1000, 2}, {2000, 2}, {19999, 0}, {30001, 0}}));
    EXPECT_FALSE(msg::GameMessage::gotoTollgateBack()) << "entered without a return path";
}

TEST_F(Battle, NightmareStagesWaitForTheServersConsent) {
    connect();
    msg::GameMessage::gotoTollgateData(30000);
    msg::GameMessage::gotoTollgateData(20000);
    waitFrames(0, 2);
    EXPECT_EQ(peer->cmds(0), (std::vector<int>{22021, 22021}));
    EXPECT_TRUE(loads.empty());
    s::SFbNightmare ok;
    // Both consents go out in one write. The first starts 20000, the id asked for last, since it
    // replaced 30000 as the waiting one.
    peer->sendRaw(join({frameOf(ok), frameOf(ok)}));
    ASSERT_TRUE(pumpUntil([&] { return !loads.empty(); }));
    pump(10);
    // The second consent finds the id used up and starts nothing.
    EXPECT_EQ(loads, (std::vector<std::pair<int, int>>{{20000, 0}}));
}

TEST_F(Battle, StaminaOfferSendsOnlyWhenDiamondsSufficeAndStaminaIsBelowTheCap) {
    connect();
    auto gm = game::managers::GameMgr::instance();
    game::data::ConfigData::instance()->tired_max = 100;
    gm->tired = 10;
    msg::GoodsMessage::buy_tired_count = 0;
    // With no purchase made the price is 80, so 79 diamonds send nothing. Stamina 100 equals the
    // cap and sends nothing either; 80 diamonds with stamina 99 give the single 11027 the peer
    // sees.
    gm->diamond = 79;
    msg::GoodsMessage::confirmBuyTired();
    gm->diamond = 80;
    gm->tired = 100;
    msg::GoodsMessage::confirmBuyTired();
    gm->tired = 99;
    msg::GoodsMessage::confirmBuyTired();
    waitFrames(0, 1);
    pump(10);
    EXPECT_EQ(peer->cmds(0), std::vector<int>{11027});
}

}  // namespace
}  // namespace connection_test
