#pragma once
#include <string>

#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push: a newer client version; nothing handles it.
struct SUpdate final : com::net::Message<SUpdate, 10000> {
    std::string versions;
    std::string url;
    static constexpr auto fields = wire::fields(&SUpdate::versions, "versions", &SUpdate::url, "url");
};

}  // namespace game::net::data::s
