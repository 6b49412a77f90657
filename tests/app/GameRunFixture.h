#pragma once

#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

// The real executable, headless, against its embedded stand-in server: the fixture of every
// run-through test of this folder.
namespace gamerun {

namespace fs = std::filesystem;

const fs::path kGame = fs::path(GAME_BINARY_DIR) / "bin/game";
const fs::path kScripts = fs::path(GAME_SOURCE_DIR) / "tests/app/scripts";

inline std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The saved demo world's only player.
inline nlohmann::json savedPlayer(const fs::path& world) {
    return nlohmann::json::parse(readFile(world)).at("players").at(0);
}

// Changes the saved demo world's only player in place (between two runs of the game).
inline void editPlayer(const fs::path& world, const std::function<void(nlohmann::json&)>& edit) {
    auto doc = nlohmann::json::parse(readFile(world));
    edit(doc.at("players").at(0));
    std::ofstream(world) << doc.dump();
}

// Marks every function of the demo's unlock table as seen, so that no unlock popup stands in the way.
inline void allFunctionsSeen(nlohmann::json& player) {
    const auto rows =
        nlohmann::json::parse(readFile(fs::path(GAME_SOURCE_DIR) / "content/demo/tables/dispark.json"));
    player["duz"] = nlohmann::json::array();
    for (const auto& f : rows) player["duz"].push_back({f.at("id"), 2});
}

// A copy of the built asset tree in `folder`, made of links, without the file `left` (the packaged
// update list, say); returns the option that runs the game on it.
inline std::string assetsWithout(const fs::path& folder, const std::string& left) {
    if (fs::create_directories(folder))
        for (const auto& e : fs::directory_iterator(fs::path(GAME_BINARY_DIR) / "assets"))
            if (e.path().filename() != left) fs::create_symlink(e.path(), folder / e.path().filename());
    return "--assets " + folder.string() + " ";
}

struct Outcome {
    int status = -1;
    std::string out, err;
};

class GameRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("gamerun_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the game headless with the demo server on `storage`; stdout and stderr go to files.
    // Scenario runs skip the new-player guide unless `guide` is set.
    Outcome game(const std::string& args, const std::string& storage, const std::string& out,
                 bool guide = false) {
        static int n = 0;
        const fs::path so = dir / ("stdout" + std::to_string(++n)), se = dir / ("stderr" + std::to_string(n));
        const std::string cmd = kGame.string() + " --headless --demo --storage " + (dir / storage).string() +
                                " --out " + (dir / out).string() + (guide ? " " : " --no-guide ") + args +
                                " >" + so.string() + " 2>" + se.string();
        Outcome r;
        const int raw = std::system(cmd.c_str());
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = readFile(so);
        r.err = readFile(se);
        return r;
    }
    std::string script(const char* name) const { return "--script " + (kScripts / name).string(); }

    fs::path dir;
};

}  // namespace gamerun
