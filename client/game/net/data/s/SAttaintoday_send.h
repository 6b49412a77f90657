#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push: daily progress.
struct SAttaintoday_send final : com::net::Message<SAttaintoday_send, 24002> {
    wire::i32 id;
    wire::i32 num;  // progress
    static constexpr auto fields = wire::fields(&SAttaintoday_send::id, "id", &SAttaintoday_send::num, "num");
};

}  // namespace game::net::data::s
