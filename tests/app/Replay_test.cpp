/*
 * Builds battle records in memory, plays them with the real game program in a child process and
 * checks the trace it prints. recordHex turns starting hit points and Acts into hex, battle wraps
 * that hex with a lineup and monsters as JSON, and replay writes the file, runs the program and
 * has parse turn its standard output into Events. The tests then find events by name and seat and
 * compare their fields and their times in milliseconds. Lineup units sit on seats 11 and 12,
 * monsters on 21 and 22.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "client/com/net/HexText.h"
#include "client/game/net/data/s/SBattle.h"

// game --headless --replay FILE --trace: saved battles played on the demo assets, traced event by event.
namespace {

namespace fs = std::filesystem;
namespace vo = game::net::data::vo;
const fs::path kGame = fs::path(GAME_BINARY_DIR) / "bin/game";

// hp is what the target has left after the action, not the damage: seat 21 starts at 650, so 560
// shows as -90. The tests use state 1 for a critical hit, 2 for a dodge, 4 for a revival and 8 for
// hit points set lower.
struct Hit {
    int seat, hp, state = 0;
};
// Skill 0 is the plain attack. The member order serves the brace lists of the tests, and bout
// stays last so that they can leave it out.
struct Act {
    int sponsor, skill;
    std::vector<Hit> targets;
    int bout = 1;
};

// The acts are played in the order given. Both lists may be empty, and success decides the traced
// result: 1 gives win, 0 gives lose.
std::string recordHex(const std::map<int, int>& startHp, const std::vector<Act>& acts, int success) {
    game::net::data::s::SBattle b;
    b.success = success;
    for (const auto& [seat, hp] : startHp) {
        auto h = std::make_shared<vo::battleHeroesVo>();
        h->pos = seat;
        h->hp = hp;
        b.battleHeroes.push_back(h);
    }
    for (const auto& a : acts) {
        auto v = std::make_shared<vo::BattleVo>();
        v->bout = a.bout;
        v->sponsor = a.sponsor;
        v->skill = a.skill;
        for (const auto& t : a.targets) {
            auto r = std::make_shared<vo::BattleTarget>();
            r->id = t.seat;
            r->hp = t.hp;
            r->state = t.state;
            v->targets.push_back(r);
        }
        b.battleCommands.push_back(v);
    }
    return com::net::HexText::format(b.serialize().data());
}

struct Event {
    long t;
    std::string name;
    int seat;
    std::map<std::string, std::string> kv;
};

// A line such as "t=433 hit seat=21 hp=560" becomes t 433, name hit, seat 21 and kv {hp: 560}.
// Lines of another shape are skipped, so other output may stand between the events.
std::vector<Event> parse(const std::string& out) {
    std::vector<Event> events;
    std::istringstream in(out);
    std::string line;
    // The whole line must match, and a seat number is required even for events that concern no
    // unit, such as end.
    const std::regex re(R"(^t=(\d+) (\w+) seat=(\d+)(.*)$)");
    while (std::getline(in, line)) {
        // The matches point into line, so their text is copied out before the next getline
        // overwrites it.
        std::smatch m;
        if (!std::regex_match(line, m, re)) continue;
        Event e{std::stol(m[1]), m[2], std::stoi(m[3]), {}};
        std::istringstream rest(m[4].str());
        std::string kv;
        // Fields are split at white space and then at the first '=', so a value may hold further
        // '=' signs but no blanks. Words without '=' are dropped.
        while (rest >> kv)
            if (auto p = kv.find('='); p != std::string::npos) e.kv[kv.substr(0, p)] = kv.substr(p + 1);
        events.push_back(e);
    }
    return events;
}

class Replay : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test processes that run side by side out of each
        // other's files.
        dir = fs::temp_directory_path() / ("replay_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    // The captured output goes with the directory, even after a failed check, which is why the
    // assertions print r.err or r.out themselves.
    void TearDown() override { fs::remove_all(dir); }

    struct Run {
        int status = -1;
        std::string out, err;
        std::vector<Event> events;
        // The first event of that name (and seat, when given) from index `from`; -1 when none.
        int find(const std::string& name, int seat = -1, std::size_t from = 0) const {
            // A start index past the last event just gives -1.
            for (std::size_t i = from; i < events.size(); ++i)
                if (events[i].name == name && (seat < 0 || events[i].seat == seat))
                    return static_cast<int>(i);
            return -1;
        }
        // Gives the names of the unit's commands in trace order, so comparing the list also
        // catches a missing, extra or misplaced command.
        std::vector<std::string> commands(int seat) const {
            std::vector<std::string> out;
            for (const auto& e : events)
                if (e.name == "cmd" && e.seat == seat) out.push_back(e.kv.at("name"));
            return out;
        }
    };

    Run replay(const std::string& json, const std::string& extra = "") {
        // Counts across the whole process, so a test that plays several battles gets separate
        // input and output files. The storage directory is still shared by the runs of one test.
        static int n = 0;
        const fs::path file = dir / ("battle" + std::to_string(++n) + ".json");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the program reads it.
        std::ofstream(file) << json;
        const fs::path so = dir / ("out" + std::to_string(n)), se = dir / ("err" + std::to_string(n));
        // extra goes to the shell unquoted, so "--size 960x640" arrives as two arguments.
        const std::string cmd = kGame.string() + " --headless --storage " + (dir / "storage").string() +
                                " --replay " + file.string() + " --trace " + extra + " >" + so.string() +
                                " 2>" + se.string();
        Run r;
        // Blocks until the program has ended, so both output files are complete when they are read
        // below.
        const int raw = std::system(cmd.c_str());
        // Only a normal exit yields a real status. Anything else becomes -1 and fails the checks
        // for 0.
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream o(so), e(se);
        std::stringstream a, b;
        // Inserting an empty file's buffer sets the stream's fail bit, but str() still returns the
        // empty string wanted here.
        a << o.rdbuf();
        b << e.rdbuf();
        r.out = a.str();
        r.err = b.str();
        r.events = parse(r.out);
        return r;
    }
    // lineup and enemies are the insides of JSON objects, without braces. extra follows the closed
    // monsters object, so it has to begin with a comma.
    static std::string battle(const std::string& lineup, const std::string& enemies, const std::string& hex,
                              const std::string& extra = "") {
        return "{\"record\":\"" + hex + "\",\"lineup\":{" + lineup + "},\"monsters\":{" + enemies + "}" +
               extra + "}";
    }

    fs::path dir;
};

// Hero 30001 walks up (melee), 30002 shoots arrows; monster 40002 walks up, 40001 casts bolts.
const std::string kLineup = "\"11\":30001,\"12\":30002";
const std::string kEnemies = "\"21\":40002,\"22\":40001";
// The expected labels are differences from these values, so changing one changes the texts and hit
// points checked below.
const std::map<int, int> kHp = {{11, 700}, {12, 730}, {21, 650}, {22, 500}};

TEST_F(Replay, MeleeAttackWalksUpStrikesAndWalksBack) {
    auto r = replay(battle(kLineup, kEnemies, recordHex(kHp, {{11, 0, {{21, 560}}}}, 1)));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.commands(11), (std::vector<std::string>{"MoveCommand", "AttackCommand", "MoveCommand"}));
    const int hit = r.find("hit", 21);
    ASSERT_GE(hit, 0) << r.out;
    EXPECT_EQ(r.events[hit].kv["hp"], "560");
    const int label = r.find("label", 21);
    ASSERT_GE(label, 0);
    EXPECT_EQ(r.events[label].kv["text"], "-90");
    EXPECT_EQ(r.events[label].kv["colour"], "FF0000");
    EXPECT_GT(r.events[hit].t, 0);  // after the walk
    const int end = r.find("end");
    ASSERT_GE(end, 0);
    EXPECT_EQ(r.events[end].kv["result"], "win");
    // Nothing more to take: the end comes one second after the hit (to the next frame).
    EXPECT_GE(r.events[end].t - r.events[hit].t, 1000);
    // The 42 ms of slack is one frame of 1/24 s, 41.7 ms, rounded up.
    EXPECT_LE(r.events[end].t - r.events[hit].t, 1042);
}

TEST_F(Replay, RangedAttackLandsWhenItsProjectileArrives) {
    auto r = replay(battle(kLineup, kEnemies, recordHex(kHp, {{12, 0, {{21, 600}}}}, 1)));
    ASSERT_EQ(r.status, 0) << r.err;
    // No MoveCommand: a shooter attacks from its own seat.
    EXPECT_EQ(r.commands(12), (std::vector<std::string>{"AttackCommand"}));
    const int hit = r.find("hit", 21);
    ASSERT_GE(hit, 0);
    // The arrow leaves at the attack time (400 ms) and flies about 240 units at 2.2 per ms.
    EXPECT_GT(r.events[hit].t, 400);
    // 240 / 2.2 is about 109 ms of flight, so the hit is due near 509 ms, well inside the bounds.
    EXPECT_LT(r.events[hit].t, 700);
}

TEST_F(Replay, StatesOfTargetRecordsShowTheirLabels) {
    struct Case {
        const char* what;
        Act act;
        int seat;
        std::vector<std::string> labels;
        std::string hp;
    };
    // Seat 12 goes from 730 to 760 and shows +30; seat 21 goes from 650 to 500 as a critical and
    // shows two labels. The dodge records 0 hit points, yet the unit must keep its 650.
    const std::vector<Case> cases = {
        {"heal", {11, 0, {{12, 760}}}, 12, {"+30"}, "760"},
        {"dodge", {12, 0, {{21, 0, 2}}}, 21, {"dodge"}, "650"},
        {"critical", {12, 0, {{21, 500, 1}}}, 21, {"crit", "-150"}, "500"},
        {"hp set lower", {12, 0, {{21, 600, 8}}}, 21, {"-50"}, "600"},
    };
    for (const auto& c : cases) {
        auto r = replay(battle(kLineup, kEnemies, recordHex(kHp, {c.act}, 1)));
        ASSERT_EQ(r.status, 0) << c.what << r.err;
        std::vector<std::string> labels;
        for (const auto& e : r.events)
            if (e.name == "label" && e.seat == c.seat) labels.push_back(e.kv.at("text"));
        EXPECT_EQ(labels, c.labels) << c.what;
        // A dodge traces a hit event too, with the hit points unchanged.
        const int hit = r.find("hit", c.seat);
        ASSERT_GE(hit, 0) << c.what;
        EXPECT_EQ(r.events[hit].kv["hp"], c.hp) << c.what;
    }
}

TEST_F(Replay, PowerSkillQueuesItsCommandsAfterTheCutIn) {
    // Skill 103: power skill of 30001, area effect over the enemy's side.
    auto r = replay(battle(kLineup, kEnemies, recordHex(kHp, {{11, 103, {{21, 300}, {22, 100}}}}, 1)));
    ASSERT_EQ(r.status, 0) << r.err;
    // Unit 30001 walks up for its plain attack but not for this skill, so no MoveCommand is
    // expected.
    EXPECT_EQ(r.commands(11), (std::vector<std::string>{"MageBallCommand", "SkillCommand"}));
    const int first = r.find("cmd", 11);
    ASSERT_GE(first, 0);
    EXPECT_GE(r.events[first].t, 1700);  // 0.6 s in, 0.5 s hold, 0.6 s out
    ASSERT_GE(r.find("hit", 21), 0);
    ASSERT_GE(r.find("hit", 22), 0);
    EXPECT_EQ(r.events[r.find("hit", 22)].kv["hp"], "100");
}

TEST_F(Replay, DeathAndRevival) {
    auto r =
        replay(battle(kLineup, kEnemies, recordHex(kHp, {{12, 0, {{22, 0}}}, {21, 0, {{12, 730, 4}}}}, 0)));
    ASSERT_EQ(r.status, 0) << r.err;
    const int dead = r.find("dead", 22);
    ASSERT_GE(dead, 0) << r.out;
    const int revive = r.find("revive", 12);
    ASSERT_GE(revive, 0) << r.out;
    EXPECT_EQ(r.events[revive].kv["hp"], "730");
    // The unit revived fell first: hurt, death, then the revival.
    EXPECT_EQ(r.commands(12), (std::vector<std::string>{"AttackCommand", "UnderAttackCommand", "DeadCommand",
                                                        "RegeneracyCommand"}));
    // The hit points come back 1087 ms into the revival, whatever the length of its effect's clip.
    long started = -1;
    // find cannot filter on a field, so the start of the revival is looked up by the command's
    // name here.
    for (const auto& e : r.events)
        if (e.name == "cmd" && e.seat == 12 && e.kv.at("name") == "RegeneracyCommand") started = e.t;
    ASSERT_GE(started, 0);
    EXPECT_GE(r.events[revive].t - started, 1087);
    // The 42 ms again allow for the frame on which the hit points return.
    EXPECT_LE(r.events[revive].t - started, 1087 + 42);
    EXPECT_EQ(r.events[r.find("end")].kv["result"], "lose");
}

TEST_F(Replay, ConsecutiveActionsOfOneUnitWaitInItsQueue) {
    auto r =
        replay(battle(kLineup, kEnemies, recordHex(kHp, {{11, 0, {{21, 560}}}, {11, 0, {{21, 470}}}}, 1)));
    ASSERT_EQ(r.status, 0) << r.err;
    const int firstHit = r.find("hit", 21);
    // The search starts one past the first action. If there is none, -1 + 1 starts it at 0 again
    // and it returns -1, which the assertion below catches.
    const int second = r.find("action", 11, static_cast<std::size_t>(r.find("action", 11) + 1));
    ASSERT_GE(firstHit, 0);
    ASSERT_GE(second, 0);
    // Taken at the first action's hit, played after its walk back.
    EXPECT_EQ(r.events[second].t, r.events[firstHit].t);
    EXPECT_EQ(r.commands(11), (std::vector<std::string>{"MoveCommand", "AttackCommand", "MoveCommand",
                                                        "MoveCommand", "AttackCommand", "MoveCommand"}));
    // Two recorded actions must give exactly two action events, none lost and none played twice.
    int attacks = 0;
    for (const auto& e : r.events)
        if (e.name == "action") ++attacks;
    EXPECT_EQ(attacks, 2);
}

TEST_F(Replay, AreaHitsTakeTheNextActionOnlyOnce) {
    // One skill on two targets, then one action each: the skill's second hit must not take a third.
    auto r = replay(battle(
        kLineup, kEnemies,
        recordHex(kHp, {{11, 103, {{21, 300}, {22, 100}}}, {21, 0, {{11, 650}}}, {22, 0, {{12, 700}}}}, 1)));
    ASSERT_EQ(r.status, 0) << r.err;
    const int a2 = r.find("action", 21), a3 = r.find("action", 22);
    ASSERT_GE(a2, 0);
    ASSERT_GE(a3, 0);
    // The third action has to wait for the second one, so equal times would mean that both were
    // taken together.
    EXPECT_GT(r.events[a3].t, r.events[a2].t);
}

TEST_F(Replay, EmptyRecordEndsOneSecondAfterTheStart) {
    auto r = replay(battle(kLineup, kEnemies, recordHex(kHp, {}, 0)));
    ASSERT_EQ(r.status, 0) << r.err;
    // With no actions there are no commands either: the end is the whole trace.
    ASSERT_EQ(r.events.size(), 1u) << r.out;
    EXPECT_EQ(r.events[0].name, "end");
    EXPECT_GE(r.events[0].t, 1000);
    EXPECT_LE(r.events[0].t, 1042);
}

TEST_F(Replay, BadRecordReachesItsEndWithWarnings) {
    // Four faulty actions come before a good one: an empty acting seat, an unknown skill, an empty
    // target seat and no targets at all. Each one must be passed over with its warning, or the
    // good one would never be reached.
    auto r = replay(battle(kLineup, kEnemies,
                           recordHex(kHp,
                                     {{25, 0, {{11, 600}}},
                                      {11, 9999, {{21, 600}}},
                                      {12, 0, {{28, 10}}},
                                      {12, 0, {}},
                                      {12, 0, {{21, 600}}}},
                                     1)));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("no unit on the acting seat"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("unknown skill 9999"), std::string::npos);
    EXPECT_NE(r.err.find("no unit on target seat 28"), std::string::npos);
    EXPECT_NE(r.err.find("no target"), std::string::npos);
    // Only the last, valid action may trace an action event.
    int actions = 0;
    for (const auto& e : r.events)
        if (e.name == "action") ++actions;
    EXPECT_EQ(actions, 1);
    EXPECT_GE(r.find("end"), 0);
}

TEST_F(Replay, SameTraceEveryRunAtAnySize) {
    const std::string json = battle(
        kLineup, kEnemies,
        recordHex(kHp,
                  {{11, 0, {{21, 560}}}, {22, 0, {{12, 600, 1}}}, {12, 0, {{22, 300}}}, {21, 0, {{11, 500}}}},
                  1));
    auto a = replay(json, "--size 960x640");
    auto b = replay(json, "--size 1136x640");
    ASSERT_EQ(a.status, 0) << a.err;
    // Two empty traces would compare equal, so the first run must have printed something.
    EXPECT_FALSE(a.out.empty());
    std::string ta, tb;
    // Only lines starting with "t=" are compared, which leaves out output that may differ with the
    // window size. The address of the string tells which run a line belongs to.
    for (const auto& out : {&a.out, &b.out})
        for (std::istringstream in(*out); !in.eof();) {
            std::string line;
            std::getline(in, line);
            if (line.rfind("t=", 0) == 0) (out == &a.out ? ta : tb) += line + "\n";
        }
    EXPECT_EQ(ta, tb);
}

TEST_F(Replay, RefusesABadFile) {
    auto r = replay("{\"lineup\":{}}");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("record"), std::string::npos) << r.err;
    // The record itself is well formed here, so the refusal comes from lineup seat 31.
    r = replay(battle("\"31\":30001", "", recordHex({}, {}, 0)));
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("outside 11-19"), std::string::npos) << r.err;
}

}  // namespace
