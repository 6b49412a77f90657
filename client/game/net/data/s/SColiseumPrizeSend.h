#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push: the prize of an arena fight.
struct SColiseumPrizeSend final : com::net::Message<SColiseumPrizeSend, 33042> {
    wire::i32 diamond;
    wire::i32 gold;
    wire::i32 honor;
    static constexpr auto fields =
        wire::fields(&SColiseumPrizeSend::diamond, "diamond", &SColiseumPrizeSend::gold, "gold",
                     &SColiseumPrizeSend::honor, "honor");
};

}  // namespace game::net::data::s
