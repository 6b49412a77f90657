#pragma once
#include <string>

#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// One notice-board entry.
struct noticeVO final : com::net::ValueObject<noticeVO> {
    wire::i32 id;
    std::string msg;
    static constexpr auto fields = wire::fields(&noticeVO::id, "id", &noticeVO::msg, "msg");
};

}  // namespace game::net::data::vo
