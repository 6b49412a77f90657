#pragma once

#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "LayoutAllowed.h"
#include "LayoutCheck.h"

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

// The stage whose clearing opens a function of the demo's unlock table; -1 for none.
inline int unlockPoint(int function) {
    const auto rows =
        nlohmann::json::parse(readFile(fs::path(GAME_SOURCE_DIR) / "content/demo/tables/dispark.json"));
    for (const auto& r : rows)
        if (r.at("id").get<int>() == function) return r.at("point").get<int>();
    return -1;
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
    // Scenario runs skip the new-player guide unless `guide` is set. Every screen a script of this folder
    // shoots or dumps passes the layout check.
    Outcome game(const std::string& args, const std::string& storage, const std::string& out,
                 bool guide = false) {
        static int n = 0;
        const fs::path so = dir / ("stdout" + std::to_string(++n)), se = dir / ("stderr" + std::to_string(n));
        std::string name;
        const std::string run = withLayoutDumps(args, name);
        const std::string cmd = kGame.string() + " --headless --demo --storage " + (dir / storage).string() +
                                " --out " + (dir / out).string() + (guide ? " " : " --no-guide ") + run +
                                " >" + so.string() + " 2>" + se.string();
        Outcome r;
        const int raw = std::system(cmd.c_str());
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = readFile(so);
        r.err = readFile(se);
        if (!name.empty()) checkLayout(name, dir / out);
        return r;
    }
    std::string script(const char* name) const { return "--script " + (kScripts / name).string(); }

    // The arguments with a script of this folder replaced by a copy that also dumps the display tree to
    // "layout-LINE.txt" after each `shot` and `dump` line.
    std::string withLayoutDumps(const std::string& args, std::string& name) const {
        const std::string from = "--script " + kScripts.string() + "/";
        const auto at = args.find(from);
        if (at == std::string::npos) return args;
        const auto start = at + from.size();
        const auto end = args.find(' ', start);
        name = args.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::istringstream in(readFile(kScripts / name));
        std::ostringstream copy;
        int line = 0;
        for (std::string l; std::getline(in, l);) {
            ++line;
            copy << l << "\n";
            const auto word = l.find_first_not_of(" \t");
            if (word != std::string::npos &&
                (l.compare(word, 5, "shot ") == 0 || l.compare(word, 5, "dump ") == 0))
                copy << "dump layout-" << line << ".txt\n";
        }
        const fs::path copied = dir / ("layout-" + name);
        std::ofstream(copied) << copy.str();
        return args.substr(0, at) + "--script " + copied.string() +
               (end == std::string::npos ? std::string() : args.substr(end));
    }

    void checkLayout(const std::string& name, const fs::path& out) {
        if (!fs::exists(out)) return;
        for (const auto& e : fs::directory_iterator(out)) {
            const std::string file = e.path().filename().string();
            if (file.rfind("layout-", 0) != 0) continue;
            layoutcheck::Check check(name + ":" + file.substr(7, file.size() - 11), layoutcheck::allowed());
            for (const auto& f : check.run(readFile(e.path()))) ADD_FAILURE() << f;
            fs::remove(e.path());
        }
    }

    fs::path dir;
};

}  // namespace gamerun
