#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CSweep final : com::net::Message<CSweep, 22030> {
    wire::u8 type;   // 1 main line, 2 dungeon, 5 nightmare
    wire::i16 gate;  // stage id
    wire::u8 num;    // 1 or 10 raids
    static constexpr auto fields =
        wire::fields(&CSweep::type, "type", &CSweep::gate, "gate", &CSweep::num, "num");
};

}  // namespace game::net::data::c
