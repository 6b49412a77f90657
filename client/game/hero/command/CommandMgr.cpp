/*
 * Runs a unit's commands one after another. While idle the manager sits on the juggler and polls
 * for new work; while a command runs it leaves the clock, and that command's onComplete starts the
 * next. Adding a command therefore does not start it: the next frame does, or the end of the
 * current one.
 */
#include "client/game/hero/command/CommandMgr.h"

#include "client/com/view/ViewRuntime.h"
#include "client/game/fight/BattleTrace.h"
#include "client/game/hero/Hero.h"
#include "engine/anim/Juggler.h"

namespace game::hero::command {

CommandMgr::CommandMgr(std::shared_ptr<Command> idle) : idle_(std::move(idle)) {}

void CommandMgr::start() {
    run();
}

void CommandMgr::attach(bool on) {
    if (on == onClock_ || !com::view::ViewRuntime::hasJuggler()) return;
    onClock_ = on;
    auto& j = com::view::ViewRuntime::juggler();
    if (on)
        j.add(shared_from_this());
    else
        j.remove(this);
}

void CommandMgr::run() {
    if (disposed_) return;
    if (list_.empty()) {
        current_.reset();
        attach(true);
        if (idle_) idle_->execute();
        return;
    }
    auto next = list_.front();
    list_.pop_front();
    current_ = next;
    attach(false);
    std::weak_ptr<CommandMgr> weak = shared_from_this();
    // Hooked up before execute(), since a command may finish inside it. The weak pointer lets the
    // manager die while a command is pending.
    next->onComplete.addOnce([weak](Command&) {
        if (auto self = weak.lock()) self->run();
    });
    if (auto h = next->executor(); h && game::fight::BattleTrace::on())
        game::fight::BattleTrace::event("cmd", h->data->seat, {{"name", next->name()}});
    // Kept last because a command that finishes at once re-enters run().
    next->execute();
}

void CommandMgr::addCommand(std::shared_ptr<Command> command) {
    if (!disposed_ && command) list_.push_back(std::move(command));
}

void CommandMgr::advanceTime(double) {
    if (!current_ && !list_.empty()) run();
}

void CommandMgr::dispose() {
    disposed_ = true;
    list_.clear();
    current_.reset();
    attach(false);
    onClock_ = false;
}

}  // namespace game::hero::command
