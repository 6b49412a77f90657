/*
 * Registers message classes by command number and finds them without searching the map. Inserting
 * stores the entry in the map, which owns it, then puts its address into a two-level index that
 * find reads directly; create goes through find.
 */
#include "client/com/net/CommandTable.h"

#include <string>

#include "engine/core/Error.h"

namespace com::net {

void CommandTable::insert(const Entry& entry) {
    if (entry.cmd < 0) throw engine::Error("command " + std::to_string(entry.cmd) + ": not a command number");
    auto [it, added] = entries_.emplace(entry.cmd, entry);
    if (!added)
        throw engine::Error("command " + std::to_string(entry.cmd) + ": " + std::string(entry.name) +
                            " collides with " + std::string(it->second.name));
    // Command 12034 goes to module 12, slot 34; both vectors grow on demand and leave null in the
    // gaps, which find returns as "not registered".
    const auto module = static_cast<std::size_t>(entry.cmd / 1000);
    const auto n = static_cast<std::size_t>(entry.cmd % 1000);
    if (byModule_.size() <= module) byModule_.resize(module + 1);
    auto& numbers = byModule_[module];
    if (numbers.size() <= n) numbers.resize(n + 1);
    numbers[n] = &it->second;
}

const CommandTable::Entry* CommandTable::find(int cmd) const {
    // The casts below would turn a negative number into a huge index.
    if (cmd < 0) return nullptr;
    const auto module = static_cast<std::size_t>(cmd / 1000);
    const auto n = static_cast<std::size_t>(cmd % 1000);
    if (module >= byModule_.size() || n >= byModule_[module].size()) return nullptr;
    return byModule_[module][n];
}

engine::Ptr<DataBase> CommandTable::create(int cmd) const {
    const Entry* e = find(cmd);
    return e ? e->create() : nullptr;
}

}  // namespace com::net
