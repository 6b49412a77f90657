/*
 * Takes a dead unit off the field by animation or by fading, then hides it, stops its clip and
 * completes the command.
 */
#include "client/game/hero/command/DeadCommand.h"

#include "client/com/view/ViewRuntime.h"
#include "client/game/fight/BattleTrace.h"
#include "client/game/hero/Hero.h"
#include "client/game/hero/command/CommandMgr.h"
#include "engine/anim/Juggler.h"

namespace game::hero::command {

void DeadCommand::execute() {
    auto U = executor();
    if (!U) {
        done();
        return;
    }
    auto self = std::static_pointer_cast<DeadCommand>(shared_from_this());
    auto end = [self] {
        if (auto u = self->executor()) {
            if (com::view::ViewRuntime::hasJuggler()) com::view::ViewRuntime::juggler().removeTweens(u.get());
            u->setVisible(false);
            u->stopAnimation();
            game::fight::BattleTrace::event("dead", u->data->seat);
        }
        self->done();
    };
    // Without a juggler there is nothing to drive the fade, so either team then plays the die
    // animation. Both routes share the same ending, which holds the command alive until it runs.
    if (U->team() == 1 || !com::view::ViewRuntime::hasJuggler()) {
        U->playDieAnimation(end);
        return;
    }
    com::view::ViewRuntime::juggler().tween(U, 0.3, {.properties = {{"alpha", 0.f}}, .onComplete = end});
}

}  // namespace game::hero::command
