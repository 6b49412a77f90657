/*
 * Runs the game, has it dump its display tree as text, and checks from the dumped numbers where
 * things stand on the screen. The first test searches the raw text with boxOf and originY; the
 * second works on the node list from nodesOf, walking subtrees by their indent. Positions in a
 * dump count from the parent, so places from different levels are added up before they are
 * compared. The second test also edits the saved world between two runs, so its first run has to
 * come before the edit.
 */
#include <regex>
#include <string>

#include "DumpNodes.h"
#include "GameRunFixture.h"

namespace gamerun {
namespace {

// boxOf fills this by position in a braced list, so the order of the fields must stay as it is.
struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    // Tells a missing object from one that really has zero bounds; the tests assert it before they
    // use the numbers.
    bool found = false;
    std::size_t line = 0, indent = 0;  // where its dump line starts, and the line's indent
};

// The bounds that the first dump line of `name` (the line's first word) from `from` on gives.
Box boxOf(const std::string& dump, const std::string& name, std::size_t from = 0) {
    // The blank after the name makes it match as a whole word, and the lazy gap takes the first x=
    // on the line.
    const std::regex line("(^|\n)( *)" + name +
                          " [^\n]*?x=(-?[0-9.]+) y=(-?[0-9.]+) w=(-?[0-9.]+) h=(-?[0-9.]+)");
    std::smatch m;
    const std::string rest = dump.substr(from);
    if (!std::regex_search(rest, m, line)) return {};
    // The match position counts from the cut text, so `from` is added to make it an offset into
    // the whole dump, which originY and later searches rely on.
    return {std::stod(m[3]),
            std::stod(m[4]),
            std::stod(m[5]),
            std::stod(m[6]),
            true,
            from + static_cast<std::size_t>(m.position(2)),
            static_cast<std::size_t>(m[2].length())};
}

// Where a dialog puts its own origin on the screen: its bounds reach up to the highest of its children.
double originY(const std::string& dump, const Box& dlg) {
    // Starting from 0 means that children below the origin change nothing. With the dialog at y 20
    // and its highest child at y -30 the origin is 20 - (-30) = 50.
    double top = 0;
    // A dialog on the dump's last line has no newline after it; npos + 1 wraps to 0 and the loop
    // does not start. The step at the end sets 0 for the same purpose.
    for (std::size_t p = dump.find('\n', dlg.line) + 1; p > 0 && p < dump.size();) {
        const std::size_t end = dump.find('\n', p);
        const std::string l = dump.substr(p, end == std::string::npos ? std::string::npos : end - p);
        const std::size_t indent = l.find_first_not_of(' ');
        // The first line that is not deeper than the dialog ends its subtree.
        if (indent <= dlg.indent) break;
        std::smatch m;
        // One level is two spaces, so this takes direct children only; deeper ones count from
        // their own parents.
        if (indent == dlg.indent + 2 && std::regex_search(l, m, std::regex(" y=(-?[0-9.]+)")))
            top = std::min(top, std::stod(m[1]));
        p = end == std::string::npos ? 0 : end + 1;
    }
    return dlg.y - top;
}

TEST_F(GameRun, CentredDialogsStayOnTheScreenTheRankingsTitleBelowTheBarAndAvatarsSixToARow) {
    const Outcome r = game("--desktop " + script("placement.txt"), "p", "o");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o/fail.txt").substr(0, 400);
    const std::string rankings = readFile(dir / "o/rankings.txt");
    const Box dlg = boxOf(rankings, "RankDlg");
    ASSERT_TRUE(dlg.found) << rankings.substr(0, 400);
    // Searched from the dialog's line on, so an object of that name earlier in the dump is not
    // taken.
    const Box title = boxOf(rankings, "ui_paihangbang_taitou_wenzi", dlg.line);
    const Box bar = boxOf(rankings, "moneyBar");
    ASSERT_TRUE(title.found);
    ASSERT_TRUE(bar.found);
    // The title's y counts from the dialog's origin, not from the top of its bounds, which a child
    // above the origin would move.
    EXPECT_GE(originY(rankings, dlg) + title.y, bar.y + bar.h) << "the title plate under the currency bar";

    const Box console = boxOf(readFile(dir / "o/console.txt"), "GmView");
    ASSERT_TRUE(console.found);
    EXPECT_GE(console.y, 0);
    EXPECT_LE(console.y + console.h, 640);

    // The hero skill popup, alone, once its opening tween has ended.
    const Outcome skill =
        game("--view HeroSkillDialog --frames 48 --dump " + (dir / "skill.txt").string(), "p", "o");
    ASSERT_EQ(skill.status, 0) << skill.err;
    const Box popup = boxOf(readFile(dir / "skill.txt"), "HeroSkillDialog");
    ASSERT_TRUE(popup.found);
    EXPECT_GE(popup.y, 0);
    EXPECT_LE(popup.y + popup.h, 640);

    // The avatar picker: cells of 84, six to a row.
    const Outcome photo =
        game("--view GamePhotoDlg --frames 48 --dump " + (dir / "photo.txt").string(), "p", "o");
    ASSERT_EQ(photo.status, 0) << photo.err;
    const std::string cells = readFile(dir / "photo.txt");
    int firstRow = 0, cellCount = 0;
    // The groups are y, w and h; x is matched but not captured. They are compared as text, so the
    // dump must print exactly "84" and "0".
    const std::regex cell("NewGamePhotoRender x=[0-9.]+ y=([0-9.]+) w=([0-9.]+) h=([0-9.]+)");
    for (auto it = std::sregex_iterator(cells.begin(), cells.end(), cell); it != std::sregex_iterator();
         ++it) {
        ++cellCount;
        EXPECT_EQ((*it)[2], "84");
        EXPECT_EQ((*it)[3], "84");
        if ((*it)[1] == "0") ++firstRow;
    }
    // With six cells or fewer the count of the first row would say nothing about where the rows
    // break.
    ASSERT_GT(cellCount, 6) << "the demo has more than a row of avatars";
    EXPECT_EQ(firstRow, 6);
}

TEST_F(GameRun, TheTownOpensWithItsNamesNewMarksAndChatButtonClearOfEachOther) {
    ASSERT_EQ(game(script("town.txt"), "s", "o0").status, 0);
    editPlayer(dir / "s/demo-world.json", [](nlohmann::json& p) {
        // Stage 16 is the first one not cleared, so the functions that open up to stage 15 have
        // been met.
        p["tollgateid"] = 16;
        allFunctionsSeen(p);
        for (auto& f : p["duz"]) f[1] = 1;  // announced, not used yet: every met function keeps its mark
    });
    const Outcome r = game(script("town-marks.txt"), "s", "o1");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o1/fail.txt").substr(0, 400);
    const auto nodes = nodesOf(readFile(dir / "o1/town-marks.txt"));

    int marked = 0;
    for (int i = 0; i < 10; ++i) {
        const std::string label = "house_label_" + std::to_string(i);
        const std::size_t at = childOf(nodes, label), mark = childOf(nodes, "hoseDisparkIcon", at);
        ASSERT_NE(at, std::string::npos) << label;
        if (mark == std::string::npos) continue;
        ++marked;
        // A parent comes before its children in the list, so the deeper nodes that follow the
        // label are its subtree.
        for (std::size_t t = at + 1; t < nodes.size() && nodes[t].indent > nodes[at].indent; ++t) {
            if (!nodes[t].inked) continue;
            const Node& f = nodes[t];
            const Node& m = nodes[mark];
            // Compares the mark with the ink of the name, not with its whole field, so a mark over
            // the field's blank margin passes.
            EXPECT_FALSE(overlaps(m.x, m.y, m.w, m.h, f.x + f.ix, f.y + f.iy, f.iw, f.ih))
                << "the new mark covers the name on " << label;
        }
    }
    // Buildings without a mark are skipped above, so this keeps the loop from passing with hardly
    // anything compared.
    EXPECT_GE(marked, 5) << "functions met by stage 15 mark their buildings";

    // Each name stands centred across its own building, in the order of the names in the language pack.
    const char* buildings[] = {"effcet_shop_house",    "effcet_society_house", "effcet_magicball_house",
                               "effcet_tavern_house",  "effcet_lion_house",    "effcet_hecheng",
                               "effcet_pvp_house",     "effcet_hero_house",    "effcet_transcript_house",
                               "effcet_mainline_house"};
    // The index ties label to building: house_label_4 has to stand at effcet_lion_house, so a
    // change in the order of either needs the same change in the other.
    for (int i = 0; i < 10; ++i) {
        const std::size_t at = childOf(nodes, "house_label_" + std::to_string(i)),
                          house = childOf(nodes, buildings[i]);
        ASSERT_NE(at, std::string::npos) << i;
        ASSERT_NE(house, std::string::npos) << buildings[i];
        // The plate is read from the node right after the label, which must exist.
        ASSERT_LT(at + 1, nodes.size());
        // The sign's plate, its first child: a new mark widens the label beyond it.
        const Node plate{0,
                         "",
                         nodes[at].x + nodes[at + 1].x,
                         nodes[at].y + nodes[at + 1].y,
                         nodes[at + 1].w,
                         nodes[at + 1].h};
        const Node &l = plate, &b = nodes[house];
        EXPECT_NEAR(l.x + l.w / 2, b.x + b.w / 2, 1) << "house_label_" << i << " beside " << buildings[i];
        // The building's box is stretched upwards by the plate's height, so a sign standing right
        // on the roof still counts. For a building at y 100 and 80 high with a plate of 20, the
        // box runs from 80 to 180.
        EXPECT_TRUE(overlaps(l.x, l.y, l.w, l.h, b.x, b.y - l.h, b.w, b.h + l.h))
            << "house_label_" << i << " away from " << buildings[i];
    }

    const std::size_t town = childOf(nodes, "HouseContainer"), chat = childOf(nodes, "ZRChatMiniComponent");
    ASSERT_NE(town, std::string::npos);
    ASSERT_NE(chat, std::string::npos);
    const Node& c = nodes[chat];
    for (std::size_t i = town + 1; i < nodes.size() && nodes[i].indent > nodes[town].indent; ++i) {
        const Node& b = nodes[i];
        // Only the buildings themselves are compared; what lies deeper inside them is passed over.
        if (b.indent != nodes[town].indent + 2 || !b.name.starts_with("effcet_")) continue;
        EXPECT_FALSE(overlaps(c.x, c.y, c.w, c.h, nodes[town].x + b.x, b.y, b.w, b.h))
            << "the chat button stands on " << b.name;
    }
}

}  // namespace
}  // namespace gamerun
