#include "GameRunFixture.h"

namespace {
using namespace gamerun;

// The demo assets with the guide tables replaced: one guide row that opens the bag with `tags`.
fs::path assetsWithGuide(const fs::path& dir, const nlohmann::json& row, const nlohmann::json& tags) {
    const fs::path built = kGame.parent_path() / ".." / "assets", assets = dir / "assets",
                   tables = dir / "tables";
    fs::create_directories(assets / "data");
    for (const auto& entry : fs::directory_iterator(built))
        if (entry.path().filename() != "data")
            fs::create_directory_symlink(entry.path(), assets / entry.path().filename());
    fs::copy(fs::path(GAME_SOURCE_DIR) / "content/demo/tables", tables);
    std::ofstream(tables / "newGuide.json") << nlohmann::json::array({row}).dump();
    auto steps = nlohmann::json::parse(readFile(tables / "newGuideStep.json"));
    for (const auto& t : tags) steps.push_back(t);
    std::ofstream(tables / "newGuideStep.json") << steps.dump();
    const std::string cmd = (kGame.parent_path() / "bundle").string() + " build " + tables.string() + " " +
                            (assets / "data/data_google_en_2_0_9.dat").string() + " >/dev/null";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    return assets;
}

nlohmann::json tag(const std::string& name, const std::string& guide) {
    return {{"tag", name},     {"guide", guide}, {"excute", ""}, {"dialog", ""},
            {"animation", ""}, {"arrow", ""},    {"sendStep", 0}};
}

}  // namespace

// The guide's bag row: a tap in the highlighted row moves the guide on (the rectangle it points at is
// gone by then), to the confirmation's OK button, which opens the row.
TEST_F(GameRun, ATapInTheGuidedBagRowMovesTheGuideOnToTheRowConfirmation) {
    ASSERT_EQ(game(script("town.txt"), "w", "o1").status, 0);
    const fs::path world = dir / "w/demo-world.json";
    // 14 open cells: the third row is locked. A skipped guide left progress 3: the guide resumes at step 2.
    editPlayer(world, [](nlohmann::json& p) {
        EXPECT_EQ(p["progress"], 3);
        p["bagequ"] = 14;
    });
    const nlohmann::json row = {{"client_step", 2},
                                {"server_step", 5},
                                {"scene", "CityFace"},
                                {"view", "PackDlg"},
                                {"viewParam", "bag_row,bag_ok"},
                                {"viewData", ""}};
    const fs::path assets =
        assetsWithGuide(dir, row, {tag("bag_row", "背包行,3"), tag("bag_ok", "确认按钮")});
    const Outcome r = game(script("bag-guide.txt") + " --assets " + assets.string(), "w", "o2", true);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(savedPlayer(world)["bagequ"], 21);
}
