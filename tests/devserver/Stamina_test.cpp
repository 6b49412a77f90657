#include "devserver/Stamina.h"

#include <filesystem>

#include "ServerFixture.h"
#include "client/game/net/data/c/CBuy_tired.h"
#include "client/game/net/data/c/CChatSend.h"
#include "client/game/net/data/c/CGet_tired.h"
#include "client/game/net/data/s/SBuy_tired.h"
#include "client/game/net/data/s/SChatSend.h"
#include "client/game/net/data/s/SGet_tired.h"
#include "devserver/Rules.h"
#include "devserver/Services.h"

namespace devserver::test {
namespace {

using namespace game::net::data;

// The rule alone, over a table of start states and waits (minutes).
TEST(StaminaRule, PointsComeBackEveryFiveMinutesUpToTheCapOnly) {
    DevSettings settings;
    Tables tables(settings.tables);
    const int cap = Rules::maxTired(tables);
    ASSERT_EQ(cap, 100);
    struct Case {
        int tired, countedMinutesAgo, laterMinutes, expected, nextIn;
    } cases[] = {
        {10, 0, 4, 10, 60},        // not yet a point
        {10, 0, 5, 11, 300},       // one point, the next a whole period on
        {10, 3, 2, 11, 300},       // the period began before the last check
        {10, 0, 23, 14, 120},      // the rest of a period is kept
        {98, 0, 60, 100, 0},       // stops at the cap
        {100, 30, 60, 100, 0},     // full: nothing counts
        {250, 0, 600, 250, 0},     // bought above the cap: kept, never cut
        {0, 0, 600 * 10, 100, 0},  // days later: the cap, not more
    };
    const int start = 1'000'000'000;
    for (const auto& c : cases) {
        Player p;
        p.tired = c.tired;
        p.tiredAt = start - c.countedMinutesAgo * 60;
        p.tiredBuyDay = start / 86400;
        Stamina::settle(tables, p, start);
        const int later = start + c.laterMinutes * 60;
        Stamina::settle(tables, p, later);
        EXPECT_EQ(p.tired, c.expected) << c.tired << " after " << c.laterMinutes << " min";
        EXPECT_EQ(Stamina::nextPointIn(tables, p, later), c.nextIn) << c.tired << " after " << c.laterMinutes;
    }
}

TEST(StaminaRule, AFullBarStartsItsPeriodWhenAPointIsSpent) {
    DevSettings settings;
    Tables tables(settings.tables);
    Player p;
    p.tired = 100;
    const int start = 1'000'000'000;
    Stamina::settle(tables, p, start);
    Stamina::settle(tables, p, start + 3600);  // an hour full
    p.tired -= 6;                              // a fight
    Stamina::settle(tables, p, start + 3600 + 299);
    EXPECT_EQ(p.tired, 94) << "the hour at the cap saved nothing up";
    Stamina::settle(tables, p, start + 3600 + 300);
    EXPECT_EQ(p.tired, 95);
}

// The embedded stand-in with GM commands; each test puts the clock back.
class StaminaServer : public ServerFixture {
protected:
    void SetUp() override {
        DevSettings gm;
        gm.allowGm = true;
        start(gm);
        c = client();
        c->newPlayer("stamina");
        p = server->world().find("stamina");
        ASSERT_TRUE(p);
    }
    void TearDown() override { Services::moveClock(-moved); }
    void say(const std::string& line) {
        if (line.rfind("#day ", 0) == 0) moved += std::stoi(line.substr(5)) * 86400;
        if (line.rfind("#minutes ", 0) == 0) moved += std::stoi(line.substr(9)) * 60;
        c::CChatSend m;
        m.type = 1;
        m.content = line;
        c->send(m);
        ASSERT_TRUE(c->waitMessage<s::SChatSend>());
    }
    std::shared_ptr<s::SGet_tired> ask() {
        c->send(c::CGet_tired{});
        return c->waitMessage<s::SGet_tired>();
    }
    // The last stamina message since frame `from` of everything received.
    std::shared_ptr<s::SGet_tired> staminaSince(std::size_t from) const {
        std::shared_ptr<s::SGet_tired> last;
        for (std::size_t i = from; i < c->all.size(); ++i)
            if (c->all[i].cmd == s::SGet_tired::CMD) last = RawClient::decode<s::SGet_tired>(c->all[i]);
        return last;
    }
    int buy() {
        c->send(c::CBuy_tired{});
        auto reply = c->waitMessage<s::SBuy_tired>();
        return reply ? static_cast<int>(reply->code) : -1;
    }

    std::unique_ptr<RawClient> c;
    Player* p = nullptr;
    int moved = 0;
};

TEST_F(StaminaServer, TheTestClockBringsStaminaBackAndTellsTheClient) {
    say("#tired 10");
    std::size_t mark = c->all.size();
    say("#minutes 12");
    auto pushed = staminaSince(mark);
    ASSERT_TRUE(pushed) << "a point that comes back is pushed without a request";
    EXPECT_EQ(pushed->tired, 12);
    EXPECT_GT(pushed->time, 170);  // the rest of the period: 180 s, less the seconds the test took
    EXPECT_LE(pushed->time, 180);

    mark = c->all.size();
    say("#minutes 2");
    c->pump(0.1);
    EXPECT_FALSE(staminaSince(mark)) << "no point, no push";
    EXPECT_EQ(ask()->tired, 12);

    say("#day 1");
    auto full = ask();
    EXPECT_EQ(full->tired, Rules::maxTired(server->tables()));
    EXPECT_EQ(full->time, 0);
}

TEST_F(StaminaServer, ThePurchaseCountStartsAgainEachServerDay) {
    say("#tired 0");
    p->diamond = 10000;
    EXPECT_EQ(buy(), 0);
    p->tired = 0;
    EXPECT_EQ(buy(), 0);
    p->tired = 0;
    EXPECT_EQ(buy(), 4) << "VIP 0 buys twice a day";
    EXPECT_EQ(ask()->num, 2);

    const std::size_t mark = c->all.size();
    server->game().act("minutes 1440");
    moved += 86400;
    c->pump(0.1);
    auto pushed = staminaSince(mark);
    ASSERT_TRUE(pushed) << "the new day's count is pushed";
    EXPECT_EQ(pushed->num, 0);
    p->tired = 0;
    const int diamonds = p->diamond;
    EXPECT_EQ(buy(), 0);
    EXPECT_EQ(diamonds - p->diamond, 80) << "priced as the day's first purchase";
    EXPECT_EQ(ask()->num, 1);
}

TEST_F(StaminaServer, AWorldSavedBeforeTheClockCountsFromItsFirstLook) {
    // Fields a saved world lacks: no time counted, the count of no day.
    p->tired = 50;
    p->tiredAt = 0;
    p->tiredBuyDay = -1;
    p->tiredBuys = 2;
    auto first = ask();
    EXPECT_EQ(first->tired, 50) << "no points for the years before";
    EXPECT_EQ(first->num, 0);
    say("#minutes 5");
    EXPECT_EQ(ask()->tired, 51);
}

// A world saved on a moved clock is taken up on that clock by the next run of the server, which starts
// from the system clock: the day and its purchases go on.
TEST_F(ServerFixture, TheMovedClockIsKeptWithTheSavedWorld) {
    const auto file = std::filesystem::path(GAME_BINARY_DIR) / "devserver_test_files" / "clock-world.json";
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::remove(file);
    DevSettings s;
    s.stateFile = file.string();
    start(s);
    const int realDay = Services::today();
    {
        auto c = client();
        c->newPlayer("clock");
        server->game().act("day 3");
        Player* p = server->world().find("clock");
        p->tired = 0;
        p->diamond = 1000;
        c->send(c::CBuy_tired{});
        auto bought = c->waitMessage<s::SBuy_tired>();
        ASSERT_TRUE(bought);
        ASSERT_EQ(bought->code, 0);
        ASSERT_EQ(bought->num, 1);
    }
    server.reset();
    Services::setClockShift(0);  // a new process: the system clock

    start(s);
    EXPECT_EQ(Services::today(), realDay + 3) << "the clock goes on from the saved world";
    auto c = client();
    ASSERT_EQ(c->login(2, "clock", "secret").status, 20);
    c->send(c::CGet_tired{});
    auto tired = c->waitMessage<s::SGet_tired>();
    Services::setClockShift(0);
    ASSERT_TRUE(tired);
    EXPECT_EQ(tired->num, 1) << "the day's purchase is still counted";
}

}  // namespace
}  // namespace devserver::test
