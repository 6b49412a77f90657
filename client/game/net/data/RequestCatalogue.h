#pragma once
#include "client/com/net/CommandTable.h"
#include "engine/core/Ptr.h"

namespace game::net::data {

// Every request class by command number, for tools and tests that read client frames. The client
// never decodes requests, so AddCmd does not hold them.
class RequestCatalogue {
public:
    static const com::net::CommandTable& cmdData();
    // A new request of the class of `cmd`, or nullptr.
    static engine::Ptr<com::net::DataBase> create(int cmd);
};

}  // namespace game::net::data
