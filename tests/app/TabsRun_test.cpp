#include <regex>

#include "GameRunFixture.h"

// Tab dialogs through the real executable, chosen back and forth as a player does.
namespace gamerun {
namespace {

// The names of the marked tabs below the dialog's line in a dump, in tree order.
std::vector<std::string> markedTabs(const std::string& dump, const std::string& dialog) {
    std::vector<std::string> out;
    std::istringstream lines(dump);
    std::string line;
    std::size_t dialogIndent = std::string::npos;
    const std::regex tab(R"(^\s*(tab_\d+) TabButton .* selected\b.*)");
    while (std::getline(lines, line)) {
        const std::size_t indent = line.find_first_not_of(' ');
        if (dialogIndent == std::string::npos) {
            if (line.compare(indent, dialog.size() + 1, dialog + " ") == 0) dialogIndent = indent;
            continue;
        }
        if (indent <= dialogIndent) break;
        std::smatch m;
        if (std::regex_match(line, m, tab)) out.push_back(m[1]);
    }
    return out;
}

TEST_F(GameRun, TabsChosenBackAndForthShowTheLastTabsPanelWithThatTabAloneMarked) {
    ASSERT_EQ(game(script("town.txt"), "s", "o0").status, 0);
    // The demo world past the stage that opens the arena.
    editPlayer(dir / "s/demo-world.json", [](nlohmann::json& p) { p["tollgateid"] = 13; });

    const Outcome r = game(script("tabs-back.txt"), "s", "o1");
    ASSERT_EQ(r.status, 0) << r.err;
    struct Case {
        const char* dump;
        const char* dialog;
        std::vector<std::string> marked;
    };
    for (const Case& c :
         {Case{"rank-open.txt", "RankDlg", {"tab_1"}}, Case{"rank-tabs.txt", "RankDlg", {"tab_2"}},
          Case{"arena-open.txt", "ArenaDialog", {"tab_1"}},
          Case{"arena-tabs.txt", "ArenaDialog", {"tab_3"}}}) {
        const std::string dump = readFile(dir / "o1" / c.dump);
        ASSERT_FALSE(dump.empty()) << c.dump;
        EXPECT_EQ(markedTabs(dump, c.dialog), c.marked) << c.dump;
    }
}

}  // namespace
}  // namespace gamerun
