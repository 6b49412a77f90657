#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/OffsetState.h"

namespace game::net::data::s {

// Push with the layout of SSign less its type; nothing subscribes.
struct SOffset_sign final : com::net::Message<SOffset_sign, 13054> {
    wire::u8 code;
    wire::u8 days1;
    wire::u8 days2;
    wire::list<Ptr<vo::OffsetState>> days;
    static constexpr auto fields = wire::fields(&SOffset_sign::code, "code", &SOffset_sign::days1, "days1",
                                                &SOffset_sign::days2, "days2", &SOffset_sign::days, "days");
};

}  // namespace game::net::data::s
