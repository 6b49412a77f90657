#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "client/game/net/data/vo/BattleVo.h"
#include "engine/core/Ptr.h"

namespace game::manager {

// The action list of the battle being played: the record's actions and, last, the end marker (a null
// entry). The HUD reads the round of the next action from it.
class CommandSet {
public:
    using Action = engine::Ptr<game::net::data::vo::BattleVo>;

    static std::shared_ptr<CommandSet> instance();

    // Takes the list (which already ends with the end marker), keeps a copy, rewinds.
    void init(std::vector<Action> battleCommands);
    // The action at the read position, advancing; null (without advancing) past the end, and null for
    // the end marker.
    Action pop();
    // The action at the read position, not advancing; null at the end marker or past the end.
    Action getCommand() const;
    // The kept copy becomes the list again, rewound.
    void replay();
    static int getEndCount() { return 30; }
    // The round of the next action, -1 when only the end marker is left.
    int getIndexCount() const;

    std::size_t size() const { return list_.size(); }
    std::size_t position() const { return position_; }

private:
    std::vector<Action> list_;
    std::vector<Action> copy_;
    std::size_t position_ = 0;
};

}  // namespace game::manager
