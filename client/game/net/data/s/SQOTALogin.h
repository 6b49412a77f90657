/*
 * Lays out message 11000 as status, progress and id, so the 32-bit player id comes after two
 * single bytes.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SQOTALogin final : com::net::Message<SQOTALogin, 11000> {
    wire::u8 status;
    wire::u8 progress;
    wire::i32 id;  // player id
    static constexpr auto fields =
        wire::fields(&SQOTALogin::status, "status", &SQOTALogin::progress, "progress", &SQOTALogin::id, "id");
};

}  // namespace game::net::data::s
