/*
 * Keeps all players in a map by account name and moves them to and from one JSON file. The
 * constructor loads the file, callers then change players through the pointers handed out, and
 * nothing reaches the disk until save() is called. The clock shift in the file belongs to
 * Services, so loading a world also changes that shared setting.
 */
#include "devserver/World.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "devserver/Services.h"
#include "engine/codec/Json.h"
#include "engine/core/Error.h"

namespace devserver {

World::World(std::string stateFile) : stateFile_(std::move(stateFile)) {
    if (stateFile_.empty() || !std::filesystem::exists(stateFile_)) return;
    std::ifstream in(stateFile_, std::ios::binary);
    if (!in) throw engine::Error("devserver state '" + stateFile_ + "': cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    auto j = engine::Json::parse(text.str(), stateFile_);
    try {
        // A file without this key keeps the default start value.
        nextUid_ = j.value("nextUid", nextUid_);
        // The test clock goes on from where the world was left, not from the system clock.
        if (j.contains("clockShift")) Services::setClockShift(j.at("clockShift").get<long long>());
        for (const auto& p : j.at("players")) {
            Player player = p.get<Player>();
            if (player.account.empty()) continue;
            // Keeps new ids above every loaded one, even if the stored counter lags: a player with
            // uid 10050 raises it to at least 10051.
            nextUid_ = std::max(nextUid_, player.uid + 1);
            players_[player.account] = std::move(player);
        }
    } catch (const nlohmann::json::exception& e) {
        throw engine::Error("devserver state '" + stateFile_ + "': " + e.what());
    }
}

// The pointer leads into the map, whose entries stay in place when others are added, so it holds
// until that account is removed.
Player* World::find(const std::string& account) {
    auto it = players_.find(account);
    return it == players_.end() ? nullptr : &it->second;
}

// Walks all players, as the map is ordered by account and not by uid.
Player* World::byId(int uid) {
    for (auto& [name, p] : players_)
        if (p.uid == uid) return &p;
    return nullptr;
}

Player* World::create(const std::string& account, const std::string& password) {
    if (players_.count(account)) return nullptr;
    Player& p = players_[account];
    p.uid = nextUid_++;
    p.account = account;
    p.setPassword(password);
    return &p;
}

std::vector<std::string> World::repair(const Tables& tables) {
    std::vector<std::string> notes;
    for (auto& [name, p] : players_) p.repair(tables, notes);
    return notes;
}

void World::save() const {
    if (stateFile_.empty()) return;
    nlohmann::json j;
    j["nextUid"] = nextUid_;
    j["clockShift"] = Services::clockShift();
    j["players"] = nlohmann::json::array();
    for (const auto& [name, p] : players_) j["players"].push_back(p);
    std::string tmp = stateFile_ + ".tmp";
    {
        // The inner block closes the stream, and so flushes it, before the rename. Until then the
        // former state file is untouched, so an error thrown here leaves it intact.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) throw engine::Error("devserver state '" + tmp + "': cannot be written");
        out << j.dump(1);
        if (!out) throw engine::Error("devserver state '" + tmp + "': write failed");
    }
    std::error_code ec;
    std::filesystem::rename(tmp, stateFile_, ec);
    if (ec) throw engine::Error("devserver state '" + stateFile_ + "': " + ec.message());
}

}  // namespace devserver
