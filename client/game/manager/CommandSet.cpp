/*
 * Keeps the battle's actions with a read position, plus a copy from which replay starts again.
 */
#include "client/game/manager/CommandSet.h"

#include "client/com/singleton/Singleton.h"

namespace game::manager {

std::shared_ptr<CommandSet> CommandSet::instance() {
    return com::singleton::Singleton::getInstance<CommandSet>();
}

void CommandSet::init(std::vector<Action> battleCommands) {
    list_ = std::move(battleCommands);
    // Copied from list_, because the parameter has just been moved from.
    copy_ = list_;
    position_ = 0;
}

CommandSet::Action CommandSet::pop() {
    if (position_ >= list_.size()) return nullptr;
    // The end marker also advances: with two actions and the marker, the third pop returns null
    // and leaves the position at 3, where further pops stay.
    return list_[position_++];
}

CommandSet::Action CommandSet::getCommand() const {
    return position_ < list_.size() ? list_[position_] : nullptr;
}

void CommandSet::replay() {
    list_ = copy_;
    position_ = 0;
}

int CommandSet::getIndexCount() const {
    auto a = getCommand();
    return a ? static_cast<int>(a->bout) : -1;
}

}  // namespace game::manager
