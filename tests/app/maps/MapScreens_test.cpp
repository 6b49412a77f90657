#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kGame = fs::path(GAME_BINARY_DIR) / "bin/game";

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

Uint32 pixelAt(SDL_Surface* rgba, int x, int y) {
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return (Uint32(p[0]) << 16) | (Uint32(p[1]) << 8) | p[2];
}

// A chapter map opened alone: the class name, a stage id of it, and the title bar's centre on the page.
struct Shot {
    int chapter;
    int firstStage;
    int titleX, titleY;
    int buttons;  // plain or dungeon stage buttons
};

class MapScreens : public ::testing::TestWithParam<Shot> {};

TEST_P(MapScreens, OpensAloneAndDrawsItsMap) {
    const Shot& s = GetParam();
    const fs::path dir = fs::temp_directory_path() /
                         ("mapscreens_" + std::to_string(::getpid()) + "_" + std::to_string(s.chapter));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string name = "game.view.viewBase::Map_world_" + std::to_string(s.chapter) + "Base";
    const std::string cmd = kGame.string() + " --headless --demo --storage " + (dir / "s").string() +
                            " --out " + (dir / "o").string() + " --view " + name +
                            " --frames 3 --screenshot " + (dir / "shot.png").string() + " --dump " +
                            (dir / "tree.txt").string() + " >" + (dir / "stdout").string() + " 2>" +
                            (dir / "stderr").string();
    const int raw = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << readFile(dir / "stderr");
    EXPECT_EQ(readFile(dir / "stderr").find("no texture"), std::string::npos) << readFile(dir / "stderr");

    const std::string tree = readFile(dir / "tree.txt");
    EXPECT_NE(tree.find("Map_world_" + std::to_string(s.chapter) + "Base"), std::string::npos);
    EXPECT_NE(tree.find("texture=ui_ditudi"), std::string::npos);
    EXPECT_NE(tree.find("point_" + std::to_string(s.firstStage) + " "), std::string::npos) << tree;
    // Every stage button is built from its kind's picture at its kind's size: the dungeon button in a
    // dungeon chapter, the plain point on the main line.
    const bool dungeon = s.chapter > 100;
    const std::string button =
        dungeon ? "w=150 h=120 texture=ui_fuben_eyun" : "w=41 h=41 texture=ui_ditu_guankajiedian";
    std::istringstream lines(tree);
    int buttons = 0;
    for (std::string line; std::getline(lines, line);) {
        const auto at = line.find_first_not_of(' ');
        if (at == std::string::npos || line.compare(at, 6, "point_") != 0 ||
            line.find(" Button ") == std::string::npos)
            continue;
        ++buttons;
        EXPECT_NE(line.find(button), std::string::npos) << line;
    }
    EXPECT_EQ(buttons, s.buttons) << tree;

    SDL_Surface* png = IMG_Load((dir / "shot.png").string().c_str());
    ASSERT_NE(png, nullptr);
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(png);
    // The map is a picture, not a plain fill: many colours over the ground.
    std::set<Uint32> colours;
    for (int y = 10; y < 490; y += 9)
        for (int x = 10; x < 790; x += 9) colours.insert(pixelAt(shot, x, y));
    EXPECT_GT(colours.size(), 200u);
    // The empty title bar shows its light parchment.
    const Uint32 bar = pixelAt(shot, s.titleX, s.titleY);
    EXPECT_GT(static_cast<int>(bar >> 16), 0xb0) << std::hex << bar;
    SDL_FreeSurface(shot);
    fs::remove_all(dir);
}

// One chapter of each group of layouts and the dungeon chapters (their bg drawn 5 higher).
INSTANTIATE_TEST_SUITE_P(
    Chapters, MapScreens,
    ::testing::Values(Shot{1, 1, 36 + 200, 32 + 50, 10}, Shot{8, 106, 278 + 200, 422 + 50, 10},
                      Shot{21, 288, 188 + 200, 17 + 50, 4}, Shot{101, 1001, 36 + 200, 32 + 50 - 5, 3},
                      Shot{102, 1004, 36 + 200, 32 + 50 - 5, 3}, Shot{103, 1007, 378 + 200, 17 + 50 - 5, 3},
                      Shot{104, 1010, 188 + 200, 17 + 50 - 5, 4}),
    [](const auto& info) { return "Chapter" + std::to_string(info.param.chapter); });

}  // namespace
