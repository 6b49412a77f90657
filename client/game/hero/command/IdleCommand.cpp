/*
 * Starts the unit's idle animation and leaves the command open, without calling done().
 */
#include "client/game/hero/command/IdleCommand.h"

#include "client/game/hero/Hero.h"
#include "client/game/hero/command/CommandMgr.h"

namespace game::hero::command {

void IdleCommand::execute() {
    if (auto h = executor()) h->playIdleAnimation();
}

}  // namespace game::hero::command
