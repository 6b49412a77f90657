/*
 * Plays short recorded battles in the client and watches the battle trace to learn whether a
 * dialog opened at one event is still open at a later one. A case's acts become a battle record,
 * matching units are placed, and the scene runs until the driver reports its end. The trace sink,
 * the finish callback, the line-up and the dialogs are shared by the whole process, so they are
 * set up before the scene starts, and the two hooks are cleared after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "client/com/dialog/DialogMgr.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/MonsterData.h"
#include "client/game/fight/BattleDriver.h"
#include "client/game/fight/BattleTrace.h"
#include "client/game/fight/Position.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/scene/BattleScene.h"
#include "client/support/EditionRun.h"

namespace {

namespace vo = game::net::data::vo;
using game::data::HeroData;

// Any dialog the player may have opened over the battle.
class OpenOverBattle final : public com::dialog::Dialog {};

// The state is 0 for a plain hit; the cases below use 2 for the dodge, 4 for the revival and 8 for
// the hit that sets the HP.
struct Hit {
    int seat, hp, state = 0;
};
struct Act {
    int sponsor, skill;
    std::vector<Hit> targets;
};
// A trace event, as "NAME SEAT" or "cmd SEAT COMMAND".
struct Mark {
    std::string name;
    int seat;
    // When empty, any event with the right name and seat matches.
    std::string command;
};

class HitClosesDialogs : public clienttest::EditionRun {
protected:
    // The units' clips and the skills' effects, so that every hit comes when its clip says.
    void SetUp() override {
        EditionRun::SetUp();
        namespace fs = std::filesystem;
        // Files already in the folder are replaced; without that option the copy would fail at the
        // first one that exists.
        fs::copy(fs::path(GAME_BINARY_DIR) / "assets", dir / "assets",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    // Plays the actions on the demo line-up (30001 melee and 30002 archer against monster 40002 melee and
    // 40001 caster); opens the dialog at `open` and tells whether it is still open at `check`.
    std::optional<bool> openAt(const std::vector<Act>& acts, const Mark& open, const Mark& check) {
        auto record = std::make_shared<game::net::data::s::SBattle>();
        record->success = 1;
        for (const auto& [seat, hp] : std::map<int, int>{{11, 700}, {12, 730}, {21, 650}, {22, 500}}) {
            auto h = std::make_shared<vo::battleHeroesVo>();
            h->pos = seat;
            h->hp = hp;
            record->battleHeroes.push_back(h);
        }
        for (const auto& a : acts) {
            auto v = std::make_shared<vo::BattleVo>();
            v->bout = 1;
            v->sponsor = a.sponsor;
            v->skill = a.skill;
            for (const auto& t : a.targets) {
                auto r = std::make_shared<vo::BattleTarget>();
                r->id = t.seat;
                r->hp = t.hp;
                r->state = t.state;
                v->targets.push_back(r);
            }
            record->battleCommands.push_back(v);
        }
        auto heroes = game::managers::HeroDataMgr::instance();
        // Units of the case before would otherwise stay in the shared line-up.
        heroes->battleHeros.clear();
        std::vector<std::shared_ptr<HeroData>> own;
        auto place = [&](const std::shared_ptr<HeroData>& row, int seat, int team) {
            // Seat, team and HP are written into a clone, because the table row is used again by
            // every later case.
            auto unit = row->cloneAs<HeroData>();
            unit->id = unit->seat = seat;
            unit->team = team;
            unit->currenthp = unit->hp;
            heroes->battleHeros.put(seat, unit);
            // The player's units are also kept apart, since makeOwnUnits gets just these, while
            // the line-up holds both teams.
            if (team == 1) own.push_back(unit);
        };
        place(game::data::MonsterData::monster.getValue(40002)->cloneAs<HeroData>(), 21, 2);
        place(game::data::MonsterData::monster.getValue(40001)->cloneAs<HeroData>(), 22, 2);
        place(HeroData::hero.getValue(30001), 11, 1);
        place(HeroData::hero.getValue(30002), 12, 1);

        auto dialogs = com::dialog::DialogMgr::instance();
        std::optional<bool> seen;
        // "t=350 cmd seat=12 name=AttackCommand" gives cmd, 12 and AttackCommand. Without a name
        // part the third group is empty, so a mark that asks for a command does not match such a
        // line.
        const std::regex re(R"(^t=\d+ (\w+) seat=(\d+)(?: name=(\w+))?.*$)");
        auto matches = [](const Mark& m, const std::smatch& e) {
            return e[1] == m.name && std::stoi(e[2]) == m.seat && (m.command.empty() || e[3] == m.command);
        };
        game::fight::BattleTrace::sink = [&](const std::string& line) {
            std::smatch e;
            if (!std::regex_match(line, e, re)) return;
            // Opening is tried before checking, so a line that matches both marks finds the dialog
            // open. If the opening event comes again after the dialog was closed, it is opened
            // anew.
            if (matches(open, e) && !dialogs->isShow<OpenOverBattle>()) dialogs->open<OpenOverBattle>();
            // The first matching event decides and later ones cannot change it. If none comes, the
            // result stays empty, which the caller can tell from a closed dialog.
            if (!seen && matches(check, e)) seen = dialogs->isShow<OpenOverBattle>();
        };
        bool finished = false;
        game::fight::BattleDriver::onFinished = [&](bool) { finished = true; };
        game::fight::Position::reset(960);
        game::scene::BattleScene::Data data;
        data.pos = 3;
        data.offline = true;
        auto scene = std::dynamic_pointer_cast<game::scene::BattleScene>(
            com::scene::SceneMgr::instance()->changeScene<game::scene::BattleScene>(data));
        // An ASSERT does not compile in a function that returns a value, and the hooks below must
        // be cleared even when there is no scene.
        EXPECT_TRUE(scene);
        if (scene) {
            scene->receiveBattle(record);
            scene->makeOwnUnits(own);
            EXPECT_TRUE(runUntil([&] { return finished; }, 30));
        }
        // Both hooks hold references to locals of this call, so they must be gone before it
        // returns.
        game::fight::BattleTrace::sink = nullptr;
        game::fight::BattleDriver::onFinished = nullptr;
        dialogs->closeAllDialog();
        return seen;
    }
};

// A hit that lands, a heal, a cast that sends its shots and a revival each close the dialogs the player has
// open; a dodge leaves them.
TEST_F(HitClosesDialogs, LandingHitsHealsCastsAndRevivalsCloseTheOpenDialogs) {
    start();
    ASSERT_TRUE(registerToTown("hits@example.com", "secret77"));
    struct Case {
        const char* what;
        std::vector<Act> acts;
        Mark open, check;
        bool stillOpen;
    };
    // Each case lists its label, its acts, the opening event, the checked event and whether the
    // dialog outlives it. In the revival the act belongs to seat 21, yet both marks watch seat 12,
    // the unit that comes back.
    const std::vector<Case> cases = {
        {"arrow", {{12, 0, {{21, 600}}}}, {"cmd", 12, "AttackCommand"}, {"hit", 21, ""}, false},
        {"hp set", {{12, 0, {{21, 600, 8}}}}, {"cmd", 12, "AttackCommand"}, {"hit", 21, ""}, false},
        {"heal", {{11, 0, {{12, 760}}}}, {"cmd", 11, "TreatCommand"}, {"hit", 12, ""}, false},
        {"skill hit", {{11, 101, {{21, 300}}}}, {"cmd", 11, "SkillCommand"}, {"hit", 21, ""}, false},
        {"area skill",
         {{11, 103, {{21, 300}, {22, 100}}}},
         {"cmd", 11, "SkillCommand"},
         {"hit", 21, ""},
         false},
        // 30002 shoots: the cast's arrows close the dialogs before the skill's hits.
        {"cast",
         {{12, 106, {{21, 300}}}},
         {"cmd", 12, "MageBallCommand"},
         {"cmd", 12, "SkillCommand"},
         false},
        {"revival", {{21, 0, {{12, 730, 4}}}}, {"cmd", 12, "RegeneracyCommand"}, {"revive", 12, ""}, false},
        {"dodge", {{12, 0, {{21, 0, 2}}}}, {"cmd", 12, "AttackCommand"}, {"hit", 21, ""}, true},
    };
    for (const auto& c : cases) {
        const auto open = openAt(c.acts, c.open, c.check);
        // Fatal, because reading an empty optional in the next line would be undefined.
        ASSERT_TRUE(open.has_value()) << c.what << ": the checked event never came";
        EXPECT_EQ(*open, c.stillOpen) << c.what;
    }
}

}  // namespace
