#include "client/game/hero/command/Command.h"

namespace game::hero::command {

void Command::done() {
    if (done_) return;
    done_ = true;
    auto keep = shared_from_this();
    onComplete.dispatch(*this);
}

}  // namespace game::hero::command
