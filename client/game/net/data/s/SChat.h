#pragma once
#include <string>

#include "client/game/net/data/Protocol.h"

namespace game::net::data::s {

// Push: a chat line; the chat store keeps these and rewrites their names.
struct SChat final : com::net::Message<SChat, 27020> {
    wire::u8 type;  // channel: 1 world, 2 horn, 3 system, 4 society
    wire::i32 id;   // sender's player id
    std::string name;
    std::string content;
    wire::u8 attr;  // sender's VIP level
    static constexpr auto fields = wire::fields(&SChat::type, "type", &SChat::id, "id", &SChat::name, "name",
                                                &SChat::content, "content", &SChat::attr, "attr");
};

}  // namespace game::net::data::s
