/*
 * Lays out message 10005 as one list of noticeVO records, whereas SNewNotice, message 10004, has
 * an empty body.
 */
#pragma once
#include "client/game/net/data/Protocol.h"
#include "client/game/net/data/vo/noticeVO.h"

namespace game::net::data::s {

struct SNotice final : com::net::Message<SNotice, 10005> {
    wire::list<Ptr<vo::noticeVO>> notice;
    static constexpr auto fields = wire::fields(&SNotice::notice, "notice");
};

}  // namespace game::net::data::s
