#pragma once
#include <any>
#include <cstdint>
#include <string>

#include "client/game/data/TaskData.h"

namespace game::view::task {

// What the task dialog's go-to button does for a task: the threshold checks and the jump table from
// operation type to a stage battle, a screen (by its registered name), a purchase, the chat or the
// share page.
class TaskJump {
public:
    enum class Kind {
        None,      // nothing to do
        Claim,     // the task is complete: claim it
        Tip,       // refused: `text` is the formatted tip
        Stage,     // the stage battle `stage`
        BuyTired,  // too little stamina: the stamina purchase
        Open,      // the screen `screen` with `parameter`, over the task dialog
        Arena,     // arena registration: resume the town, open `screen`, close the task dialog
        TownMap,   // close every dialog, back to the town, open `screen` on it
        Chat,      // the full chat
        Share,     // the share page and the share request
        Debug,     // no action; `text` is the debug line
    };
    struct Action {
        Kind kind = Kind::None;
        std::string text;
        std::string screen;
        std::any parameter;
        std::int32_t stage = 0;
    };
    // What the decision reads of the player.
    struct Facts {
        std::int32_t heroMaxLv = 0;
        std::int32_t tollgateID = 1;
        std::int32_t tired = 0;
        std::string arenaname;
        // Facts of the running client.
        static Facts current();
    };

    static Action decide(const game::data::TaskData& task, const Facts& facts);
    // The first "*" of the language text `key` replaced by `value`.
    static std::string formatTip(const std::string& key, std::int32_t value);

private:
    static Action stageRoad(const game::data::TaskData& task, const Facts& facts);
};

}  // namespace game::view::task
