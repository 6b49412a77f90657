#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push: a daily achievement added or removed.
struct SAttaintoday final : com::net::Message<SAttaintoday, 24003> {
    wire::i32 id;
    wire::u8 num;  // 1 add, 2 remove
    static constexpr auto fields = wire::fields(&SAttaintoday::id, "id", &SAttaintoday::num, "num");
};

}  // namespace game::net::data::s
