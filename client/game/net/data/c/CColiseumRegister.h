/*
 * Request 33001 registers a player for the coliseum; the field list puts the name before the
 * picture.
 */
#pragma once
#include <string>

#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CColiseumRegister final : com::net::Message<CColiseumRegister, 33001> {
    std::string name;  // arena name
    wire::u8 picture;  // avatar
    static constexpr auto fields =
        wire::fields(&CColiseumRegister::name, "name", &CColiseumRegister::picture, "picture");
};

}  // namespace game::net::data::c
