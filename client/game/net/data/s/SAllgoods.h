#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/EquipVO.h"
#include "client/game/net/data/vo/GoodsVO.h"

namespace game::net::data::s {

// Owned items: the reply to CAllgoods, also pushed.
struct SAllgoods final : com::net::Message<SAllgoods, 13001> {
    wire::u8 type;  // 1 the full lists, 3 a change list
    wire::list<Ptr<vo::EquipVO>> equip;
    wire::list<Ptr<vo::GoodsVO>> props;
    static constexpr auto fields =
        wire::fields(&SAllgoods::type, "type", &SAllgoods::equip, "equip", &SAllgoods::props, "props");
};

}  // namespace game::net::data::s
