#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/AotoEquipVO.h"

namespace game::net::data::c {

struct CSetEquip final : com::net::Message<CSetEquip, 13003> {
    wire::list<Ptr<vo::AotoEquipVO>> aotoEquipVO;
    static constexpr auto fields = wire::fields(&CSetEquip::aotoEquipVO, "aotoEquipVO");
};

}  // namespace game::net::data::c
