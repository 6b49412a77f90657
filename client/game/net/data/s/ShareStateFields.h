#pragma once
#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// The share-state layout of SWeixinShare and SWeixinSharePrize.
struct ShareStateFields {
    wire::u8 code;
    wire::u8 id;
    wire::i32 num;
    static constexpr auto fields = wire::fields(&ShareStateFields::code, "code", &ShareStateFields::id, "id",
                                                &ShareStateFields::num, "num");
};

}  // namespace game::net::data::s
