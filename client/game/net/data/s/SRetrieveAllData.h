/*
 * Lays out message 11104, which carries the byte code and no list or record of data.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SRetrieveAllData final : com::net::Message<SRetrieveAllData, 11104> {
    wire::u8 code;
    static constexpr auto fields = wire::fields(&SRetrieveAllData::code, "code");
};

}  // namespace game::net::data::s
