/*
 * Declares message 33025, which joins a one-byte code and a 32-bit id to a list of
 * ColiseumRivalMessage pointers; the spelling messege is repeated in the fields name.
 */
#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/ColiseumRivalMessage.h"

namespace game::net::data::s {

struct SColiseumRivalFightInfo final : com::net::Message<SColiseumRivalFightInfo, 33025> {
    wire::u8 code;
    wire::i32 id;
    wire::list<Ptr<vo::ColiseumRivalMessage>> messege;
    static constexpr auto fields =
        wire::fields(&SColiseumRivalFightInfo::code, "code", &SColiseumRivalFightInfo::id, "id",
                     &SColiseumRivalFightInfo::messege, "messege");
};

}  // namespace game::net::data::s
