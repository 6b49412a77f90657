#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "devserver/Player.h"

namespace devserver {

class Tables;

// Every account and its state, in memory; optionally kept in a JSON file.
class World {
public:
    // Loads `stateFile` when it exists (an empty name keeps everything in memory only). The file keeps
    // the server's clock shift (`Services::clockShift`), which loading sets again.
    explicit World(std::string stateFile = {});

    Player* find(const std::string& account);
    Player* byId(int uid);
    // A new account without a role; nullptr when the name is taken.
    Player* create(const std::string& account, const std::string& password);
    std::map<std::string, Player>& players() { return players_; }

    // Repairs every player against the tables (see Player::repair); returns one line per change.
    std::vector<std::string> repair(const Tables& tables);

    // Writes the state file (atomically, through a temporary file); does nothing without one.
    void save() const;
    const std::string& stateFile() const { return stateFile_; }

private:
    std::string stateFile_;
    std::map<std::string, Player> players_;
    int nextUid_ = 10001;
};

}  // namespace devserver
