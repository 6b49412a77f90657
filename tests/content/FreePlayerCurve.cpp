/*
 * Builds a fresh Player for each chapter's last stage and sets its power beside that stage's.
 * `campaign` puts the stages in playing order, `takings` adds up what those before the boss pay,
 * and `freePlayerCurve` spends that sum through the devserver's Rules. The sum is a purse that
 * runs down: quality advances and orbs are taken out of it. Levels must come before pieces, since
 * a piece can ask for a level, and power is read last.
 */
#include "FreePlayerCurve.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "devserver/BattleService.h"
#include "devserver/Player.h"
#include "devserver/Rules.h"

namespace content {

using devserver::Rules;
using devserver::Tables;

namespace {

struct Stage {
    int id = 0, chapter = 0, opensAfter = 0;  // opensAfter: the main-line stage a dungeon stage follows
};

// Every stage a player wins once on the way, main line and dungeons, in the order the walk plays them.
std::vector<Stage> campaign(const Tables& t) {
    std::vector<Stage> main, dungeons;
    for (const auto& row : t.rows("mainline")) {
        const int id = Tables::num(row, "id");
        // Keeps only stages that have a tollgate row, which is why later code dereferences its
        // tollgate lookups without a null check.
        if (row.contains("chapterName") || id >= 20000 || !t.find("tollgate", "id", id)) continue;
        Stage s{id, Tables::num(row, "chapterID"), 0};
        if (s.chapter > 100) {
            s.opensAfter = Tables::num(row, "pointID");
            dungeons.push_back(s);
        } else {
            main.push_back(s);
        }
    }
    auto byId = [](const Stage& a, const Stage& b) { return a.id < b.id; };
    std::sort(main.begin(), main.end(), byId);
    std::sort(dungeons.begin(), dungeons.end(), byId);
    std::vector<Stage> out;
    std::size_t d = 0;
    for (const auto& s : main) {
        out.push_back(s);
        // `d` only moves forward, so a dungeon that opens after stage 10 follows stage 10, or the
        // next listed stage if 10 is absent, and holds back the dungeons behind it until then.
        for (; d < dungeons.size() && dungeons[d].opensAfter <= s.id; ++d) out.push_back(dungeons[d]);
    }
    return out;
}

// What the stages before `end` (a position in the campaign) paid: experience, gold and items by type.
struct Takings {
    int exp = 0;
    long long gold = 0;
    std::map<int, int> items;
};

// Each group is a type followed by a count; shorter ones are skipped. Diamonds are left out of the
// sum.
void addGroups(const std::string& text, Takings& into) {
    for (const auto& g : Tables::groups(text)) {
        if (g.size() < 2) continue;
        if (g[0] == Rules::Coins)
            into.gold += g[1];
        else if (g[0] != Rules::Diamonds)
            into.items[g[0]] += g[1];
    }
}

Takings takings(const Tables& t, const std::vector<Stage>& stages, std::size_t end) {
    Takings out;
    std::set<int> chapters;
    for (std::size_t i = 0; i < end; ++i) {
        const nlohmann::json* row = t.find("tollgate", "id", stages[i].id);
        out.exp += Tables::num(*row, "exp");
        out.gold += Tables::num(*row, "gold");
        // The last number of a group is a drop id. Every produce row with that id adds one of its
        // `tid`, so two matching rows give two items.
        const auto produce = Tables::groups(Tables::text(*row, "produce"));
        for (const auto& g : produce)
            if (!g.empty())
                for (const auto& drop : t.rows("produce"))
                    if (Tables::num(drop, "id") == g.back()) ++out.items[Tables::num(drop, "tid")];
        // The chapter gift once its last stage is won.
        for (const auto& prize : t.rows("tollgate_prize"))
            if (Tables::num(prize, "id2") == stages[i].id) addGroups(Tables::text(prize, "prize"), out);
    }
    return out;
}

// Weighs pieces against each other: 10 attack, 20 hp and 5 defend score 95.
int pieceScore(const devserver::OwnedItem& i) {
    return i.attack * 7 + i.hp + i.defend;
}

}  // namespace

std::vector<ChapterPower> freePlayerCurve(const Tables& t) {
    const auto stages = campaign(t);
    // Later positions overwrite earlier ones, leaving the last. The map also sets the order of the
    // result, so dungeons, numbered above 100, come after the main line.
    std::map<int, std::size_t> lastOf;  // chapter -> position of its last stage
    for (std::size_t i = 0; i < stages.size(); ++i) lastOf[stages[i].chapter] = i;

    std::vector<const nlohmann::json*> others;  // recruits, weakest first
    for (const auto& row : t.rows("hero"))
        if (Tables::num(row, "type") != Rules::StartHero) others.push_back(&row);
    std::sort(others.begin(), others.end(), [](const auto* a, const auto* b) {
        return Tables::num(*a, "attack") < Tables::num(*b, "attack");
    });

    std::vector<ChapterPower> out;
    for (const auto& [chapter, at] : lastOf) {
        const Stage& boss = stages[at];
        Takings got = takings(t, stages, at);
        devserver::Player p;
        // A dungeon boss is measured by main-line progress: if it opens after stage 40, the player
        // stands at stage 41. This has to be set before the line-up limit is asked for.
        p.tollgateid = chapter > 100 ? boss.opensAfter + 1 : boss.id;
        const int size = Rules::lineUpLimit(t, p);
        std::vector<int> types{Rules::StartHero};
        for (std::size_t i = 0; types.size() < static_cast<std::size_t>(size) && i < others.size(); ++i)
            types.push_back(Tables::num(*others[i], "type"));
        for (int type : types) {
            devserver::OwnedHero* h = Rules::addHero(t, p, type);
            h->seat = 11 + static_cast<int>(p.heroes.size()) - 1;
            // Every hero gets the full sum, not a share of it.
            Rules::addExp(t, *h, got.exp);
        }
        // Quality advance for the whole line-up while the stones and the gold last.
        for (;;) {
            // All heroes advance together, so the first one's quality stands for the line-up.
            // Quality 7, a missing row or a row of another type also ends the loop.
            const nlohmann::json* row = t.find("purge", "level", p.heroes[0].quality);
            if (!row || p.heroes[0].quality >= 7 || Tables::num(*row, "type") != 1) break;
            const auto mats = Tables::groups(Tables::text(*row, "materials"));
            const int n = static_cast<int>(p.heroes.size());
            // Costs are per hero: at 1000 gold and 5 stones each, three heroes need 3000 gold and
            // 15 stones. A row without a usable first material group costs gold alone.
            const long long price = static_cast<long long>(Tables::num(*row, "num")) * n;
            const int stone = !mats.empty() && mats[0].size() >= 2 ? mats[0][0] : 0;
            const int stones = stone ? mats[0][1] * n : 0;
            if (got.gold < price || (stone && got.items[stone] < stones)) break;
            got.gold -= price;
            if (stone) got.items[stone] -= stones;
            const auto arg = [&](int q) {
                const nlohmann::json* r = t.find("heroquality", "quality", q);
                return r ? r->at("arg").get<double>() : 1.0;
            };
            for (auto& h : p.heroes) {
                // Dividing by the old factor first keeps the factors from piling up. Going from
                // 1.0 to 1.2, a stat of 101 becomes 121.2 and is rounded up to 122.
                const double a = arg(h.quality), a2 = arg(h.quality + 1);
                for (int* v : {&h.hp, &h.attack, &h.defend, &h.puncture, &h.hit, &h.dodge, &h.crit,
                               &h.critPercentage, &h.anitCrit, &h.toughness})
                    *v = static_cast<int>(std::ceil(*v / a * a2));
                ++h.quality;
            }
        }
        // The pieces dropped, the best of each seat to the heroes in turn.
        for (const auto& [type, count] : got.items)
            if (t.find("equip", "type", type)) Rules::give(t, p, type, count);
        std::set<int> worn;
        int pieces = 0, gems = 0;
        // For each seat the first hero chooses before the others, and `worn` keeps one piece from
        // going to two heroes. On equal scores the earlier piece stays.
        for (int seat = 1; seat <= 5; ++seat) {
            for (auto& h : p.heroes) {
                devserver::OwnedItem* best = nullptr;
                for (auto& item : p.items) {
                    const nlohmann::json* row = item.isEquip ? t.find("equip", "type", item.type) : nullptr;
                    if (!row || worn.count(item.id) || Tables::num(*row, "seat") != seat ||
                        Tables::num(*row, "limitLevel") > h.level)
                        continue;
                    if (!best || pieceScore(item) > pieceScore(*best)) best = &item;
                }
                if (!best) continue;
                worn.insert(best->id);
                h.items[static_cast<std::size_t>(seat - 1)] = best->id;
                ++pieces;
                // Its sockets take orbs of kinds it does not hold yet, at level 1, the strongest first.
                std::vector<std::pair<int, int>> orbs;  // value in power, type
                // The list is made anew for each piece from what is left, with each type in it
                // once, so a piece cannot take two orbs of one type.
                for (const auto& [type, count] : got.items)
                    if (const nlohmann::json* gem = count > 0 ? Rules::gem(t, type) : nullptr) {
                        const int value = Rules::gemValue(*gem, 1);
                        const int index = Tables::num(*gem, "magicIndex");
                        // Brings the kinds to one scale for sorting: a raw value of 700 ranks as
                        // 700, 100 or 7, depending on the index.
                        orbs.emplace_back(index == 1 ? value : index == 2 ? value / 7 : value / 100, type);
                    }
                std::sort(orbs.rbegin(), orbs.rend());
                for (const auto& [value, type] : orbs) {
                    if (static_cast<int>(best->gems.size()) >= best->socketsNum) break;
                    --got.items[type];
                    best->gems.push_back(type);
                    best->gemValues.push_back(Rules::gemValue(*Rules::gem(t, type), 1));
                    ++gems;
                }
            }
        }
        ChapterPower c;
        c.chapter = chapter;
        c.boss = boss.id;
        c.heroes = size;
        c.level = p.heroes[0].level;
        c.quality = p.heroes[0].quality;
        c.pieces = pieces;
        c.gems = gems;
        for (const auto& h : p.heroes) c.player += devserver::BattleService::unit(t, &p, h).power();
        c.enemy = Tables::num(*t.find("tollgate", "id", boss.id), "power");
        out.push_back(c);
    }
    return out;
}

}  // namespace content
