#pragma once
#include <string>

#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Names no key: answers the oldest queued key.
struct SClientInfoStore final : com::net::Message<SClientInfoStore, 13066> {
    wire::u8 code;
    std::string custom;  // the stored value
    static constexpr auto fields =
        wire::fields(&SClientInfoStore::code, "code", &SClientInfoStore::custom, "custom");
};

}  // namespace game::net::data::s
