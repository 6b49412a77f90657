/*
 * Answers the client's item requests: equipping, shop, bag space, selling, strengthening, gems and
 * forging. The handlers work on the calling player's item list and purses in place, with prices
 * and limits read from the tables, and send pushes for changed values ahead of the reply. Pointers
 * into the item list are short-lived: adding or removing an item can invalidate them, so handlers
 * copy what they need first or look the item up again. Strengthening also keeps a cool-down and a
 * roll counter on the player, which later attempts build on.
 */
#include "devserver/ItemService.h"

#include <algorithm>
#include <cmath>

#include "client/game/net/data/c/CAllgoods.h"
#include "client/game/net/data/c/CBags.h"
#include "client/game/net/data/c/CEmbed.h"
#include "client/game/net/data/c/CForge.h"
#include "client/game/net/data/c/COversellItem.h"
#include "client/game/net/data/c/CSetEquip.h"
#include "client/game/net/data/c/CShop.h"
#include "client/game/net/data/c/CStrengthen.h"
#include "client/game/net/data/c/CStrengthenCD.h"
#include "client/game/net/data/c/CUnembed.h"
#include "client/game/net/data/s/SBags.h"
#include "client/game/net/data/s/SEmbed.h"
#include "client/game/net/data/s/SForge.h"
#include "client/game/net/data/s/SOversellItem.h"
#include "client/game/net/data/s/SSetEquip.h"
#include "client/game/net/data/s/SShop.h"
#include "client/game/net/data/s/SStrengthen.h"
#include "client/game/net/data/s/SStrengthenCD.h"
#include "client/game/net/data/s/SUnembed.h"
#include "devserver/Exchange.h"
#include "devserver/Records.h"
#include "devserver/Rules.h"
#include "devserver/Services.h"
#include "devserver/TaskProgress.h"

namespace devserver {

using namespace game::net::data;

namespace {
// Applies a batch of equipment changes as a whole: the first invalid entry sets the code, ends the
// checks and leaves the heroes as they were. An equipID of 0 empties the seat.
void setEquip(Exchange& ex, c::CSetEquip& req) {
    Player& p = Services::player(ex);
    s::SSetEquip reply;
    reply.code = 0;
    // Every change is checked before any is made.
    for (const auto& e : req.aotoEquipVO) {
        OwnedHero* h = p.hero(e->heroID);
        OwnedItem* item = e->equipID ? p.item(e->equipID) : nullptr;
        if (!h)
            reply.code = 127;
        else if (e->seat < 1 || e->seat > 5)
            reply.code = 128;
        else if (e->equipID && (!item || !item->isEquip))
            reply.code = 130;
        else if (item && item->equip && item->equip != h->id)
            reply.code = 131;
        // Without this break a later valid entry would not reset the code, but a later invalid one
        // would replace it; the client gets the first error.
        if (reply.code != 0) break;
    }
    if (reply.code == 0) {
        for (const auto& e : req.aotoEquipVO) {
            OwnedHero* h = p.hero(e->heroID);
            // Seats count from 1 and the array from 0, so seat 5 is items[4]. The range check in
            // the first pass keeps this index valid.
            int& slot = h->items[static_cast<std::size_t>(e->seat - 1)];
            // The old piece is released before the new one is marked. If both are the same piece,
            // put on again in the same seat, it must end up marked as worn.
            if (OwnedItem* old = slot ? p.item(slot) : nullptr) old->equip = 0;
            slot = e->equipID;
            if (OwnedItem* now = e->equipID ? p.item(e->equipID) : nullptr) now->equip = h->id;
        }
    }
    ex.send(reply);
}

void shop(Exchange& ex, c::CShop& req) {
    Player& p = Services::player(ex);
    s::SShop reply;
    const nlohmann::json* row = ex.tables.find("shop", "id", req.id);
    if (!row) {
        reply.code = 127;
    } else {
        int count = Tables::num(*row, "count");
        // The table cost is per unit and may be a fraction, so the total is rounded up: 10 units
        // at 0.25 cost 3 diamonds.
        int cost = static_cast<int>(std::ceil(count * (*row).value("cost", 0.0)));
        if (p.diamond < cost) {
            reply.code = 2;
        } else {
            p.diamond -= cost;
            auto changed = Rules::give(ex.tables, p, Tables::num(*row, "type"), count);
            Records::pushDiamond(ex, p);
            // Coins, stars and horns are counters, not items: they travel as their own pushes.
            if (Tables::num(*row, "type") == Rules::Coins) Records::pushCoin(ex, p);
            if (Tables::num(*row, "type") == Rules::LuckyStars) Records::pushLuck(ex, p);
            if (Tables::num(*row, "type") == Rules::Horns) Records::pushHorn(ex, p);
            Records::pushItemChanges(ex, changed);
            reply.code = 0;
        }
    }
    ex.send(reply);
}

void bags(Exchange& ex, c::CBags& req) {
    Player& p = Services::player(ex);
    s::SBags reply;
    reply.tab = req.tab;
    // The tab picks which capacity the request works on, and the pointer lets the check, the
    // growth and the reply share that one field. An unknown tab gives null and code 127.
    int* size = req.tab == 5 ? &p.bagequ : req.tab == 2 ? &p.bagprop : req.tab == 1 ? &p.bagmat : nullptr;
    const nlohmann::json* row = ex.tables.find("bags", "id", req.line);
    if (!size || !row) {
        reply.code = 127;
    } else if (p.diamond < Tables::num(*row, "price")) {
        reply.code = 2;
    } else {
        // One purchase adds 7 cells, so a bag of 28 grows to 35; the capacity stops at 32000.
        p.diamond -= Tables::num(*row, "price");
        *size = std::min(*size + 7, 32000);
        Records::pushDiamond(ex, p);
        reply.code = 0;
    }
    // The present capacity is reported on refusal too, or 0 when the tab is unknown.
    reply.bags = size ? *size : 0;
    ex.send(reply);
}

// Sells whole stacks. Ids that cannot be sold are passed over rather than failing the request, and
// code 1 comes back when nothing at all was sold.
void sell(Exchange& ex, c::COversellItem& req) {
    Player& p = Services::player(ex);
    s::SOversellItem reply;
    reply.code = 0;
    std::vector<OwnedItem> gone;
    for (int id : req.ids) {
        OwnedItem* i = p.item(id);
        if (!i || i->equip) continue;  // unknown or worn: not sold
        const nlohmann::json* row = ex.tables.find(i->isEquip ? "equip" : "item", "type", i->type);
        // Equipment is paid once and a stack by its size: 12 items at a Price of 5 bring 60 coins.
        // A type without a row brings 10 apiece.
        p.coin += (row ? Tables::num(*row, "Price") : 10) * (i->isEquip ? 1 : i->pile);
        // The copy is made before the erase, which leaves i unusable. Its pile of 0 tells the push
        // that nothing of the stack remains.
        OwnedItem sold = *i;
        sold.pile = 0;
        gone.push_back(sold);
        std::erase_if(p.items, [&](const OwnedItem& x) { return x.id == id; });
    }
    if (gone.empty()) reply.code = 1;
    Records::pushCoin(ex, p);
    Records::pushRemoved(ex, gone);
    ex.send(reply);
}

// Seconds of strengthen cool-down still to run for the player.
int coolDownLeft(const Player& p) {
    // The player holds the moment the wait ends, not a countdown. With that moment at 1000 and the
    // clock at 940, 60 seconds are left; once it has passed the result stays 0.
    return std::max(0, p.strengthenReady - Services::now());
}

// Percent chance of a strengthening attempt: the rate the smithy previews, from the stones alone (their
// rates times the item's factor, in tenths of a percent), at most 100.
int strengthenChance(const Tables& t, const Player& p, const nlohmann::json& item, int level,
                     const std::vector<int>& stones) {
    // A rate of 0 or more set on the player overrides the tables; a negative one leaves the chance
    // to the stones.
    if (p.strengthenRate >= 0) return std::min(p.strengthenRate, 100);
    // A stone given twice adds its rate twice, so two stones of rate 155 with factor 1.0 make 310
    // tenths, which is 31 percent. A stone without a row for this level adds nothing.
    int stoneRate = 0;
    for (int stone : stones)
        for (const auto& r : t.rows("strenthenRateData"))
            if (Tables::num(r, "level") == level && Tables::num(r, "stone") == stone)
                stoneRate += Tables::num(r, "rate");
    return std::clamp(static_cast<int>(stoneRate * item.value("strenthenSuccessFactor", 1.0)) / 10, 0, 100);
}

// The next roll of the account, 0 to 99: the same account name gives the same sequence.
int strengthenRoll(Player& p) {
    std::uint64_t x = 1469598103934665603ull;  // FNV-1a of the account name
    // Reading the name as unsigned char keeps bytes above 127 positive, so the sequence does not
    // depend on whether plain char is signed.
    for (unsigned char ch : p.account) x = (x ^ ch) * 1099511628211ull;
    // The counter goes up with each call and must be kept with the player; resetting it would
    // replay the same rolls. The 64-bit unsigned arithmetic is meant to wrap around.
    x += 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(++p.strengthenRolls);
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;  // splitmix64 finaliser
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return static_cast<int>((x ^ (x >> 31)) % 100);
}

// Prepares prices, wait and stones first, with fallbacks for a missing item or row, so that the
// chain of refusals can simply compare them. Changes are made in the last branch alone.
void strengthen(Exchange& ex, c::CStrengthen& req) {
    Player& p = Services::player(ex);
    s::SStrengthen reply;
    reply.equid = req.equid;
    OwnedItem* item = p.item(req.equid);
    const nlohmann::json* row = item ? ex.tables.find("equip", "type", item->type) : nullptr;
    const int limit = row && Tables::num(*row, "enhance_limit") > 0 ? Tables::num(*row, "enhance_limit") : 15;
    // Step rows are keyed by the equipment's sort and the level to be reached: sort 3 at level 4
    // looks up 305.
    const nlohmann::json* step =
        row ? ex.tables.find("strengthen", "id", Tables::num(*row, "sort") * 100 + item->level + 1) : nullptr;
    const double coinFactor = row ? row->value("strenthenCoinFactor", 1.0) : 1.0;
    const int cost = step ? static_cast<int>(coinFactor * Tables::num(*step, "coin")) : 0;
    const int left = coolDownLeft(p);
    // The price of skipping a minute of cool-down may be stored as text or as a number, so both
    // forms are read. Without the setting, skipping is free.
    const double perMinute = [&] {
        for (const auto& r : ex.tables.rows("config"))
            if (Tables::text(r, "id") == "diamond_per_min" && r.contains("val"))
                return r["val"].is_string() ? std::stod(r["val"].get<std::string>()) : r["val"].get<double>();
        return 0.0;
    }();
    // Part of a minute is charged in proportion and the sum rounded up: 90 seconds at 1 diamond a
    // minute are 1.5, so 2 diamonds. With no wait left the price is 0.
    const int skip = left > 0 ? static_cast<int>(std::ceil(perMinute * left / 60.0)) : 0;
    // The three stone fields are optional; a 0 is an empty one and is left out.
    std::vector<int> stones;
    for (int stone : {req.enId1.value, req.enId2.value, req.enId3.value})
        if (stone) stones.push_back(stone);
    // At least one stone is needed. The same stone named in two fields must be in stock twice,
    // which is why it is compared with its count in the request and not with 1.
    bool enough = !stones.empty();
    for (int stone : stones)
        if (p.countOf(stone) < static_cast<int>(std::count(stones.begin(), stones.end(), stone)))
            enough = false;
    if (!item || !item->isEquip || !row) {
        reply.code = 127;
    } else if (item->level >= limit) {
        reply.code = 5;
    } else if (!step) {
        reply.code = 7;
    } else if (left > 0 && !req.pay) {
        // A running cool-down blocks the attempt unless the client asks to pay for skipping it.
        reply.code = 3;
    } else if (p.diamond < skip) {
        reply.code = 6;
    } else if (p.coin < cost) {
        reply.code = 2;
    } else if (!enough) {
        reply.code = 4;
    } else {
        // A failed attempt spends the stones and coins too; the item keeps its level.
        const bool won = strengthenRoll(p) < strengthenChance(ex.tables, p, *row, item->level + 1, stones);
        // The roll above is drawn after the refusals, so a refused request does not use up a
        // number of the sequence. A chance of 30 wins on rolls 0 to 29; 0 cannot win and 100
        // cannot lose.
        std::vector<OwnedItem> used;
        for (int stone : stones) Rules::take(p, stone, 1, used);
        // Taking the stones can remove entries from the item list and shift the others, so the old
        // pointer must not be used any more.
        item = p.item(req.equid);
        p.coin -= cost;
        p.diamond -= skip;
        if (won) {
            item->level = std::min(item->level + 1, 255);
            // A stat grows only where the piece already has it: a weapon with attack 40 and no hp
            // goes to 45 and gains no hp.
            item->attack += item->attack > 0 ? 5 : 0;
            item->hp += item->hp > 0 ? 20 : 0;
            item->defend += item->defend > 0 ? 2 : 0;
        }
        // The new wait starts after a lost attempt as well as a won one, and it replaces a wait
        // that was just paid off.
        p.strengthenReady = Services::now() + Tables::num(*step, "tired");
        Records::pushCoin(ex, p);
        if (skip) Records::pushDiamond(ex, p);
        Records::pushRemoved(ex, used);
        if (won) Records::pushItemChanges(ex, {*item});
        // The task counts attempts, whether won or lost.
        TaskProgress::count(ex, p, TaskProgress::Strengthen, 0);
        reply.code = won ? 0 : 1;
    }
    // The item is null for an unknown id, and the reply then carries level 0. Level and remaining
    // time are also filled in on refusal.
    reply.level = item ? item->level : 0;
    reply.time = coolDownLeft(p);
    ex.send(reply);
}

// Pays `price` of currency `kind` (1 coins, 2 diamonds) and pushes the new value; false when short.
bool pay(Exchange& ex, Player& p, int kind, int price) {
    // The reference makes the subtraction below act on the player's own field. Any kind other than
    // diamonds is paid in coins.
    int& purse = kind == Rules::Diamonds ? p.diamond : p.coin;
    if (purse < price) return false;
    // A price of 0 succeeds without a push, since the purse has not changed.
    if (price <= 0) return true;
    purse -= price;
    kind == Rules::Diamonds ? Records::pushDiamond(ex, p) : Records::pushCoin(ex, p);
    return true;
}

// Mounting costs the coins of the orb row of the gem's quality; the gem leaves its stack.
void embed(Exchange& ex, c::CEmbed& req) {
    Player& p = Services::player(ex);
    s::SEmbed reply;
    reply.equid = req.equid;
    OwnedItem* item = p.item(req.equid);
    OwnedItem* gem = p.item(req.gemid);
    // The gem must be a loose item with a gem row; everything else leaves row null and is refused
    // with 127.
    const nlohmann::json* row = gem && !gem->isEquip ? Rules::gem(ex.tables, gem->type) : nullptr;
    const nlohmann::json* price =
        row ? ex.tables.find("magicorbs", "level", Tables::num(*row, "quality")) : nullptr;
    if (!item || !item->isEquip || !row) {
        reply.code = 127;
    } else if (static_cast<int>(item->gems.size()) >= item->socketsNum ||
               std::count(item->gems.begin(), item->gems.end(), gem->type) > 0) {
        // The piece has no free socket, or already carries a gem of this type.
        reply.code = 1;
    } else if (!pay(ex, p, price ? Tables::num(*price, "coinType1") : Rules::Coins,
                    price ? Tables::num(*price, "coinCount1") : 0)) {
        // pay stands last in the chain because it takes the money as soon as it is called; a check
        // placed after it could refuse a mounting that is already paid.
        reply.code = 2;
    } else {
        // Type and level are saved now, because the gem entry may be erased a few lines below. A
        // level below 1 counts as 1.
        const int type = gem->type, level = std::max(1, gem->level);
        OwnedItem left = *gem;
        // Lowers the stack and the copy together. A stack of 1 becomes 0 and is erased, and the
        // copy with pile 0 still reports it to the client.
        left.pile = --gem->pile;
        if (gem->pile <= 0) std::erase_if(p.items, [&](const OwnedItem& i) { return i.id == left.id; });
        item = p.item(req.equid);
        Rules::settleGems(ex.tables, p);
        // The three gem lists run in parallel: the same index means the same socket. They must
        // have equal length before these appends, or the new level and value would land beside
        // another gem.
        item->gems.push_back(type);
        item->gemLevels.push_back(level);
        item->gemValues.push_back(Rules::gemValue(*row, level));
        Records::pushRemoved(ex, {left});
        Records::pushItemChanges(ex, {*item});
        reply.code = 0;
    }
    ex.send(reply);
}

// Taking a gem out costs what "jewel_pick" asks for its quality (type 1 coins, else diamonds); the gem
// goes back to the bag at its level.
void unembed(Exchange& ex, c::CUnembed& req) {
    Player& p = Services::player(ex);
    Rules::settleGems(ex.tables, p);
    s::SUnembed reply;
    OwnedItem* item = p.item(req.equid);
    const auto at =
        item ? std::find(item->gems.begin(), item->gems.end(), req.gemid) : std::vector<int>::iterator{};
    // The gem is named by its type, not by an item id. A type that is not mounted leaves row null,
    // and the values derived below fall back to harmless defaults until code 127 is sent.
    const nlohmann::json* row = item && at != item->gems.end() ? Rules::gem(ex.tables, req.gemid) : nullptr;
    const nlohmann::json* price =
        row ? ex.tables.find("jewel_pick", "id", Tables::num(*row, "quality")) : nullptr;
    const int kind = price && Tables::num(*price, "type") != 1 ? Rules::Diamonds : Rules::Coins;
    // The position is kept as an index because it has to address the level and value lists too,
    // where the iterator is of no use.
    const std::size_t socket = row ? static_cast<std::size_t>(at - item->gems.begin()) : 0;
    const int level = row && socket < item->gemLevels.size() ? item->gemLevels[socket] : 1;
    // A returned gem joins a stack of the same type and level that holds fewer than 255. If
    // several fit, the last one found is used.
    OwnedItem* stack = nullptr;
    for (auto& i : p.items)
        if (!i.isEquip && i.type == req.gemid && std::max(1, i.level) == level && i.pile < 255) stack = &i;
    const auto gemsHeld = std::count_if(p.items.begin(), p.items.end(), [&](const OwnedItem& i) {
        return !i.isEquip && Rules::gem(ex.tables, i.type);
    });
    if (!row) {
        reply.code = 127;
    } else if (!stack && gemsHeld >= p.bagprop) {
        // A new cell is needed only when no stack can take the gem, so a full bag does not stop a
        // gem that fits on a stack.
        reply.code = 3;
    } else if (!pay(ex, p, kind, price ? Tables::num(*price, "num") : 0)) {
        reply.code = kind == Rules::Diamonds ? 2 : 1;
    } else {
        for (auto* v : {&item->gemLevels, &item->gemValues})
            if (socket < v->size()) v->erase(v->begin() + static_cast<std::ptrdiff_t>(socket));
        item->gems.erase(item->gems.begin() + static_cast<std::ptrdiff_t>(socket));
        // The copy is taken before the gem goes back to the bag: push_back can move the whole list
        // and leave item pointing to old memory.
        const OwnedItem changedItem = *item;
        if (stack) {
            ++stack->pile;
        } else {
            OwnedItem back;
            back.id = p.nextItemId++;
            back.type = req.gemid;
            back.level = level;
            p.items.push_back(back);
            // Stack now points to the new entry, so the push below reads the same pointer in both
            // cases.
            stack = &p.items.back();
        }
        Records::pushItemChanges(ex, {*stack, changedItem});
        reply.code = 0;
    }
    ex.send(reply);
}

// Unworn pieces of an equipment type, or the stack of any other type.
int available(const Player& p, int type) {
    int n = 0;
    // Worn pieces do not count, so forge cannot use up equipment that a hero is wearing.
    for (const auto& i : p.items)
        if (i.type == type) n += i.isEquip ? (i.equip == 0 ? 1 : 0) : i.pile;
    return n;
}

// Works through the recipes in order and finishes one before it looks at the next. The first
// refusal ends the loop, but what was made before it stays made and is listed in the reply along
// with the error code.
void forge(Exchange& ex, c::CForge& req) {
    Player& p = Services::player(ex);
    s::SForge reply;
    reply.code = 0;
    for (const auto& recipe : req.ids) {
        const nlohmann::json* row = ex.tables.find("forge", "id", recipe->id);
        if (!row) {
            reply.code = 127;
            break;
        }
        auto materials = Tables::groups(Tables::text(*row, "materials"));
        // Groups with fewer than two numbers fail here, which lets the taking loop read m[0] and
        // m[1] without another check. A recipe without materials passes.
        bool enough = std::all_of(materials.begin(), materials.end(),
                                  [&](const auto& m) { return m.size() >= 2 && available(p, m[0]) >= m[1]; });
        bool diamonds = Tables::num(*row, "moneyTyep") == 2;
        int price = Tables::num(*row, "price");
        int& purse = diamonds ? p.diamond : p.coin;
        if (!enough) {
            reply.code = 2;
            break;
        }
        if (purse < price) {
            reply.code = diamonds ? 5 : 4;
            break;
        }
        // A new piece of equipment needs a free cell; the recipe's own equipment material frees none
        // before the check, so nothing is taken when the bag is full.
        const bool makesEquip = ex.tables.find("equip", "type", recipe->id) != nullptr;
        // Bag space counts unworn pieces, since worn ones take no cell.
        const auto carried = std::count_if(p.items.begin(), p.items.end(),
                                           [](const OwnedItem& i) { return i.isEquip && !i.equip; });
        // A recipe keyed by a hero type forges that hero from its souls; it needs a free hero slot.
        const bool makesHero = ex.tables.find("hero", "type", recipe->id) != nullptr;
        // An owned hero is not forged twice: its souls go to its stars.
        if (makesHero && Rules::owns(p, recipe->id)) {
            reply.code = 6;
            break;
        }
        if ((makesEquip && carried >= p.bagequ) ||
            (makesHero && static_cast<int>(p.heroes.size()) >= p.herotab)) {
            reply.code = 3;
            break;
        }
        // From here on the recipe is no longer refused: price, stock, ownership and space have
        // been checked.
        purse -= price;
        std::vector<OwnedItem> used;
        for (const auto& m : materials) {
            // Equipment has no stack to draw from and is removed piece by piece; other materials
            // go through Rules::take.
            if (!ex.tables.find("equip", "type", m[0])) {
                Rules::take(p, m[0], m[1], used);
                continue;
            }
            for (int n = 0; n < m[1]; ++n) {
                auto it = std::find_if(p.items.begin(), p.items.end(), [&](const OwnedItem& i) {
                    return i.isEquip && i.type == m[0] && !i.equip;
                });
                // The piece is copied for the push before the erase makes the iterator invalid.
                used.push_back(*it);
                p.items.erase(it);
            }
        }
        OwnedHero* hero = makesHero ? Rules::addHero(ex.tables, p, recipe->id) : nullptr;
        auto made = makesHero ? std::vector<OwnedItem>{} : Rules::give(ex.tables, p, recipe->id, 1);
        diamonds ? Records::pushDiamond(ex, p) : Records::pushCoin(ex, p);
        Records::pushRemoved(ex, used);
        Records::pushItemChanges(ex, made);
        if (hero) Records::pushHero(ex, *hero);
        auto done = std::make_shared<vo::forgeDoneIds>();
        done->id = recipe->id;  // the type of what was made: the hero's type for a hero
        // Type 1 marks a recipe that yielded neither an item entry nor a hero.
        done->type = made.empty() && !hero ? 1 : 0;
        reply.ids.push_back(done);
    }
    ex.send(reply);
}
}  // namespace

void ItemService::install(Handlers& h) {
    // Requests that only read the player are answered by short lambdas here; the ones that change
    // it have functions of their own.
    h.on<c::CAllgoods>([](Exchange& ex, c::CAllgoods&) { Records::pushAllItems(ex, Services::player(ex)); });
    h.on<c::CSetEquip>(setEquip);
    h.on<c::CShop>(shop);
    h.on<c::CBags>(bags);
    h.on<c::COversellItem>(sell);
    h.on<c::CStrengthen>(strengthen);
    h.on<c::CStrengthenCD>([](Exchange& ex, c::CStrengthenCD&) {
        s::SStrengthenCD reply;
        reply.code = 0;
        reply.time = coolDownLeft(Services::player(ex));
        ex.send(reply);
    });
    h.on<c::CEmbed>(embed);
    h.on<c::CUnembed>(unembed);
    h.on<c::CForge>(forge);
}

}  // namespace devserver
