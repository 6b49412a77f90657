/*
 * Changes a Player according to the tables: starting values, new heroes, items given and taken,
 * gem values, experience and line-up size. These functions send nothing; they return or collect
 * copies of what changed, and the caller does the pushing. give and take work on the player's own
 * lists, and addHero hands back the stored hero so that the caller can finish setting it up.
 */
#include "devserver/Rules.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace devserver {

namespace {
// Hero and equipment rows share these column names, so addHero and give both fill their stats
// here.
void stats(const nlohmann::json& row, int& hp, int& attack, int& defend, int& puncture, int& hit, int& dodge,
           int& crit, int& critPercentage, int& anitCrit, int& toughness) {
    hp = Tables::num(row, "hp");
    attack = Tables::num(row, "attack");
    defend = Tables::num(row, "defend");
    puncture = Tables::num(row, "puncture");
    hit = Tables::num(row, "hit");
    dodge = Tables::num(row, "dodge");
    crit = Tables::num(row, "crit");
    critPercentage = Tables::num(row, "critPercentage");
    anitCrit = Tables::num(row, "anitCrit");
    toughness = Tables::num(row, "toughness");
}
}  // namespace

void Rules::startRole(const Tables& t, Player& p) {
    // Raises progress to 2 without lowering a player who is already further.
    p.progress = std::max(p.progress, 2);
    p.coin = t.config("start_coin", 10000);
    p.diamond = t.config("start_diamond", 500);
    p.tired = maxTired(t);
    p.horn = 5;
    p.tollgateid = 1;
    p.tollgateprize = 1;
    p.herotab = 10;
    for (const auto& row : t.rows("dispark")) p.duz[Tables::num(row, "id")] = 0;
    // addHero yields null when the table has no such hero, and the role then starts without one.
    if (OwnedHero* h = addHero(t, p, StartHero)) h->seat = 15;
    MailEntry welcome;
    welcome.id = p.nextMailId++;
    welcome.from = "System";
    welcome.content = "Welcome! A small gift for your first steps.";
    // The mail's time is the moment it runs out, not the moment it was sent: seven days ahead.
    welcome.time = static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count()) +
                   7 * 86400;
    welcome.items = {{Coins, 1000, 0}, {12, 2, 0}};
    p.mail.push_back(welcome);
}

// The pointer leads to the stored hero, not a copy, so a seat or quality set through it belongs to
// the player.
OwnedHero* Rules::addHero(const Tables& t, Player& p, int type) {
    const nlohmann::json* row = t.find("hero", "type", type);
    if (!row) return nullptr;
    OwnedHero h;
    h.id = p.nextHeroId++;
    h.type = type;
    h.quality = std::max(1, Tables::num(*row, "quality"));
    h.level = std::max(1, Tables::num(*row, "level"));
    h.foster = Tables::num(*row, "foster");
    stats(*row, h.hp, h.attack, h.defend, h.puncture, h.hit, h.dodge, h.crit, h.critPercentage, h.anitCrit,
          h.toughness);
    p.heroes.push_back(h);
    return &p.heroes.back();
}

bool Rules::owns(const Player& p, int type) {
    return std::any_of(p.heroes.begin(), p.heroes.end(),
                       [type](const OwnedHero& h) { return h.type == type; });
}

int Rules::duplicateSouls(const Tables& t) {
    const nlohmann::json* row = t.find("hero_starc", "star", 1);
    // At least 1, so a hero gained again still yields something; 10 when the table has no row for
    // the first star.
    return std::max(1, row ? Tables::num(*row, "materialNum") : 10);
}

// The type is tried as a currency, then as equipment, then as a stacked item; an unknown type or a
// count below 1 changes nothing. Currencies return an empty list, so a caller finds those changes
// by comparing the counters.
std::vector<OwnedItem> Rules::give(const Tables& t, Player& p, int type, int count) {
    std::vector<OwnedItem> changed;
    if (count <= 0) return changed;
    // Counters stop at the largest int rather than wrap.
    auto add = [count](int& counter) {
        // The room left is tested by subtraction, because adding first could itself overflow.
        counter = counter > std::numeric_limits<int>::max() - count ? std::numeric_limits<int>::max()
                                                                    : counter + count;
    };
    switch (type) {
        case Coins:
            add(p.coin);
            return changed;
        case Diamonds:
            add(p.diamond);
            return changed;
        case LuckyStars:
            add(p.luck);
            return changed;
        case Horns:
            add(p.horn);
            return changed;
        default:
            break;
    }
    if (const nlohmann::json* row = t.find("equip", "type", type)) {
        // One call makes at most 100 pieces, whatever the count.
        for (int n = 0; n < count && n < 100; ++n) {
            OwnedItem i;
            // Stacks draw from the same counter without the base: counter value 7 becomes 100007
            // for equipment and 7 for a stack.
            i.id = EquipIdBase + p.nextItemId++;
            i.type = type;
            i.isEquip = true;
            i.pile = 1;
            // Weapons and armour of better quality carry more gem sockets; titles carry none.
            const int sort = Tables::num(*row, "sort");
            // Quality 3 gives 2 sockets, quality 1 gives none, and quality 6 or more gives 5.
            i.socketsNum = sort >= 1 && sort <= 4 ? std::clamp(Tables::num(*row, "quality") - 1, 0, 5) : 0;
            stats(*row, i.hp, i.attack, i.defend, i.puncture, i.hit, i.dodge, i.crit, i.critPercentage,
                  i.anitCrit, i.toughness);
            p.items.push_back(i);
            changed.push_back(i);
        }
        return changed;
    }
    if (!t.find("item", "type", type)) return changed;
    OwnedItem* s = p.stack(type);
    if (!s) {
        OwnedItem i;
        i.id = p.nextItemId++;
        i.type = type;
        // A new stack starts empty because the shared line below adds the count.
        i.pile = 0;
        p.items.push_back(i);
        s = &p.items.back();
    }
    // 250 plus 10 ends at 255, and the surplus is not kept.
    s->pile = std::min(255, s->pile + count);  // a stack travels as one byte
    changed.push_back(*s);
    return changed;
}

// A used-up stack leaves the player's list, but its copy in changed has pile 0, so the caller can
// still report it. Nothing is touched when the stack is missing or too small.
bool Rules::take(Player& p, int type, int count, std::vector<OwnedItem>& changed) {
    OwnedItem* s = p.stack(type);
    if (!s || s->pile < count) return false;
    s->pile -= count;
    changed.push_back(*s);
    // The id is read from the copy, since erasing can shift the element s points to.
    if (s->pile == 0) std::erase_if(p.items, [&](const OwnedItem& i) { return i.id == changed.back().id; });
    return true;
}

const nlohmann::json* Rules::gem(const Tables& t, int type) {
    const nlohmann::json* row = t.find("item", "type", type);
    return row && Tables::num(*row, "tab") == 2 && Tables::num(*row, "sort") == 4 ? row : nullptr;
}

// control2 5 at level 3 gives 5 x 3 x 13 = 195, and (195 + 9) / 10 = 20. The product is built as
// long long so that it does not overflow int before the cap.
int Rules::gemValue(const nlohmann::json& gem, int level) {
    // In whole numbers: control2 x level x (10 + level) / 10, rounded up.
    const long long v = static_cast<long long>(Tables::num(gem, "control2")) * level * (10 + level);
    return static_cast<int>(std::min<long long>((v + 9) / 10, std::numeric_limits<int>::max()));
}

// Brings gemLevels and gemValues to the length of gems. Values already present are kept, and just
// the missing tail is worked out.
void Rules::settleGems(const Tables& t, Player& p) {
    for (auto& i : p.items) {
        if (!i.isEquip) continue;
        // Levels come first because the value of a missing entry is computed from its level.
        i.gemLevels.resize(i.gems.size(), 1);
        for (std::size_t n = i.gemValues.size(); n < i.gems.size(); ++n) {
            const nlohmann::json* row = gem(t, i.gems[n]);
            i.gemValues.push_back(row ? gemValue(*row, std::max(1, i.gemLevels[n])) : 0);
        }
        // Drops values beyond the number of mounted gems.
        i.gemValues.resize(i.gems.size());
    }
}

int Rules::expToNext(const Tables& t, int level) {
    const nlohmann::json* row = t.find("exp", "id", level);
    return row ? Tables::num(*row, "exp") : 0;
}

// One gain can pass several levels. If level 1 needs 100 and level 2 needs 150, a hero with 90 who
// gains 200 has 290, pays 100 and then 150, and stands at level 3 with 40. A negative gain counts
// as 0.
bool Rules::addExp(const Tables& t, OwnedHero& h, int exp) {
    int before = h.level;
    h.exp += std::max(0, exp);
    for (int need = expToNext(t, h.level); need > 0 && h.exp >= need; need = expToNext(t, h.level)) {
        // Without a row for the next level the hero stays where it is, with experience held at the
        // amount needed.
        if (!t.find("exp", "id", h.level + 1)) {
            h.exp = std::min(h.exp, need);
            break;
        }
        h.exp -= need;
        ++h.level;
    }
    return h.level != before;
}

int Rules::lineUpLimit(const Tables& t, const Player& p) {
    int limit = 1;
    for (const auto& row : t.rows("hero_total"))
        if (p.tollgateid > Tables::num(row, "id")) limit = std::max(limit, Tables::num(row, "maxcount"));
    return std::max(limit, 1);
}

}  // namespace devserver
