#pragma once
#include <string>

#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

// A store receipt that credits a diamond purchase.
struct CDiamondshop final : com::net::Message<CDiamondshop, 10011> {
    std::string platform;   // device code
    std::string receipt;    // the store's receipt text
    wire::i32 rand;         // Unix time in seconds
    std::string signature;  // lower-case hex MD5
    static constexpr auto fields =
        wire::fields(&CDiamondshop::platform, "platform", &CDiamondshop::receipt, "receipt",
                     &CDiamondshop::rand, "rand", &CDiamondshop::signature, "signature");
};

}  // namespace game::net::data::c
