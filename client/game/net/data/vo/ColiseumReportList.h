#pragma once
#include <string>

#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// One arena battle report.
struct ColiseumReportList final : com::net::ValueObject<ColiseumReportList> {
    wire::i32 id;  // the opponent's arena id
    std::string name;
    wire::u8 win;  // 1 the player won
    wire::i32 combat;
    wire::i32 pic;  // avatar-table id, 0 none
    static constexpr auto fields = wire::fields(
        &ColiseumReportList::id, "id", &ColiseumReportList::name, "name", &ColiseumReportList::win, "win",
        &ColiseumReportList::combat, "combat", &ColiseumReportList::pic, "pic");
};

}  // namespace game::net::data::vo
