#pragma once
#include <string>

#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/mailItems.h"

namespace game::net::data::vo {

// One mail.
struct newMail final : com::net::ValueObject<newMail> {
    wire::i32 id;      // unique
    std::string from;  // "@" = system mail
    std::string content;
    wire::i32 time;  // seconds of validity from arrival, below 0 expired
    wire::list<Ptr<mailItems>> items;
    static constexpr auto fields = wire::fields(&newMail::id, "id", &newMail::from, "from", &newMail::content,
                                                "content", &newMail::time, "time", &newMail::items, "items");
};

}  // namespace game::net::data::vo
