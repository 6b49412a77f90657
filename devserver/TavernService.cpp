/*
 * Handles the tavern's hero offers and the mercenaries for hire, and keeps the timers of the soul
 * wheel. `search` fills and lists `p.tavern`, whose entries are {type, quality, rarity, star}, and
 * `buyHero` takes an offer by the id that list gave; type 0 marks a slot as gone. `mercenaries`
 * and `hire` work the same way on table rows, with hired ids kept in `p.mercenaries`. In both
 * purchases a hero already owned becomes souls. `tickWheel` must run before the wheel's state is
 * read.
 */
#include "devserver/TavernService.h"

#include <algorithm>
#include <cmath>

#include "client/game/net/data/c/CBuyhero.h"
#include "client/game/net/data/c/CHeroBuy.h"
#include "client/game/net/data/c/CIsHeroBuy.h"
#include "client/game/net/data/c/CSearchhero.h"
#include "client/game/net/data/s/SBuyhero.h"
#include "client/game/net/data/s/SHeroBuy.h"
#include "client/game/net/data/s/SIsHeroBuy.h"
#include "client/game/net/data/s/SSearchhero.h"
#include "devserver/Exchange.h"
#include "devserver/Records.h"
#include "devserver/Rules.h"
#include "devserver/Services.h"
#include "devserver/SoulService.h"
#include "devserver/Tables.h"

namespace devserver {

using namespace game::net::data;

namespace {

// Offers heroes the player does not own yet, three at most and each once.
void fillTavern(const Tables& t, Player& p) {
    std::vector<const nlohmann::json*> heroes;
    for (const auto& row : t.rows("hero"))
        if (!Rules::owns(p, Tables::num(row, "type"))) heroes.push_back(&row);
    p.tavern.clear();
    const std::size_t slots = std::min<std::size_t>(3, heroes.size());
    for (std::size_t slot = 0; slot < slots; ++slot) {
        // Each refresh moves the window three places through the heroes not owned, wrapping at the
        // end: with seven of them and two refreshes, the offers are entries 6, 0 and 1. Since
        // there are never more slots than heroes, none repeats within a filling, and an empty list
        // skips the loop and its division.
        const auto& row = *heroes[(static_cast<std::size_t>(p.tavernRefreshes) * 3 + slot) % heroes.size()];
        p.tavern.push_back({Tables::num(row, "type"), std::max(1, Tables::num(row, "quality")),
                            std::max(1, Tables::num(row, "rarity")), static_cast<int>(slot % 2)});
    }
}

// A hero gained again (an offer taken after the same hero joined another way) turns into its souls.
void pushDuplicate(Exchange& ex, Player& p, int type) {
    Records::pushItemChanges(ex, Rules::give(ex.tables, p, type, Rules::duplicateSouls(ex.tables)));
}

// Type 1 asks for new offers; any other type shows the present ones and fills them only when there
// are none. A refresh the player cannot pay for gets code 2 along with the old offers.
void search(Exchange& ex, c::CSearchhero& req) {
    Player& p = Services::player(ex);
    const int now = Services::now();
    s::SSearchhero reply;
    reply.code = 0;
    if (req.type == 1) {
        // The price falls with the waiting time left and is 0 once `tavernFreeAt` has passed, so
        // the free refresh takes this same path.
        const int price =
            TavernService::refreshPrice(p.tavernFreeAt - now, ex.tables.configReal("diamond_per_min", 1));
        if (p.diamond < price) {
            reply.code = 2;
        } else {
            p.diamond -= price;
            // Must rise before `fillTavern`, which reads it to place the window.
            ++p.tavernRefreshes;
            p.tavernFreeAt = now + TavernService::OFFER_COOLDOWN;
            fillTavern(ex.tables, p);
            if (price > 0) Records::pushDiamond(ex, p);
        }
    } else if (p.tavern.empty()) {
        fillTavern(ex.tables, p);
    }
    // An offer kept from before the same hero joined another way is gone.
    for (auto& offer : p.tavern)
        if (offer[0] != 0 && Rules::owns(p, offer[0])) offer[0] = 0;
    reply.cd = std::max(0, p.tavernFreeAt - now);
    for (std::size_t i = 0; i < p.tavern.size(); ++i) {
        if (p.tavern[i][0] == 0) continue;
        auto vo = std::make_shared<vo::TavernHeroVo>();
        // The id is the slot plus one, not the place in the reply, so `buyHero` finds the same
        // slot even when earlier ones are gone: with slot 0 taken, the first offer sent has id 2.
        vo->id = static_cast<int>(i) + 1;
        vo->type = p.tavern[i][0];
        vo->quality = p.tavern[i][1];
        vo->ravity = p.tavern[i][2];
        vo->star = p.tavern[i][3];
        vo->lock = 0;
        reply.heroes.push_back(vo);
    }
    ex.send(reply);
}

// Adds a star surcharge to a base price found by rarity and quality: rarity 2 with quality 3 looks
// up row 23. Without that row the base is 100 coins, and without a star row nothing is added.
// `diamonds` is set on every call and tells the caller which purse to use.
int heroPrice(const Tables& t, int rarity, int quality, int star, bool& diamonds) {
    const nlohmann::json* row = t.find("heroPrice", "id", rarity * 10 + quality);
    const nlohmann::json* starRow = t.find("heroInitStar", "star", star);
    diamonds = row && Tables::num(*row, "type") == 2;
    return (row ? Tables::num(*row, "price") : 100) + (starRow ? Tables::num(*starRow, "price") : 0);
}

void buyHero(Exchange& ex, c::CBuyhero& req) {
    Player& p = Services::player(ex);
    s::SBuyhero reply;
    // An id of 0 wraps to a huge index here, which is harmless because the next test rejects ids
    // below 1 before the slot is used.
    std::size_t slot = static_cast<std::size_t>(req.id) - 1;
    if (req.id < 1 || slot >= p.tavern.size() || p.tavern[slot][0] == 0) {
        reply.code = 127;
    } else if (static_cast<int>(p.heroes.size()) >= p.herotab) {
        reply.code = 3;
    } else {
        // A copy, because the slot's type is zeroed below while the offer's type is still needed.
        auto offer = p.tavern[slot];
        bool diamonds = false;
        int price = heroPrice(ex.tables, offer[2], offer[1], offer[3], diamonds);
        int& purse = diamonds ? p.diamond : p.coin;
        if (purse < price) {
            reply.code = diamonds ? 2 : 1;
        } else if (Rules::owns(p, offer[0])) {
            purse -= price;
            p.tavern[slot][0] = 0;
            diamonds ? Records::pushDiamond(ex, p) : Records::pushCoin(ex, p);
            pushDuplicate(ex, p, offer[0]);
            reply.code = 0;
        } else if (OwnedHero* h = Rules::addHero(ex.tables, p, offer[0])) {
            // Charged only once `addHero` has returned a hero; on nullptr the purse and the offer
            // stay as they were.
            purse -= price;
            h->quality = offer[1];
            h->foster = offer[3];
            p.tavern[slot][0] = 0;
            diamonds ? Records::pushDiamond(ex, p) : Records::pushCoin(ex, p);
            Records::pushHero(ex, *h);
            reply.code = 0;
        } else {
            reply.code = 127;
        }
    }
    ex.send(reply);
}

void mercenaries(Exchange& ex, c::CIsHeroBuy&) {
    Player& p = Services::player(ex);
    s::SIsHeroBuy reply;
    reply.code = 0;
    for (const auto& row : ex.tables.rows("mercenary")) {
        auto g = std::make_shared<vo::GateHero>();
        g->id = Tables::num(row, "id");
        // State 2 is already hired, 0 open for hire, 1 still locked. The player must be past the
        // row's stage: with a `pointID` of 10, `tollgateid` has to be at least 11. `hire` applies
        // the same rule.
        g->state = p.mercenaries.count(g->id) ? 2 : p.tollgateid > Tables::num(row, "pointID") ? 0 : 1;
        reply.heroes.push_back(g);
    }
    ex.send(reply);
}

// The first failed check decides the state sent back, and nothing is charged or recorded before
// all have passed.
void hire(Exchange& ex, c::CHeroBuy& req) {
    Player& p = Services::player(ex);
    s::SHeroBuy reply;
    const nlohmann::json* row = ex.tables.find("mercenary", "id", req.id);
    if (!row)
        reply.state = 4;
    else if (p.mercenaries.count(req.id))
        reply.state = 3;
    else if (p.tollgateid <= Tables::num(*row, "pointID"))
        reply.state = 2;
    else if (static_cast<int>(p.heroes.size()) >= p.herotab)
        reply.state = 5;
    else {
        bool diamonds = Tables::num(*row, "payType") == 2;
        int price = Tables::num(*row, "sellPrice");
        int& purse = diamonds ? p.diamond : p.coin;
        if (purse < price) {
            reply.state = diamonds ? 6 : 1;
        } else if (const int type = Tables::num(*row, "heroID"); Rules::owns(p, type)) {
            purse -= price;
            // Recorded for an owned hero too, so this mercenary cannot be hired a second time for
            // more souls.
            p.mercenaries.insert(req.id);
            diamonds ? Records::pushDiamond(ex, p) : Records::pushCoin(ex, p);
            pushDuplicate(ex, p, type);
            reply.state = 0;
        } else if (OwnedHero* h = Rules::addHero(ex.tables, p, Tables::num(*row, "heroID"))) {
            purse -= price;
            // Quality and level start at 1 at least, even when the row lacks them; the star may be
            // 0.
            h->quality = std::max(1, Tables::num(*row, "quality"));
            h->foster = Tables::num(*row, "star");
            h->level = std::max(1, Tables::num(*row, "level"));
            p.mercenaries.insert(req.id);
            diamonds ? Records::pushDiamond(ex, p) : Records::pushCoin(ex, p);
            Records::pushHero(ex, *h);
            reply.state = 0;
        } else {
            reply.state = 4;
        }
    }
    ex.send(reply);
}

}  // namespace

int TavernService::refreshPrice(int secondsLeft, double diamondPerMin) {
    if (secondsLeft <= 0) return 0;
    // Rounds up, so a started unit costs a whole one: 90 seconds at 1 diamond per minute is 1.5
    // and costs 2.
    return static_cast<int>(std::ceil(secondsLeft / 60.0 * diamondPerMin));
}

// Renews the wheel and the coin draws on separate timers. Each new period counts from `now`, not
// from the old deadline, so a long absence brings one renewal rather than several. An empty wheel
// is filled even before its time.
void TavernService::tickWheel(const Tables& t, Player& p, int now) {
    if (p.souls.empty() || now >= p.soulRefreshAt) {
        SoulService::fill(t, p);
        p.soulRefreshAt = now + WHEEL_SECONDS;
    }
    if (now >= p.soulCoinAt) {
        // Set, not added to, so unused coin draws do not carry over.
        p.soulCoinDraws = t.config("herosoul_cq_times", 5);
        p.soulCoinAt = now + COIN_SECONDS;
    }
}

void TavernService::install(Handlers& h) {
    h.on<c::CSearchhero>(search);
    h.on<c::CBuyhero>(buyHero);
    h.on<c::CIsHeroBuy>(mercenaries);
    h.on<c::CHeroBuy>(hire);
}

}  // namespace devserver
