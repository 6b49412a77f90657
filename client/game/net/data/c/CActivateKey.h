#pragma once
#include <string>

#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CActivateKey final : com::net::Message<CActivateKey, 25044> {
    std::string key;  // the gift code, trimmed
    static constexpr auto fields = wire::fields(&CActivateKey::key, "key");
};

}  // namespace game::net::data::c
