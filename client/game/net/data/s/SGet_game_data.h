#pragma once
#include <string>

#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push: the player's base values.
struct SGet_game_data final : com::net::Message<SGet_game_data, 11003> {
    wire::i32 diamond;
    wire::i32 coin;
    wire::i32 tollgateid;  // first uncleared main-line stage
    wire::i32 tired;
    wire::i16 bagequ;  // bag sizes: equipment, props, materials
    wire::i16 bagprop;
    wire::i16 bagmat;
    std::string arenaname;
    wire::u8 picture;   // avatar id
    wire::i32 lucknum;  // lucky stars
    wire::i32 horn;
    wire::u8 chattime;  // chat cool-down in seconds
    wire::u8 tollgateprize;
    wire::i32 verify;
    wire::u8 level;    // arena rank level
    wire::u8 herotab;  // hero slots
    wire::u8 viplev;
    wire::u8 firstpay;
    static constexpr auto fields = wire::fields(
        &SGet_game_data::diamond, "diamond", &SGet_game_data::coin, "coin", &SGet_game_data::tollgateid,
        "tollgateid", &SGet_game_data::tired, "tired", &SGet_game_data::bagequ, "bagequ",
        &SGet_game_data::bagprop, "bagprop", &SGet_game_data::bagmat, "bagmat", &SGet_game_data::arenaname,
        "arenaname", &SGet_game_data::picture, "picture", &SGet_game_data::lucknum, "lucknum",
        &SGet_game_data::horn, "horn", &SGet_game_data::chattime, "chattime", &SGet_game_data::tollgateprize,
        "tollgateprize", &SGet_game_data::verify, "verify", &SGet_game_data::level, "level",
        &SGet_game_data::herotab, "herotab", &SGet_game_data::viplev, "viplev", &SGet_game_data::firstpay,
        "firstpay");
};

}  // namespace game::net::data::s
