#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push: the current tollgate-progress gift.
struct STollgateNotice final : com::net::Message<STollgateNotice, 13058> {
    wire::u8 id;  // current gift, 0 = none
    static constexpr auto fields = wire::fields(&STollgateNotice::id, "id");
};

}  // namespace game::net::data::s
