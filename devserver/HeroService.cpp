#include "devserver/HeroService.h"

#include <algorithm>
#include <set>

#include "client/game/net/data/c/CEmbattle.h"
#include "client/game/net/data/c/CHeroDismissal.h"
#include "client/game/net/data/c/CHeroPotion.h"
#include "client/game/net/data/c/CHeroStar.h"
#include "client/game/net/data/c/CHeroTab.h"
#include "client/game/net/data/c/CPurge.h"
#include "client/game/net/data/s/SDeletehero.h"
#include "client/game/net/data/s/SEmbattle.h"
#include "client/game/net/data/s/SHeroDismissal.h"
#include "client/game/net/data/s/SHeroPotion.h"
#include "client/game/net/data/s/SHeroStar.h"
#include "client/game/net/data/s/SHeroTab.h"
#include "client/game/net/data/s/SPurge.h"
#include "devserver/Exchange.h"
#include "devserver/Records.h"
#include "devserver/Rules.h"
#include "devserver/Services.h"

namespace devserver {

using namespace game::net::data;

namespace {
void embattle(Exchange& ex, c::CEmbattle& req) {
    Player& p = Services::player(ex);
    s::SEmbattle reply;
    std::set<int> seats, ids;
    bool ok = !req.heroes.empty() && req.heroes.size() <= 9;
    for (const auto& pos : req.heroes) {
        ok = ok && p.hero(pos->id) && pos->position >= 11 && pos->position <= 19 &&
             seats.insert(pos->position).second && ids.insert(pos->id).second;
    }
    if (ok) {
        for (auto& h : p.heroes) h.seat = 0;
        for (const auto& pos : req.heroes) p.hero(pos->id)->seat = pos->position;
    }
    reply.status = ok ? 0 : 1;
    ex.send(reply);
}

void purge(Exchange& ex, c::CPurge& req) {
    Player& p = Services::player(ex);
    s::SPurge reply;
    OwnedHero* h = p.hero(req.heroid);
    int cost = h ? 1000 * h->quality : 0;
    if (!h)
        reply.code = 127;
    else if (h->quality >= 7)
        reply.code = 4;
    else if (p.coin < cost)
        reply.code = 1;
    else {
        p.coin -= cost;
        ++h->quality;
        h->hp += h->hp / 10;
        h->attack += h->attack / 10;
        h->defend += h->defend / 10;
        Records::pushCoin(ex, p);
        Records::pushHero(ex, *h);
        reply.code = 0;
    }
    ex.send(reply);
}

void star(Exchange& ex, c::CHeroStar& req) {
    Player& p = Services::player(ex);
    s::SHeroStar reply;
    OwnedHero* h = p.hero(req.heroid);
    const nlohmann::json* row = h ? ex.tables.find("hero_starc", "star", h->foster + 1) : nullptr;
    if (!h)
        reply.code = 127;
    else if (!row)
        reply.code = 2;
    else {
        int money = Tables::num(*row, "money");
        bool diamonds = Tables::num(*row, "payType") == 2;
        if ((diamonds ? p.diamond : p.coin) < money) {
            reply.code = diamonds ? 4 : 3;
        } else {
            (diamonds ? p.diamond : p.coin) -= money;
            ++h->foster;
            h->hp += h->hp / 10;
            h->attack += h->attack / 10;
            diamonds ? Records::pushDiamond(ex, p) : Records::pushCoin(ex, p);
            Records::pushHero(ex, *h);
            reply.code = 0;
        }
    }
    ex.send(reply);
}

void potion(Exchange& ex, c::CHeroPotion& req) {
    Player& p = Services::player(ex);
    s::SHeroPotion reply;
    OwnedHero* h = p.hero(req.id);
    OwnedItem* item = p.item(req.mats);
    std::vector<OwnedItem> used;
    if (!h) {
        reply.code = 127;
    } else if (!item || item->isEquip) {
        reply.code = 1;
    } else if (Rules::expToNext(ex.tables, h->level) == 0) {
        reply.code = 2;
    } else {
        int amount = item->type == 3001 ? 100 : item->type == 3002 ? 300 : 1000;
        Rules::take(p, item->type, 1, used);
        Rules::addExp(ex.tables, *h, amount);
        Records::pushRemoved(ex, used);
        Records::pushHero(ex, *h);
        reply.code = 0;
    }
    reply.level = h ? h->level : 0;
    reply.exp = h ? h->exp : 0;
    ex.send(reply);
}

void heroTab(Exchange& ex, c::CHeroTab&) {
    Player& p = Services::player(ex);
    s::SHeroTab reply;
    const nlohmann::json* row = ex.tables.find("hero_tab", "id", p.herotab);
    if (!row)
        reply.code = 3;
    else if (p.diamond < Tables::num(*row, "money"))
        reply.code = 1;
    else {
        p.diamond -= Tables::num(*row, "money");
        ++p.herotab;
        Records::pushDiamond(ex, p);
        reply.code = 0;
    }
    reply.num = p.herotab;
    ex.send(reply);
}

void dismiss(Exchange& ex, c::CHeroDismissal& req) {
    Player& p = Services::player(ex);
    s::SHeroDismissal reply;
    OwnedHero* h = p.hero(req.id);
    if (!h || p.heroes.size() <= 1) {
        reply.code = 127;
    } else {
        std::vector<OwnedItem> freed;
        for (int id : h->items)
            if (OwnedItem* i = id ? p.item(id) : nullptr) {
                i->equip = 0;
                freed.push_back(*i);
            }
        int id = h->id;
        std::erase_if(p.heroes, [&](const OwnedHero& x) { return x.id == id; });
        Records::pushItemChanges(ex, freed);
        s::SDeletehero gone;
        gone.heroes.push_back(id);
        ex.send(gone);
        reply.code = 0;
    }
    ex.send(reply);
}

}  // namespace

void HeroService::install(Handlers& h) {
    h.on<c::CEmbattle>(embattle);
    h.on<c::CPurge>(purge);
    h.on<c::CHeroStar>(star);
    h.on<c::CHeroPotion>(potion);
    h.on<c::CHeroTab>(heroTab);
    h.on<c::CHeroDismissal>(dismiss);
}

}  // namespace devserver
