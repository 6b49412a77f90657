/*
 * Lays out message 13052 as four single bytes followed by the SignState list.
 */
#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/SignState.h"

namespace game::net::data::s {

struct SSign final : com::net::Message<SSign, 13052> {
    wire::u8 code;
    wire::u8 type;   // reward set
    wire::u8 days1;  // current day 1 to 7
    wire::u8 days2;
    wire::list<Ptr<vo::SignState>> days;  // in day order
    // SOffset_sign has no type, so days1 sits at offset 2 here but at offset 1 there; the two
    // layouts are not interchangeable.
    static constexpr auto fields = wire::fields(&SSign::code, "code", &SSign::type, "type", &SSign::days1,
                                                "days1", &SSign::days2, "days2", &SSign::days, "days");
};

}  // namespace game::net::data::s
