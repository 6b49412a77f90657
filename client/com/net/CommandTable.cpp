#include "client/com/net/CommandTable.h"

#include <string>

#include "engine/core/Error.h"

namespace com::net {

void CommandTable::insert(const Entry& entry) {
    auto [it, added] = entries_.emplace(entry.cmd, entry);
    if (!added)
        throw engine::Error("command " + std::to_string(entry.cmd) + ": " + std::string(entry.name) +
                            " collides with " + std::string(it->second.name));
}

const CommandTable::Entry* CommandTable::find(int cmd) const {
    auto it = entries_.find(cmd);
    return it == entries_.end() ? nullptr : &it->second;
}

engine::Ptr<DataBase> CommandTable::create(int cmd) const {
    const Entry* e = find(cmd);
    return e ? e->create() : nullptr;
}

}  // namespace com::net
