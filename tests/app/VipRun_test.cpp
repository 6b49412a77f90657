#include <algorithm>
#include <regex>

#include "GameRunFixture.h"

namespace gamerun {
namespace {

// The title of the benefits page that the VIP pager shows in its window, read from a display dump: the
// page whose place in the list's content is the content's own scroll offset.
std::string pageInView(const std::string& dump) {
    std::istringstream in(dump);
    const std::regex x(R"( x=(-?[0-9.]+))"), title(R"(txt_vip TextField .*text="([^"]*)\")");
    std::string line;
    bool inList = false;
    double scroll = 0, page = 0;
    std::smatch m;
    while (std::getline(in, line)) {
        if (line.find("list_vip List") != std::string::npos) {
            inList = true;
            std::getline(in, line);
            if (std::regex_search(line, m, x)) scroll = std::stod(m[1]);
        } else if (inList && line.find("VipRender") != std::string::npos && std::regex_search(line, m, x)) {
            page = std::stod(m[1]);
        } else if (inList && std::regex_search(line, m, title) && page + scroll == 0) {
            return m[1];
        }
    }
    return {};
}

// A new player reaches VIP 1 by a recharge made from the town, opens the VIP dialog afresh from the
// town's badge and sees the benefits of level 1; the daily VIP gift and the settings close on a tap
// outside them.
TEST_F(GameRun, AFreshVipDialogPagesToThePlayersLevelAndTheGiftAndSettingsCloseOnATapOutside) {
    const Outcome r = game(script("vip.txt"), "f", "o");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o/fail.txt").substr(0, 400);
    EXPECT_EQ(savedPlayer(dir / "f/demo-world.json").at("vip"), 1);
    EXPECT_EQ(pageInView(readFile(dir / "o/vip-benefits.txt")), "Vip1 privileges");

    // Each line of a page reads as one sentence: its texts follow each other a word's gap apart.
    const auto nodes = layoutcheck::parse(readFile(dir / "o/vip-benefits.txt"));
    int pairs = 0;
    for (const auto& line : {std::vector<std::string>{"txt_vipLevel1", "txt_des17", "txt_des2", "txt_best"},
                             std::vector<std::string>{"txt_des5", "txt_speed", "txt_des6"}}) {
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i].name != line[0]) continue;
            const layoutcheck::Node* prev = &nodes[i];
            for (std::size_t k = 1; k < line.size(); ++k) {
                const auto next = std::find_if(nodes.begin(), nodes.end(), [&](const layoutcheck::Node& n) {
                    return n.name == line[k] && n.parent == prev->parent;
                });
                ASSERT_NE(next, nodes.end()) << line[k];
                if (!prev->ink || !next->ink) break;  // a page not drawn yet
                const double gap = next->ink->x - prev->ink->right();
                EXPECT_GE(gap, 0) << prev->text << " | " << next->text;
                EXPECT_LE(gap, 14) << prev->text << " | " << next->text;
                ++pairs;
                prev = &*next;
            }
        }
    }
    EXPECT_GT(pairs, 0);
}

// The store's own sheet stands between the tap on a product and the charge: Cancel buys nothing.
TEST_F(GameRun, ADiamondProductIsChargedOnlyAfterTheStoreSheetIsConfirmed) {
    const Outcome r = game(script("store-sheet.txt"), "f", "o");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o/fail.txt").substr(0, 400);
    EXPECT_NE(r.err.find("cancelled"), std::string::npos);
    const auto player = savedPlayer(dir / "f/demo-world.json");
    EXPECT_EQ(player.at("recharged"), 60) << "one purchase, the confirmed one";
}

}  // namespace
}  // namespace gamerun
