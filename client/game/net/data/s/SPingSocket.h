/*
 * Lays out message 11016, whose empty field table leaves it without a body.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SPingSocket final : com::net::Message<SPingSocket, 11016> {
    static constexpr auto fields = wire::fields();
};

}  // namespace game::net::data::s
