#pragma once
#include "client/com/net/CommandTable.h"
#include "engine/core/Ptr.h"

namespace game::net::data {

// The command registry: every server message number -> the class that decodes it. Requests are not
// registered. The table is built on first use and never changes.
class AddCmd {
public:
    // Builds the table (once; later calls do nothing). Throws engine::Error on a duplicate number.
    static void init();
    static const com::net::CommandTable& cmdData();
    // The entry for `cmd`, or nullptr for a number without a class.
    static const com::net::CommandTable::Entry* getClassByModule(int cmd);
    // A new message of the class of `cmd`, or nullptr.
    static engine::Ptr<com::net::DataBase> create(int cmd);
};

}  // namespace game::net::data
