#pragma once
#include <map>
#include <memory>
#include <string>

#include "client/game/net/data/s/SBattle.h"

namespace app {

// A saved battle played on the demo assets without a server (game --replay FILE). The file is JSON:
// "record" (the battle-record payload as hex), "lineup" (seat -> hero type, seats 11-19), "monsters"
// (seat -> monster type, 21-29) or "rivals" (seat -> hero type), and optionally "stage" (its monsters
// fill the enemy seats left out, and it is the battle's stage).
class BattleReplay {
public:
    // Reads and checks the file; throws engine::Error with the reason.
    explicit BattleReplay(const std::string& file);
    // Puts the battle on the screen and starts it (the demo assets are loaded).
    void begin(bool trace);
    bool finished() const { return *finished_; }

private:
    std::shared_ptr<game::net::data::s::SBattle> record_;
    std::map<int, int> lineup_, enemies_;
    bool rivals_ = false;
    int stage_ = 0;
    std::shared_ptr<bool> finished_ = std::make_shared<bool>(false);
};

}  // namespace app
