#include "client/game/net/data/AddCmd.h"

namespace game::net::data {

// Each part of the catalogue registers its server classes in its own file.
void addCatalogue1(com::net::CommandTable& table);
void addCatalogue2(com::net::CommandTable& table);

namespace {
com::net::CommandTable build() {
    com::net::CommandTable table;
    addCatalogue1(table);
    addCatalogue2(table);
    return table;
}
}  // namespace

void AddCmd::init() {
    cmdData();
}

const com::net::CommandTable& AddCmd::cmdData() {
    static const com::net::CommandTable table = build();
    return table;
}

const com::net::CommandTable::Entry* AddCmd::getClassByModule(int cmd) {
    return cmdData().find(cmd);
}

engine::Ptr<com::net::DataBase> AddCmd::create(int cmd) {
    return cmdData().create(cmd);
}

}  // namespace game::net::data
