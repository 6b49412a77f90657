#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push: new mail is waiting.
struct SMailNotice final : com::net::Message<SMailNotice, 26001> {
    static constexpr auto fields = wire::fields();
};

}  // namespace game::net::data::s
