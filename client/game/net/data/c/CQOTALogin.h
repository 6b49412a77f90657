#pragma once
#include <string>

#include "client/game/net/data/Protocol.h"

namespace game::net::data::c {

// Login; the password travels in clear, so keep this request out of logs.
struct CQOTALogin final : com::net::Message<CQOTALogin, 11000> {
    wire::u8 type;
    wire::i32 rand;
    wire::i16 sid;  // server id
    std::string platform;
    std::string account;
    std::string password;
    std::string signature;
    static constexpr auto fields =
        wire::fields(&CQOTALogin::type, "type", &CQOTALogin::rand, "rand", &CQOTALogin::sid, "sid",
                     &CQOTALogin::platform, "platform", &CQOTALogin::account, "account",
                     &CQOTALogin::password, "password", &CQOTALogin::signature, "signature");
};

}  // namespace game::net::data::c
