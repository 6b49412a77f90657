/*
 * Declares message 25002, a code with two URL strings and a list of FestValues pointers; fields
 * binds each member by pointer, so the declared type of a member goes with it.
 */
#pragma once
#include <string>

#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/FestValues.h"

namespace game::net::data::s {

// Push; nothing subscribes.
struct SDiamondFest final : com::net::Message<SDiamondFest, 25002> {
    wire::i32 code;  // 32 bits, unlike every other code
    std::string loadUrl;
    std::string ratingUrl;
    wire::list<Ptr<vo::FestValues>> ids;
    static constexpr auto fields =
        wire::fields(&SDiamondFest::code, "code", &SDiamondFest::loadUrl, "loadUrl", &SDiamondFest::ratingUrl,
                     "ratingUrl", &SDiamondFest::ids, "ids");
};

}  // namespace game::net::data::s
