#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push; nothing handles it.
struct SSendGuideData final : com::net::Message<SSendGuideData, 11013> {
    wire::u8 value;
    wire::u8 value1;
    // Both members are u8, so swapping their entries here would still compile but would exchange
    // the two values.
    static constexpr auto fields =
        wire::fields(&SSendGuideData::value, "value", &SSendGuideData::value1, "value1");
};

}  // namespace game::net::data::s
