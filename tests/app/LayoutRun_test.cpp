/*
 * Plays run scripts in the game and puts the display tree at each screenshot or dump through the
 * layout check. withDumps writes a copy of the script that dumps to numbered files, the game runs
 * that copy, and the test reads the files back and turns each finding into a failure of its own. A
 * walk's preparing script has to run first, as the walk goes on from the state it saved.
 */
#include <regex>

#include "GameRunFixture.h"
#include "LayoutAllowed.h"
#include "LayoutCheck.h"

namespace gamerun {
namespace {

// A run script and what its run test does first (a script that brings the account to the town, with its
// own options).
struct Walk {
    const char* script;
    const char* args;
    // An empty string, not null, means no preparation: the test reads the first character.
    const char* before;
    const char* beforeArgs;
};

const Walk kWalks[] = {
    {"achievement-battle.txt", "", "to-town.txt", ""},
    {"achievement.txt", "--desktop --allow-gm", "", ""},
    {"after-battle.txt", "", "", ""},
    {"announcement.txt", "", "", ""},
    {"arena-cancel.txt", "", "", ""},
    {"arena-defeat.txt", "", "to-town.txt", ""},
    {"arena-defence.txt", "", "town.txt", ""},
    {"arena-win.txt", "", "", ""},
    {"arena.txt", "", "town.txt", ""},
    {"battle.txt", "", "", ""},
    {"first-recharge.txt", "", "", ""},
    {"formation-auto.txt", "", "", ""},
    {"gems.txt", "", "", ""},
    {"hero-hall.txt", "", "hero-gm.txt", "--desktop --allow-gm"},
    {"herocard.txt", "", "town.txt", ""},
    {"logout.txt", "", "", ""},
    {"map-band.txt", "", "to-town.txt", ""},
    {"map-progress.txt", "", "", ""},
    {"map.txt", "", "", ""},
    {"orbshop.txt", "", "town.txt", ""},
    {"placement.txt", "--desktop", "", ""},
    {"rewards.txt", "", "", ""},
    {"share.txt", "", "", ""},
    {"smithy.txt", "", "smithy-gm.txt", "--desktop --allow-gm"},
    {"sweep.txt", "", "town.txt", ""},
    {"tabs-back.txt", "", "town.txt", ""},
    {"tavern.txt", "", "town.txt", ""},
    {"title.txt", "", "title-gm.txt", "--desktop --allow-gm"},
    {"top-bar.txt", "", "town.txt", ""},
    {"town-marks.txt", "", "town.txt", ""},
    {"town.txt", "", "", ""},
    {"two-accounts.txt", "--no-demo-account", "", ""},
    {"video.txt", "", "", ""},
    {"vip.txt", "", "", ""},
};

class LayoutRun : public GameRun, public ::testing::WithParamInterface<Walk> {
protected:
    // The script with a dump of the display tree after each screenshot, each dump in a file of its own
    // named after the script's line.
    fs::path withDumps(const char* name) {
        std::istringstream in(readFile(kScripts / name));
        std::ostringstream out;
        int n = 0;
        for (std::string l; std::getline(in, l);) {
            ++n;
            static const std::regex shot("^\\s*shot\\s"), dump("^\\s*dump\\s");
            // The script's own dump is replaced, not kept, so its state lands under the layout-
            // name the test looks for.
            if (!std::regex_search(l, dump)) out << l << "\n";
            if (std::regex_search(l, shot) || std::regex_search(l, dump))
                out << "dump layout-" << n << ".txt\n";
        }
        const fs::path p = dir / name;
        std::ofstream(p) << out.str();
        return p;
    }
};

// Each screen a run script shows or dumps passes the layout check.
TEST_P(LayoutRun, EveryShownState) {
    const Walk w = GetParam();
    if (*w.before) {
        // Both runs share the state in "s"; the output goes to "o0", apart from the "o" that is
        // searched for dumps below.
        ASSERT_EQ(game(std::string(w.beforeArgs) + " " + script(w.before), "s", "o0").status, 0);
    }
    const Outcome r = game(std::string(w.args) + " --script " + withDumps(w.script).string(), "s", "o");
    ASSERT_EQ(r.status, 0) << r.err;
    int states = 0;
    for (const auto& e : fs::directory_iterator(dir / "o")) {
        const std::string file = e.path().filename().string();
        if (file.rfind("layout-", 0) != 0) continue;
        ++states;
        // Cuts the 7 characters of "layout-" and the 4 of ".txt": "layout-12.txt" has 13, so "12"
        // remains and map.txt gives the view "map.txt:12".
        const std::string view = std::string(w.script) + ":" + file.substr(7, file.size() - 11);
        layoutcheck::Check check(view, layoutcheck::allowed());
        for (const auto& f : check.run(readFile(e.path()))) ADD_FAILURE() << f;
    }
    // Without this a run that dumped nothing would pass, as the loop would find nothing to check.
    EXPECT_GT(states, 0);
}

// GoogleTest takes only letters, digits and underscores in these names, so dashes are dropped and
// the letter after each is raised: "two-accounts.txt" becomes TwoAccounts.
INSTANTIATE_TEST_SUITE_P(Scripts, LayoutRun, ::testing::ValuesIn(kWalks), [](const auto& info) {
    std::string name = info.param.script;
    name = name.substr(0, name.size() - 4);
    std::string out;
    bool up = true;
    for (char c : name) {
        if (c == '-') {
            up = true;
            continue;
        }
        out += up ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        up = false;
    }
    return out;
});

}  // namespace
}  // namespace gamerun
