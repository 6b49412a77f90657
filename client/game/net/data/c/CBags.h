#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

struct CBags final : com::net::Message<CBags, 13027> {
    wire::u8 type;  // always 1
    wire::u8 line;  // bag size / 7 + 1
    wire::u8 tab;   // 5 equipment, 2 props, 1 materials
    static constexpr auto fields =
        wire::fields(&CBags::type, "type", &CBags::line, "line", &CBags::tab, "tab");
};

}  // namespace game::net::data::c
