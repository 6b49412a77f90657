#include "DumpNodes.h"
#include "GameRunFixture.h"

// A result dialog that offers only its return button shows it in the middle of the panel.
namespace gamerun {

namespace {

// How far the centre of the dialog's return button stands from the centre of the dialog's panel (two
// mirrored halves of one frame, the left one at the dialog's origin).
double offCentre(const std::string& dump, const std::string& dialog) {
    const auto nodes = nodesOf(dump);
    const std::size_t dlg = childOf(nodes, dialog);
    if (dlg == std::string::npos) return 1e9;
    const std::size_t half = childOf(nodes, "ui_gongyong_xinxidikuang1", dlg);
    const std::size_t btn = childOf(nodes, "return_Scale9Button", dlg);
    if (half == std::string::npos || btn == std::string::npos) return 1e9;
    const Node& b = nodes[btn];
    return (b.x + b.w / 2) - nodes[half].w;
}

}  // namespace

// A player in the town who has reached the arena; `strong` makes the heroes win every fight.
class LoneReturn : public GameRun {
protected:
    void arenaPlayer(bool strong) {
        ASSERT_EQ(game(script("to-town.txt"), "s", "o0").status, 0);
        const auto rows =
            nlohmann::json::parse(readFile(fs::path(GAME_SOURCE_DIR) / "content/demo/tables/dispark.json"));
        int arena = -1;
        for (const auto& f : rows)
            if (f.at("id").get<int>() == 7) arena = f.at("point").get<int>();
        ASSERT_GT(arena, 0);
        editPlayer(dir / "s/demo-world.json", [arena, strong](nlohmann::json& p) {
            p["tollgateid"] = arena + 1;
            if (!strong) return;
            allFunctionsSeen(p);
            for (auto& h : p["heroes"]) h["hp"] = h["attack"] = h["defend"] = 1000000;
        });
    }
};

TEST_F(LoneReturn, AnArenaWinShowsItsOnlyButtonInTheMiddleOfThePanel) {
    arenaPlayer(true);
    const Outcome r = game(script("lone-return-win.txt"), "s", "o1");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o1/fail.txt").substr(0, 400);
    EXPECT_NEAR(offCentre(readFile(dir / "o1/win.txt"), "WinView"), 0, 2);
}

TEST_F(LoneReturn, AnArenaDefeatShowsItsOnlyButtonInTheMiddleOfThePanel) {
    arenaPlayer(false);
    const Outcome r = game(script("lone-return-lost.txt"), "s", "o1");
    ASSERT_EQ(r.status, 0) << r.err << readFile(dir / "o1/fail.txt").substr(0, 400);
    EXPECT_NEAR(offCentre(readFile(dir / "o1/lost.txt"), "LostView"), 0, 2);
}

}  // namespace gamerun
