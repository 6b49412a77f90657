/*
 * Checks the battle's data side without playing a fight: where seats stand, where area effects go,
 * how the action list moves, which recorded actions are kept and how a video's hero is built. The
 * records for the list and the filter come from one small builder, so each case spells out just
 * sponsor, skill, targets and round. Tests on the Demo fixture need the decoded tables; the clip
 * test instead compares the JSON sources with the built asset tree.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "client/data/TestBundle.h"
#include "client/game/data/DataDecompress.h"
#include "client/game/fight/Position.h"
#include "client/game/fight/RecordCheck.h"
#include "client/game/hero/command/SkillCommand.h"
#include "client/game/manager/CommandSet.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/scene/BattleScene.h"
#include "client/game/view/battle/BattleUI.h"
#include "client/game/view/gameover/WinView.h"

namespace {

namespace fs = std::filesystem;
namespace vo = game::net::data::vo;
using game::fight::Position;

// Makes one target entry per seat, so an empty list gives an action without targets, which the
// record check has to refuse. Only the target's id is set; its HP and state keep their defaults.
engine::Ptr<vo::BattleVo> action(int sponsor, int skill, std::vector<int> targets, int bout = 1) {
    auto a = std::make_shared<vo::BattleVo>();
    a->sponsor = sponsor;
    a->skill = skill;
    a->bout = bout;
    for (int t : targets) {
        auto r = std::make_shared<vo::BattleTarget>();
        r->id = t;
        a->targets.push_back(r);
    }
    return a;
}

// The demo tables, decoded once.
class Demo : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testdata::decodeFile(std::filesystem::path(GAME_BINARY_DIR) /
                                         "assets/data/data_google_en_2_0_9.dat"))
            << "demo bundle not built";
    }
};

TEST(Field, SeatsAndPointsByWidth) {
    // Up to seat 20 these samples are the seat less 11, from 21 on the seat less 12. That is why
    // 20 and 21 share position 9.
    EXPECT_EQ(Position::seatTopos(20), 9);
    EXPECT_EQ(Position::seatTopos(21), 9);
    EXPECT_EQ(Position::seatTopos(19), 8);
    EXPECT_EQ(Position::seatTopos(29), 17);
    const Position narrow(960), wide(1136);
    // Seat 21 moves right by the whole extra width: 1136 - 960 = 176, and 637 + 176 = 813. Seat
    // 13, on the other side, does not depend on the width.
    EXPECT_EQ(narrow.getPoint(21).x, 637);
    EXPECT_EQ(wide.getPoint(21).x, 813);
    EXPECT_EQ(narrow.getPoint(29).x, 862);
    EXPECT_EQ(narrow.getPoint(13), wide.getPoint(13));
    // Copies of the point, one marker per seat.
    auto p = narrow.getPoint(11);
    p.x += 50;
    EXPECT_EQ(narrow.getPoint(11).x, 371);
    // Compares pointers, so both calls must return the very same marker and not an equal one.
    EXPECT_EQ(narrow.getPos(11), narrow.getPos(11));
    EXPECT_EQ(narrow.getPos(11)->x(), 371);
    EXPECT_EQ(narrow.getPos(30), nullptr);
}

TEST(Field, AreaEffectsStandOnTheSideOrColumnOfTheFirstTarget) {
    using game::hero::command::SkillCommand;
    struct Case {
        int position, seat, at;
    };
    // Position 4 gives the middle of the target's group of three: 23 lies in 21 to 23, so 22.
    // Position 3 gives the seat ending in 5 on the target's side, and position 5 is checked with a
    // target that already sits there.
    for (const Case& c : {Case{4, 23, 22}, Case{4, 26, 25}, Case{4, 29, 28}, Case{4, 11, 12}, Case{3, 27, 25},
                          Case{3, 13, 15}, Case{5, 24, 24}})
        EXPECT_EQ(SkillCommand::areaSeat(c.position, c.seat), c.at) << c.position << " " << c.seat;
}

TEST(ActionList, ReadsToTheEndMarkerAndReplays) {
    auto set = std::make_shared<game::manager::CommandSet>();
    set->init({action(11, 0, {21}, 1), action(21, 0, {11}, 2), nullptr});
    // The count is the round of the action that comes next, not of the one just taken: 1, then 2
    // after a pop, then -1 when the end marker is next.
    EXPECT_EQ(set->getIndexCount(), 1);
    EXPECT_EQ(set->pop()->sponsor, 11);
    // Looks at the next action without taking it; the pop after the next check still moves over
    // this same entry.
    EXPECT_EQ(set->getCommand()->sponsor, 21);
    EXPECT_EQ(set->getIndexCount(), 2);
    set->pop();
    EXPECT_EQ(set->getIndexCount(), -1);
    EXPECT_EQ(set->pop(), nullptr);  // the end marker
    EXPECT_EQ(set->pop(), nullptr);  // past the end, no further move
    EXPECT_EQ(set->position(), 3u);
    set->replay();
    EXPECT_EQ(set->pop()->sponsor, 11);
    EXPECT_EQ(game::manager::CommandSet::getEndCount(), 30);
}

TEST_F(Demo, RecordCheckLeavesOutWhatCannotPlay) {
    const std::set<int> units = {11, 12, 21};
    std::vector<std::string> warnings;
    // Three of the six actions stay. Seat 25 is no unit, skill 9999 is refused and one action has
    // no targets, which makes three warnings; the fourth is for target 28, dropped from an action
    // that keeps 21.
    auto kept = game::fight::RecordCheck::clean(
        {action(11, 0, {21}), action(25, 0, {11}), action(11, 9999, {21}), action(12, 0, {}),
         action(12, 0, {28, 21}), action(11, 101, {21})},
        [&](int seat) { return units.count(seat) > 0; }, warnings);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[1]->targets.size(), 1u);  // seat 28 dropped, 21 kept
    EXPECT_EQ(kept[1]->targets[0]->id, 21);
    EXPECT_EQ(kept[2]->skill, 101);
    EXPECT_EQ(warnings.size(), 4u);
}

// A video's hero is its type's row with the recorded values, on its seat, and keeps the record as its
// prototype.
TEST_F(Demo, VideoHeroTakesTheRecordAndKeepsItAsPrototype) {
    vo::videoHeroes record;
    record.id = 777;
    record.type = 30002;
    record.seat = 13;
    record.level = 9;
    record.exp = 40;
    record.hp = 1200;
    record.attack = 310;
    record.toughness = 17;
    record.seat4 = 5004;
    auto h = game::scene::BattleScene::videoHero(record);
    ASSERT_TRUE(h);
    // Name and skill are not set in the record, so they can only come from the row of type 30002.
    EXPECT_EQ(h->name, "Brynn");
    EXPECT_EQ(h->skill3, 106);
    // The unit's id is its seat, 13. The recorded id 777 lives on in the prototype alone.
    EXPECT_EQ(h->id, 13);
    EXPECT_EQ(h->seat, 13);
    EXPECT_EQ(h->team, 1);
    EXPECT_EQ(h->level, 9);
    EXPECT_EQ(h->exp, 40);
    EXPECT_EQ(h->currenthp, 1200);
    EXPECT_EQ(h->attack, 310);
    EXPECT_EQ(h->toughness, 17);
    EXPECT_EQ(h->seat4, 5004);
    ASSERT_TRUE(h->heroPrototype);
    EXPECT_EQ(h->heroPrototype->id, 777);
    EXPECT_EQ(h->heroPrototype->type, 30002);
    EXPECT_EQ(h->heroPrototype->attack, 310);
    EXPECT_EQ(h->heroPrototype->name, "");  // the record only, not the row
    // Without a row for the type there is nothing to build on, and the result is null.
    record.type = 99999;
    EXPECT_FALSE(game::scene::BattleScene::videoHero(record));
}

// Every clip that a unit or an effect of the demo tables asks for is drawn into the asset tree.
TEST(DemoContent, HasEveryClipTheBattleAsksFor) {
    const fs::path tables = fs::path(GAME_SOURCE_DIR) / "content/demo/tables";
    const fs::path assets = fs::path(GAME_BINARY_DIR) / "assets";
    auto read = [&](const char* name) { return nlohmann::json::parse(std::ifstream(tables / name)); };
    // A set, so a clip named by several rows is checked once. These two are required whatever the
    // tables say.
    std::set<std::pair<std::string, std::string>> need = {{"skill", "skill_103"}, {"effect", "effect_003"}};
    for (const auto& r : read("roleshow.json")) {
        need.insert({"role", r.at("avatar").get<std::string>()});
        // Both columns are optional: a missing key or an empty string asks for no clip. The avatar
        // is read with at(), which throws when the key is missing.
        for (const char* k : {"attackEffect", "underAttackEffect"})
            if (r.contains(k) && !r[k].get<std::string>().empty())
                need.insert({"skill", r[k].get<std::string>()});
    }
    for (const auto& r : read("skill.json"))
        for (const char* k : {"ringEffect", "skillEffect"})
            if (r.contains(k) && r[k].is_string() && !r[k].get<std::string>().empty())
                need.insert({"skill", r[k].get<std::string>()});
    for (const auto& r : read("buff.json")) need.insert({"skill", r.at("buffEffect").get<std::string>()});
    for (const auto& [folder, name] : need) {
        const fs::path scml = assets / folder / name / (name + ".scml");
        ASSERT_TRUE(fs::exists(scml)) << scml;
        std::ifstream in(scml);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // A unit needs all six animations, an effect one that bears its own name. This is a text
        // search; the file is not parsed.
        if (folder == "role") {
            for (const char* anim : {"idle", "attack", "move", "underattack", "die", "win"})
                EXPECT_NE(text.find("name=\"" + std::string(anim) + "\""), std::string::npos)
                    << name << " " << anim;
        } else {
            EXPECT_NE(text.find("name=\"" + name + "\""), std::string::npos) << name;
        }
    }
}

}  // namespace
