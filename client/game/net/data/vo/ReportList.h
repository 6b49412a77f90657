#pragma once
#include <string>

#include "client/game/net/data/Protocol.h"

namespace game::net::data::vo {

// One old-arena report.
struct ReportList final : com::net::ValueObject<ReportList> {
    wire::i32 id;
    std::string name;
    static constexpr auto fields = wire::fields(&ReportList::id, "id", &ReportList::name, "name");
};

}  // namespace game::net::data::vo
