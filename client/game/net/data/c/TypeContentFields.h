#pragma once
#include <string>

#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

// The type-and-text layout of CFeedback and CChatSend.
struct TypeContentFields {
    wire::u8 type;
    std::string content;
    static constexpr auto fields =
        wire::fields(&TypeContentFields::type, "type", &TypeContentFields::content, "content");
};

}  // namespace game::net::data::c
