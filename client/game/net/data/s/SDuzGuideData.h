#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push; nothing handles it.
struct SDuzGuideData final : com::net::Message<SDuzGuideData, 11011> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SDuzGuideData::code, "code");
};

}  // namespace game::net::data::s
