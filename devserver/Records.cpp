#include "devserver/Records.h"

#include "client/game/net/data/s/SAllgoods.h"
#include "client/game/net/data/s/SDelGoods.h"
#include "client/game/net/data/s/SGet_game_coin.h"
#include "client/game/net/data/s/SGet_game_diamond.h"
#include "client/game/net/data/s/SGet_game_honor.h"
#include "client/game/net/data/s/SGet_game_horn.h"
#include "client/game/net/data/s/SGet_game_luck.h"
#include "client/game/net/data/s/SNewhero.h"
#include "client/game/net/data/vo/MagicBallVO.h"
#include "devserver/Exchange.h"
#include "devserver/Tables.h"

namespace devserver {

namespace ns = game::net::data;

void Records::fill(ns::vo::HeroFields& o, const OwnedHero& h) {
    o.id = h.id;
    o.type = h.type;
    o.seat = h.seat;
    o.quality = h.quality;
    o.level = h.level;
    o.exp = h.exp;
    o.foster = h.foster;
    o.hp = h.hp;
    o.attack = h.attack;
    o.defend = h.defend;
    o.puncture = h.puncture;
    o.hit = h.hit;
    o.dodge = h.dodge;
    o.crit = h.crit;
    o.critPercentage = h.critPercentage;
    o.anitCrit = h.anitCrit;
    o.toughness = h.toughness;
    o.seat1 = h.items[0];
    o.seat2 = h.items[1];
    o.seat3 = h.items[2];
    o.seat4 = h.items[3];
    o.seat5 = h.items[4];
}

engine::Ptr<ns::vo::EquipVO> Records::equip(const OwnedItem& i) {
    auto e = std::make_shared<ns::vo::EquipVO>();
    e->id = i.id;
    e->type = i.type;
    e->equip = i.equip;
    e->level = i.level;
    e->socketsNum = i.socketsNum;
    for (std::size_t n = 0; n < i.gems.size(); ++n) {
        auto b = std::make_shared<ns::vo::MagicBallVO>();
        b->id = i.gems[n];
        b->value = n < i.gemValues.size() ? i.gemValues[n] : 0;
        e->sockets.push_back(b);
    }
    e->hp = i.hp;
    e->attack = i.attack;
    e->defend = i.defend;
    e->puncture = i.puncture;
    e->hit = i.hit;
    e->dodge = i.dodge;
    e->crit = i.crit;
    e->critPercentage = i.critPercentage;
    e->anitCrit = i.anitCrit;
    e->toughness = i.toughness;
    return e;
}

engine::Ptr<ns::vo::GoodsVO> Records::goods(const OwnedItem& i) {
    auto g = std::make_shared<ns::vo::GoodsVO>();
    g->id = i.id;
    g->type = i.type;
    g->pile = i.pile;
    g->level = i.level;
    g->exp = i.exp;
    return g;
}

ns::s::SGet_game_data Records::baseValues(const Tables& t, const Player& p) {
    ns::s::SGet_game_data m;
    m.diamond = p.diamond;
    m.coin = p.coin;
    m.tollgateid = p.tollgateid;
    m.tired = p.tired;
    m.bagequ = p.bagequ;
    m.bagprop = p.bagprop;
    m.bagmat = p.bagmat;
    m.arenaname = p.arenaname;
    m.picture = p.picture;
    m.lucknum = p.luck;
    m.horn = p.horn;
    const nlohmann::json* vip = t.find("vip", "id", p.vip + 1);  // rows from VIP 0
    m.chattime = vip ? Tables::num(*vip, "chat") : 30;
    m.tollgateprize = p.tollgateprize;
    m.verify = playerCode(p);
    m.level = p.rankLevel;
    m.herotab = p.herotab;
    m.viplev = p.vip;
    m.firstpay = p.firstpay;
    return m;
}

void Records::pushCoin(Exchange& ex, const Player& p) {
    ns::s::SGet_game_coin m;
    m.coin = p.coin;
    ex.send(m);
}

void Records::pushDiamond(Exchange& ex, const Player& p) {
    ns::s::SGet_game_diamond m;
    m.diamond = p.diamond;
    ex.send(m);
}

void Records::pushHonor(Exchange& ex, const Player& p) {
    ns::s::SGet_game_honor m;
    m.honor = p.honor;
    ex.send(m);
}

void Records::pushLuck(Exchange& ex, const Player& p) {
    ns::s::SGet_game_luck m;
    m.luck = p.luck;
    ex.send(m);
}

void Records::pushHorn(Exchange& ex, const Player& p) {
    ns::s::SGet_game_horn m;
    m.horn = p.horn;
    ex.send(m);
}

void Records::pushHero(Exchange& ex, const OwnedHero& hero) {
    ns::s::SNewhero m;
    fill(m, hero);
    ex.send(m);
}

void Records::pushItemChanges(Exchange& ex, const std::vector<OwnedItem>& changed) {
    if (changed.empty()) return;
    ns::s::SAllgoods m;
    m.type = 3;
    for (const auto& i : changed) {
        if (i.isEquip)
            m.equip.push_back(equip(i));
        else
            m.props.push_back(goods(i));
    }
    ex.send(m);
}

void Records::pushRemoved(Exchange& ex, const std::vector<OwnedItem>& changed) {
    if (changed.empty()) return;
    ns::s::SDelGoods m;
    for (const auto& i : changed) {
        auto d = std::make_shared<ns::vo::DelGoodsVO>();
        d->id = i.id;
        d->pile = i.isEquip ? 0 : i.pile;
        m.props.push_back(d);
    }
    ex.send(m);
}

void Records::pushAllItems(Exchange& ex, const Player& p) {
    ns::s::SAllgoods m;
    m.type = 1;
    for (const auto& i : p.items) {
        if (i.isEquip)
            m.equip.push_back(equip(i));
        else
            m.props.push_back(goods(i));
    }
    ex.send(m);
}

}  // namespace devserver
