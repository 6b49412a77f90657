/*
 * Answers the client's hero requests: line-up, quality advance, star rise, experience items, hero
 * slots and dismissal. A handler looks up the calling player, checks the request against that
 * player's state and the tables, and changes the player in place once the checks pass. Pushes with
 * new purse, item or hero values go out ahead of the reply, so the client holds the new state when
 * the result code arrives. Code 0 means done, and a refused request leaves the player as it was.
 * The install method ties the handlers to their message types.
 */
#include "devserver/HeroService.h"

#include <algorithm>
#include <cmath>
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
#include "devserver/Rewards.h"
#include "devserver/Rules.h"
#include "devserver/Services.h"

namespace devserver {

using namespace game::net::data;

namespace {
// Replaces the whole line-up or leaves the old one standing. A valid request names 1 to 9 owned
// heroes on seats 11 to 19, with no seat and no hero twice.
void embattle(Exchange& ex, c::CEmbattle& req) {
    Player& p = Services::player(ex);
    s::SEmbattle reply;
    std::set<int> seats, ids;
    bool ok = !req.heroes.empty() && req.heroes.size() <= 9;
    for (const auto& pos : req.heroes) {
        // The second member of insert's result is false for a value already in the set, so two
        // heroes on seat 12 make the request invalid. Once ok is false it stays false.
        ok = ok && p.hero(pos->id) && pos->position >= 11 && pos->position <= 19 &&
             seats.insert(pos->position).second && ids.insert(pos->id).second;
    }
    if (ok) {
        // Heroes the request leaves out must end on seat 0, so the clearing comes before the new
        // seats are written.
        for (auto& h : p.heroes) h.seat = 0;
        for (const auto& pos : req.heroes) p.hero(pos->id)->seat = pos->position;
    }
    reply.status = ok ? 0 : 1;
    ex.send(reply);
}

// Gives the stat factor of a quality. The floor of 0.01 keeps purge from dividing by zero, and a
// quality without a row or factor counts as 1.0.
double qualityArg(const Tables& t, int quality) {
    const nlohmann::json* row = t.find("heroquality", "quality", quality);
    return row && row->contains("arg") ? std::max(0.01, row->at("arg").get<double>()) : 1.0;
}

// The coin or diamond purse of a price type (1 coins, 2 diamonds).
int& purseOf(Player& p, int payType) {
    return payType == 2 ? p.diamond : p.coin;
}

void pushPurse(Exchange& ex, const Player& p, int payType) {
    payType == 2 ? Records::pushDiamond(ex, p) : Records::pushCoin(ex, p);
}

// Quality advance by the purge row of the hero's quality: its first material and its price; the base
// stats rise by the ratio of the two qualities' factors.
void purge(Exchange& ex, c::CPurge& req) {
    Player& p = Services::player(ex);
    s::SPurge reply;
    OwnedHero* h = p.hero(req.heroid);
    const nlohmann::json* row = h ? ex.tables.find("purge", "level", h->quality) : nullptr;
    if (!h) {
        reply.code = 127;
    } else if (h->quality >= 7 || !row) {
        reply.code = 4;
    } else {
        const int payType = Tables::num(*row, "type");
        const int price = Tables::num(*row, "num");
        const auto groups = Tables::groups(Tables::text(*row, "materials"));
        // Material 0 marks a row without a usable first group; the stock check and the taking are
        // then both skipped.
        const int material = !groups.empty() && groups[0].size() >= 2 ? groups[0][0] : 0;
        const int count = !groups.empty() && groups[0].size() >= 2 ? groups[0][1] : 0;
        if (purseOf(p, payType) < price) {
            reply.code = payType == 2 ? 2 : 1;
        } else if (material && p.countOf(material) < count) {
            reply.code = 3;
        } else {
            std::vector<OwnedItem> used;
            if (material) Rules::take(p, material, count, used);
            purseOf(p, payType) -= price;
            // Both factors are read before the quality goes up. With factors 1.0 and 1.5 a stat of
            // 101 becomes 151.5 and is rounded up to 152.
            const double a = qualityArg(ex.tables, h->quality), a2 = qualityArg(ex.tables, h->quality + 1);
            for (int* v : {&h->hp, &h->attack, &h->defend, &h->puncture, &h->hit, &h->dodge, &h->crit,
                           &h->critPercentage, &h->anitCrit, &h->toughness})
                *v = static_cast<int>(std::ceil(*v / a * a2));
            ++h->quality;
            // No hero record: the client raises the quality itself on the reply, by the same factors.
            pushPurse(ex, p, payType);
            Records::pushRemoved(ex, used);
            reply.code = 0;
        }
    }
    ex.send(reply);
}

// Star rise by the cost row of the next star: its souls (items of the hero's type) and its price.
void star(Exchange& ex, c::CHeroStar& req) {
    Player& p = Services::player(ex);
    s::SHeroStar reply;
    OwnedHero* h = p.hero(req.heroid);
    // The row is that of the star to be reached, so a hero at foster 2 pays by row 3. No such row
    // means the hero cannot rise further.
    const nlohmann::json* row = h ? ex.tables.find("hero_starc", "star", h->foster + 1) : nullptr;
    if (!h)
        reply.code = 127;
    else if (!row)
        reply.code = 2;
    else {
        const int money = Tables::num(*row, "money");
        const int payType = Tables::num(*row, "payType");
        const int souls = Tables::num(*row, "materialNum");
        if (purseOf(p, payType) < money) {
            reply.code = payType == 2 ? 4 : 3;
        } else if (p.countOf(h->type) < souls) {
            reply.code = 5;
        } else {
            std::vector<OwnedItem> used;
            if (souls > 0) Rules::take(p, h->type, souls, used);
            purseOf(p, payType) -= money;
            ++h->foster;
            // Integer division drops the remainder: 255 hp gain 25 and become 280, while a value
            // below 10 stays the same.
            h->hp += h->hp / 10;
            h->attack += h->attack / 10;
            pushPurse(ex, p, payType);
            Records::pushRemoved(ex, used);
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
        // A hero with no experience left to gain is refused here, before the item is spent.
        reply.code = 2;
    } else {
        // The amount is worked out before the item is taken, since taking the last one of a stack
        // can invalidate the item pointer.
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

// Sells one more hero slot. The row keyed by the present slot count holds the price, so going from
// 5 slots to 6 is paid by row 5; without a row there is nothing more to buy.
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
        // The last hero cannot be dismissed, so an account keeps at least one.
        reply.code = 127;
    } else {
        std::vector<OwnedItem> freed;
        for (int id : h->items)
            if (OwnedItem* i = id ? p.item(id) : nullptr) {
                // The worn mark is cleared before the copy is made, so the push shows the piece as
                // free.
                i->equip = 0;
                freed.push_back(*i);
            }
        // The id is copied because h no longer points to this hero after the erase below; the
        // level row is looked up ahead of the erase for the same reason.
        int id = h->id;
        // The refund: 50 diamonds and the items that the level table gives back for the hero's level.
        std::vector<std::array<int, 3>> refund{{Rules::Diamonds, 50, 0}};
        if (const nlohmann::json* level = ex.tables.find("exp", "id", h->level))
            for (const auto& g : Tables::groups(Tables::text(*level, "item")))
                if (g.size() >= 2) refund.push_back({g[0], g[1], 0});
        std::erase_if(p.heroes, [&](const OwnedHero& x) { return x.id == id; });
        Records::pushItemChanges(ex, freed);
        Rewards::grant(ex, p, refund);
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
