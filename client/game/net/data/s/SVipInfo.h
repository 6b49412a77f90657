/*
 * Lays out message 35010, the full VIP state in fifteen bytes, while the push SVipSend carries one
 * code byte.
 */
#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

struct SVipInfo final : com::net::Message<SVipInfo, 35010> {
    wire::u8 lev;       // VIP level
    wire::i32 diamond;  // diamonds counted toward VIP levels
    wire::i32 free;
    wire::u8 chattime;
    wire::u8 prize;  // 0 the day's gift not taken
    wire::u8 fast;
    wire::u8 tired;
    wire::u8 coli_buy;
    wire::u8 fb_buy;
    // The last six entries are all u8, so a swap among them would compile unnoticed; prize, for
    // example, is the byte at offset 10, after chattime at 9.
    static constexpr auto fields =
        wire::fields(&SVipInfo::lev, "lev", &SVipInfo::diamond, "diamond", &SVipInfo::free, "free",
                     &SVipInfo::chattime, "chattime", &SVipInfo::prize, "prize", &SVipInfo::fast, "fast",
                     &SVipInfo::tired, "tired", &SVipInfo::coli_buy, "coli_buy", &SVipInfo::fb_buy, "fb_buy");
};

}  // namespace game::net::data::s
