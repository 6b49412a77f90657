#include "devserver/OrbService.h"

#include <algorithm>

#include "client/game/net/data/c/CGetMagicOrbs.h"
#include "client/game/net/data/c/CJewelry.h"
#include "client/game/net/data/c/CMagicOrbsState.h"
#include "client/game/net/data/s/SGetMagicOrbs.h"
#include "client/game/net/data/s/SJewelry.h"
#include "client/game/net/data/s/SMagicOrbsState.h"
#include "devserver/Exchange.h"
#include "devserver/Records.h"
#include "devserver/Rules.h"
#include "devserver/Services.h"
#include "devserver/Tables.h"

namespace devserver {

using namespace game::net::data;

namespace {
constexpr int Levels = 5;
constexpr int MaxLevel = 255;
// Draw refusals: 1 (or 2) reads as coins short, 4 as diamonds short.
constexpr int CoinsShort = 1, DiamondsShort = 4;

int qualityOf(const Tables& t, int type) {
    const nlohmann::json* item = t.find("item", "type", type);
    return item ? std::max(1, Tables::num(*item, "quality")) : 1;
}

const nlohmann::json* levelRow(const Tables& t, int level, int quality) {
    for (const auto& row : t.rows("jewel_lev"))
        if (Tables::num(row, "level") == level && Tables::num(row, "quality") == quality) return &row;
    return nullptr;
}

bool isOrb(const Tables& t, int type) {
    return Rules::gem(t, type) != nullptr;
}

void state(Exchange& ex, c::CMagicOrbsState&) {
    Player& p = Services::player(ex);
    s::SMagicOrbsState reply;
    for (int level = 1; level <= Levels; ++level) {
        auto st = std::make_shared<vo::magicOrbsStateVO>();
        st->level = level;
        st->state = OrbService::isOpen(p, level) ? 1 : 0;
        reply.magicOrbs.push_back(st);
    }
    ex.send(reply);
}

void draw(Exchange& ex, c::CGetMagicOrbs& req) {
    Player& p = Services::player(ex);
    s::SGetMagicOrbs reply;
    const int level = req.level;
    const nlohmann::json* row = ex.tables.find("magicorbs", "level", level);
    const auto types = OrbService::orbTypes(ex.tables);
    if (!row || types.empty() || !OrbService::isOpen(p, level)) {
        reply.code = 127;
        ex.send(reply);
        return;
    }
    const bool diamonds = Tables::num(*row, "coinType") == 2;
    const int price = Tables::num(*row, "coinCount");
    int& purse = diamonds ? p.diamond : p.coin;
    const int orbsHeld =
        static_cast<int>(std::count_if(p.items.begin(), p.items.end(), [&](const OwnedItem& i) {
            return !i.isEquip && isOrb(ex.tables, i.type);
        }));
    if (purse < price && diamonds) {
        // The client tests diamonds before it asks; a count it had wrong is set right with the refusal.
        Records::pushDiamond(ex, p);
        reply.code = DiamondsShort;
    } else if (purse < price) {
        reply.code = CoinsShort;
    } else if (orbsHeld >= p.bagprop) {
        reply.code = 3;
    } else {
        purse -= price;
        diamonds ? Records::pushDiamond(ex, p) : Records::pushCoin(ex, p);
        if (level > 1) p.orbOpen.erase(level);
        // Higher levels draw better orbs: the pick walks the orbs of quality up to the level.
        std::vector<int> pool;
        for (int type : types)
            if (qualityOf(ex.tables, type) <= level) pool.push_back(type);
        if (pool.empty()) pool = types;
        const int type = pool[static_cast<std::size_t>(p.orbDraws) % pool.size()];
        OwnedItem orb;
        orb.id = p.nextItemId++;
        orb.type = type;
        orb.pile = 1;
        orb.level = 1;
        p.items.push_back(orb);
        Records::pushItemChanges(ex, {orb});
        reply.id = orb.id;
        reply.type = type;
        // Every other draw opens the level above.
        const bool opens = (p.orbDraws + level) % 2 == 1 && level < Levels;
        ++p.orbDraws;
        if (opens) {
            p.orbOpen.insert(level + 1);
            reply.level = level + 1;
        }
        reply.code = 0;
    }
    ex.send(reply);
}

// One orb swallows others: each gives the experience of its level row at that row's coin price.
void swallow(Exchange& ex, c::CJewelry& req) {
    Player& p = Services::player(ex);
    s::SJewelry reply;
    OwnedItem* target = p.item(req.id);
    auto finish = [&](int code) {
        reply.code = code;
        const OwnedItem* t = p.item(req.id);
        reply.level = t ? t->level : 0;
        reply.exp = t ? t->exp : 0;
        ex.send(reply);
    };
    if (!target || target->isEquip || !isOrb(ex.tables, target->type)) return finish(1);
    const int quality = qualityOf(ex.tables, target->type);
    if (!levelRow(ex.tables, target->level, quality)) return finish(127);
    int exp = 0, price = 0;
    std::vector<int> eaten;
    for (int id : req.ids) {
        const OwnedItem* orb = id != req.id ? p.item(id) : nullptr;
        // An id stands for one orb of its stack: it may come as often as the stack is high.
        if (!orb || orb->isEquip || !isOrb(ex.tables, orb->type) ||
            std::count(eaten.begin(), eaten.end(), id) >= orb->pile)
            continue;
        const nlohmann::json* row = levelRow(ex.tables, orb->level, qualityOf(ex.tables, orb->type));
        if (!row) return finish(127);
        exp += Tables::num(*row, "provide");
        price += Tables::num(*row, "coin");
        eaten.push_back(id);
    }
    if (eaten.empty()) return finish(2);
    if (p.coin < price) return finish(4);
    p.coin -= price;
    std::vector<OwnedItem> used;
    for (int id : eaten) {
        OwnedItem* orb = p.item(id);
        if (!orb) continue;
        if (--orb->pile > 0) continue;
        OwnedItem gone = *orb;
        gone.pile = 0;
        used.push_back(gone);
        std::erase_if(p.items, [id](const OwnedItem& i) { return i.id == id; });
    }
    for (int id : eaten)
        if (const OwnedItem* left = p.item(id);
            left && std::none_of(used.begin(), used.end(), [id](const OwnedItem& u) { return u.id == id; }))
            used.push_back(*left);
    target = p.item(req.id);
    target->exp += exp;
    for (const nlohmann::json* row = levelRow(ex.tables, target->level, quality);
         row && target->level < MaxLevel; row = levelRow(ex.tables, target->level, quality)) {
        const int need = Tables::num(*row, "exp");
        if (need <= 0) {
            target->exp = 0;  // the top level keeps no experience
            break;
        }
        if (target->exp < need || !levelRow(ex.tables, target->level + 1, quality)) break;
        target->exp -= need;
        ++target->level;
    }
    Records::pushCoin(ex, p);
    Records::pushRemoved(ex, used);
    Records::pushItemChanges(ex, {*target});
    finish(0);
}
}  // namespace

bool OrbService::isOpen(const Player& p, int level) {
    return level == 1 || p.orbOpen.count(level) > 0;
}

std::vector<int> OrbService::orbTypes(const Tables& t) {
    std::vector<int> out;
    for (const auto& row : t.rows("item"))
        if (Tables::num(row, "tab") == 2 && Tables::num(row, "sort") == 4)
            out.push_back(Tables::num(row, "type"));
    std::sort(out.begin(), out.end(),
              [&](int a, int b) { return std::pair(qualityOf(t, a), a) < std::pair(qualityOf(t, b), b); });
    return out;
}

void OrbService::install(Handlers& h) {
    h.on<c::CMagicOrbsState>(state);
    h.on<c::CGetMagicOrbs>(draw);
    h.on<c::CJewelry>(swallow);
}

}  // namespace devserver
