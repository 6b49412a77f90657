/*
 * Ends a command at most once, however many callbacks report its end.
 */
#include "client/game/hero/command/Command.h"

#include "client/com/dialog/DialogMgr.h"

namespace game::hero::command {

void Command::done() {
    if (done_) return;
    done_ = true;
    // Keeps the command alive while listeners drop their references.
    auto keep = shared_from_this();
    onComplete.dispatch(*this);
}

void Command::closeAllDialogs() {
    com::dialog::DialogMgr::instance()->closeAllDialog();
}

}  // namespace game::hero::command
