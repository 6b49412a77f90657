#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/DelGoodsVO.h"

namespace game::net::data::s {

// Push: stacks that shrank or vanished.
struct SDelGoods final : com::net::Message<SDelGoods, 13030> {
    wire::list<Ptr<vo::DelGoodsVO>> props;
    static constexpr auto fields = wire::fields(&SDelGoods::props, "props");
};

}  // namespace game::net::data::s
