/*
 * Runs the fights and what belongs to them: stage, nightmare and arena battles, sweeps, and
 * replays of a stage's best clears. A battle request is checked first; then both sides become
 * BattleUnits, the simulator plays the fight from a seed, and the outcome is turned into costs,
 * rewards and one reply. The player's heroes on seats 11 to 19 are the ones that fight. Won stage
 * fights are kept on the player with their units and seed, and the video requests list them and
 * play them again. Arena fights take the same path but leave ranking and prizes to ArenaService.
 */
#include "devserver/BattleService.h"

#include <algorithm>

#include "client/com/net/wire/Relayout.h"
#include "client/game/net/data/c/CBattle.h"
#include "client/game/net/data/c/CFbNightmare.h"
#include "client/game/net/data/c/CFbNightmareInfo.h"
#include "client/game/net/data/c/CSweep.h"
#include "client/game/net/data/c/CVideoInfo.h"
#include "client/game/net/data/c/CVideoRank.h"
#include "client/game/net/data/s/SBattle.h"
#include "client/game/net/data/s/SFbNightmare.h"
#include "client/game/net/data/s/SFbNightmareInfo.h"
#include "client/game/net/data/s/SSweep.h"
#include "client/game/net/data/s/SVideoInfo.h"
#include "client/game/net/data/s/SVideoRank.h"
#include "devserver/Achievements.h"
#include "devserver/ArenaService.h"
#include "devserver/BattleSimulator.h"
#include "devserver/Exchange.h"
#include "devserver/Records.h"
#include "devserver/Rivals.h"
#include "devserver/Rules.h"
#include "devserver/Services.h"
#include "devserver/SocialService.h"
#include "devserver/TaskProgress.h"

namespace devserver {

using namespace game::net::data;

namespace {
// The item type a sweep uses up, one for each raid.
constexpr int SweepTicket = 12;

// Item types a stage produces: the rows of the produce table named by the last number of its list.
std::vector<int> produce(const Tables& t, const nlohmann::json& stage) {
    // Several produce rows can share an id, and each adds its tid: a group ending in 7 brings in
    // the rows with id 7. The order is that of the groups and then of the table, and a type can
    // appear twice. Sweeps step through this order.
    std::vector<int> types;
    for (const auto& g : Tables::groups(Tables::text(stage, "produce"))) {
        if (g.empty()) continue;
        for (const auto& row : t.rows("produce"))
            if (Tables::num(row, "id") == g.back()) types.push_back(Tables::num(row, "tid"));
    }
    return types;
}

// The stage whose nightmare (or hard) twin `id` is, or nullptr.
const nlohmann::json* baseOf(const Tables& t, int id) {
    // Searches the table backwards, from twin to stage; the first row that names `id` is taken.
    for (const auto& row : t.rows("tollgate"))
        if (Tables::num(row, "nightmare") == id) return &row;
    return nullptr;
}

// A nightmare twin opens once its main-line stage is won with three stars, and takes its entry item.
bool nightmareOpen(const Tables& t, Player& p, int id, const nlohmann::json& stage) {
    const nlohmann::json* base = baseOf(t, id);
    if (!base) return true;  // a stage of its own, not a twin
    const int baseId = Tables::num(*base, "id");
    // Twins of stages 1000 to 2000 skip the star test and need just the entry item. For the others
    // the stars are a bit mask, and 7 (1 + 2 + 4) means all three. find() is used so that asking
    // does not add an entry to the player's stars.
    if (baseId < 1000 || baseId > 2000) {
        auto won = p.stars.find(baseId);
        if (won == p.stars.end() || won->second != 7) return false;
    }
    // The first group is item type and amount. A stage without such a pair costs nothing to enter.
    // This is a check alone; battle() takes the item after the fight.
    const auto entry = Tables::groups(Tables::text(stage, "consume"));
    return entry.empty() || entry[0].size() < 2 || p.countOf(entry[0][0]) >= entry[0][1];
}

// Adds `value` to the stat a gem names (1 attack, 2 hp, 3 defend, 4 puncture, 5 hit, 6 dodge, 7 crit,
// 8 critPercentage, 9 anitCrit, 10 toughness).
void addStat(BattleUnit& u, int magicIndex, int value) {
    // The order of this array is the numbering above, shifted to start at 0, so moving an entry
    // changes which stat a gem raises. An index outside 1 to 10 adds nothing.
    int* stat[] = {&u.attack, &u.hp,   &u.defend,         &u.puncture, &u.hit,
                   &u.dodge,  &u.crit, &u.critPercentage, &u.anitCrit, &u.toughness};
    if (magicIndex >= 1 && magicIndex <= 10) *stat[magicIndex - 1] += value;
}

// Keeps a won fight among the stage's three best clears (the lowest line-up power first).
void keepClear(const Tables& t, Player& p, int stageId, const std::vector<BattleUnit>& units,
               std::uint32_t seed) {
    // The units are stored as they fought, help heroes included, so a replay does not depend on
    // what the player's heroes become later. The power counts the player's own line-up without the
    // help heroes.
    StageClear clear;
    clear.name = SocialService::displayName(p);
    clear.picture = p.picture;
    clear.seed = seed;
    clear.units = units;
    for (const auto& h : p.heroes)
        if (h.seat >= 11 && h.seat <= 19) {
            clear.heroes.push_back(h);
            clear.power += BattleService::unit(t, &p, h).power();
        }
    auto& list = p.stageClears[stageId];
    list.push_back(std::move(clear));
    // The new clear was added last and the sort is stable, so at equal power the older one stays
    // ahead. With three clears of power 500 kept, a fourth of 500 ends up last and is cut off.
    std::stable_sort(list.begin(), list.end(),
                     [](const StageClear& a, const StageClear& b) { return a.power < b.power; });
    if (list.size() > 3) list.resize(3);
}

void battle(Exchange& ex, c::CBattle& req) {
    Player& p = Services::player(ex);
    s::SBattle reply;
    // tollgateid is the next main-line stage to win, so one less is the last one won.
    reply.currentCheckPoint = p.tollgateid - 1;
    int stageId = req.currentCheckPoint;
    std::vector<BattleUnit> enemy;
    const nlohmann::json* stage = nullptr;
    // For an arena fight the request's check point is a place on the ladder, not a stage. `stage`
    // then stays null, which keeps the stage rewards further down out of arena fights.
    if (req.type == 3) {
        for (const auto& h : Rivals::lineUp(ex.tables, ArenaService::rivalAt(p, stageId))) {
            BattleUnit u = BattleService::unit(ex.tables, nullptr, h);
            // Moves the robots to the enemy side of the field, as the fight information showed
            // them.
            u.seat += 10;
            enemy.push_back(u);
        }
    } else {
        stage = ex.tables.find("tollgate", "id", stageId);
        if (stage) enemy = BattleSimulator::stageEnemies(ex.tables, *stage);
    }
    // Arena fights have no stage and so cost no stamina; they use up one of the day's fights
    // instead.
    int cost = stage ? Tables::num(*stage, "tired") : 0;
    // Type 1 is a main-line stage, open up to the next one to win; type 3 needs a robot at the
    // place and a fight left; type 5 needs the twin to be open. Except for the arena, the stage
    // must exist in the table.
    bool mayFight = (req.type != 3 || ArenaService::rivalAt(p, stageId) > 0) && (req.type == 3 || stage) &&
                    p.tired >= cost && (req.type != 3 || p.arenaChances > 0) &&
                    (req.type != 1 || stageId <= p.tollgateid) &&
                    (req.type != 5 || (stage && nightmareOpen(ex.tables, p, stageId, *stage)));
    // A refused request leaves before the battle count, stamina and items are touched, so it costs
    // the player nothing.
    if (!mayFight) {
        reply.tried = p.tired;
        reply.success = 0;
        ex.send(reply);
        return;
    }
    // The count is part of the seed, so fighting the same stage again gives a different seed.
    ++p.battles;
    std::vector<BattleUnit> own = BattleService::lineUp(ex.tables, p);
    if (stage) {
        // The stage's help heroes fight on the player's side; a hero placed on their seat stays out.
        for (BattleUnit h : BattleSimulator::monsters(ex.tables, Tables::text(*stage, "help_hero"))) {
            // Help heroes come from the same function with seats on the enemy side; taking off 10
            // brings them over to the player's.
            h.seat -= 10;
            std::erase_if(own, [&](const BattleUnit& u) { return u.seat == h.seat; });
            own.push_back(h);
        }
    }
    // Unsigned arithmetic: nightmare ids (20000 and up) overflow an int here; the seed is the same bits.
    const auto seed = static_cast<std::uint32_t>(p.uid) * 7919u +
                      static_cast<std::uint32_t>(stageId) * 104729u + static_cast<std::uint32_t>(p.battles);
    auto result = BattleSimulator::run(ex.tables, own, enemy, seed);
    // Must come before experience is given below, so that the heroes are stored at the level they
    // fought with.
    if (result.won && stage && req.type != 3) keepClear(ex.tables, p, stageId, own, seed);
    // Stamina is taken for a lost fight as well, and so is the entry item below.
    p.tired -= cost;
    if (req.type == 5) {
        const auto entry = Tables::groups(Tables::text(*stage, "consume"));
        std::vector<OwnedItem> used;
        if (!entry.empty() && entry[0].size() >= 2 && Rules::take(p, entry[0][0], entry[0][1], used))
            Records::pushRemoved(ex, used);
    }
    if (req.type == 3) {
        // The fight is used up whether won or lost. settle then gets the place, not the robot, and
        // looks the robot up itself before it changes the ladder.
        p.arenaChances = std::max(0, p.arenaChances - 1);
        for (const auto& item : ArenaService::settle(ex, p, stageId, result.won)) {
            if (item.isEquip)
                reply.equip.push_back(com::net::wire::relayout<vo::EquipVOS>(*Records::equip(item)));
            else
                reply.props.push_back(com::net::wire::relayout<vo::GoodsVOS>(*Records::goods(item)));
        }
        if (result.won)
            // Arena fights give no experience: each fighter's row as it stands.
            for (const auto& h : p.heroes) {
                if (h.seat < 11 || h.seat > 19) continue;
                auto up = std::make_shared<vo::UpgradeVo>();
                // The row is matched by seat, not by the hero's own id; the stage branch below
                // does the same.
                up->id = h.seat;
                up->level = h.level;
                up->exp = h.exp;
                reply.upgrade.push_back(up);
            }
    }
    if (result.won) Achievements::countToday(ex, p, Achievements::Battles);
    reply.success = result.won ? 1 : 0;
    reply.star = result.stars;
    reply.battleHeroes = result.start;
    reply.battleCommands = result.commands;
    if (result.won && stage) {
        // Winning the newest stage opens the next one; winning an earlier stage again leaves the
        // progress alone.
        if (req.type == 1 && stageId == p.tollgateid) p.tollgateid = stageId + 1;
        // Turns a number of stars into bits: 1 star gives 1, 2 give 3, 3 give 7. Because the mask
        // is added with OR, a later win with fewer stars takes nothing away. The 7 tested
        // elsewhere in these handlers is this full mask.
        int mask = (1 << result.stars) - 1;
        p.stars[stageId] |= mask;
        p.coin += Tables::num(*stage, "gold");
        int exp = Tables::num(*stage, "exp");
        for (auto& h : p.heroes) {
            if (h.seat < 11 || h.seat > 19) continue;
            // Comes before the row is filled, so the reply shows the level and experience after
            // the fight.
            Rules::addExp(ex.tables, h, exp);
            auto up = std::make_shared<vo::UpgradeVo>();
            up->id = h.seat;
            up->level = h.level;
            up->exp = h.exp;
            reply.upgrade.push_back(up);
        }
        // A won battle gives one of each type the stage produces, where a sweep gives one type per
        // raid. The items reach the client in this reply's equip and props lists.
        for (int type : produce(ex.tables, *stage)) {
            for (const auto& item : Rules::give(ex.tables, p, type, 1)) {
                if (item.isEquip)
                    reply.equip.push_back(com::net::wire::relayout<vo::EquipVOS>(*Records::equip(item)));
                else
                    reply.props.push_back(com::net::wire::relayout<vo::GoodsVOS>(*Records::goods(item)));
            }
        }
        TaskProgress::count(ex, p, TaskProgress::ClearStage, stageId);
        // Counts once per group of the monster list, so a monster named in two groups counts
        // twice.
        for (const auto& g : Tables::groups(Tables::text(*stage, "monsters")))
            if (!g.empty()) TaskProgress::count(ex, p, TaskProgress::Defeat, g[0]);
        Records::pushCoin(ex, p);
    }
    // Set again because a win may have moved tollgateid since the top of the function.
    reply.currentCheckPoint = p.tollgateid - 1;
    reply.tried = p.tired;
    ex.send(reply);
}

void nightmareInfo(Exchange& ex, c::CFbNightmareInfo&) {
    Player& p = Services::player(ex);
    s::SFbNightmareInfo reply;
    // The star value sent is the bit mask, so two stars go out as 3.
    for (const auto& [id, mask] : p.stars) {
        auto n = std::make_shared<vo::NightmareInfo>();
        n->id = id;
        n->star = mask;
        reply.nightmareInfo.push_back(n);
    }
    ex.send(reply);
}

void nightmare(Exchange& ex, c::CFbNightmare& req) {
    Player& p = Services::player(ex);
    s::SFbNightmare reply;
    // Answers whether the twin may be entered; no item is taken and no fight starts. Code 1 means
    // that `id` is not a twin or has no stage row of its own, code 2 that its stage lacks stars.
    const nlohmann::json* main = baseOf(ex.tables, req.id);
    if (!main || !ex.tables.find("tollgate", "id", req.id))
        reply.code = 1;
    else if (p.stars[Tables::num(*main, "id")] != 7)
        reply.code = 2;
    else
        reply.code = 0;
    ex.send(reply);
}

void sweep(Exchange& ex, c::CSweep& req) {
    Player& p = Services::player(ex);
    s::SSweep reply;
    const nlohmann::json* stage = ex.tables.find("tollgate", "id", req.gate);
    // A request for 0 raids counts as 1, one for 50 as 10. Stamina and tickets are worked out from
    // this number, not from the one sent.
    int raids = std::clamp(static_cast<int>(req.num), 1, 10);
    int cost = stage ? Tables::num(*stage, "tired") * raids : 0;
    auto stars = p.stars.find(req.gate);
    // This is the star mask, with 0 for a stage not won, which is why it is compared with 7 below.
    const int won = stars == p.stars.end() ? 0 : stars->second;
    // Dungeon stages and their hard twins sweep once won; main-line ones need all three stars.
    const bool dungeon = (req.gate >= 1000 && req.gate <= 2000) || (req.gate > 21000 && req.gate <= 22000);
    if (!stage)
        reply.code = 127;
    else if (dungeon && won == 0)
        reply.code = 4;
    else if (!dungeon && won != 7)
        reply.code = 1;
    else if (p.tired < cost)
        reply.code = 2;
    else if (p.countOf(SweepTicket) < raids)
        reply.code = 3;
    else {
        std::vector<OwnedItem> used, gained;
        // The ticket count was checked above, so the whole amount is there to take. `used`
        // collects what has to be reported to the client as removed.
        Rules::take(p, SweepTicket, raids, used);
        p.tired -= cost;
        auto types = produce(ex.tables, *stage);
        for (int n = 1; n <= raids; ++n) {
            auto raid = std::make_shared<vo::sweepResultVOS>();
            raid->nth = n;
            p.coin += Tables::num(*stage, "gold");
            if (!types.empty()) {
                // The raids go round the produce list: with three types, five raids give the
                // first, second, third, first and second. The test for an empty list also prevents
                // a division by zero here.
                int type = types[static_cast<std::size_t>(n - 1) % types.size()];
                raid->sweepResult.push_back(type);
                for (auto& g : Rules::give(ex.tables, p, type, 1)) gained.push_back(g);
            }
            reply.sweepResult.push_back(raid);
        }
        // The pushes come once, after the loop, and cover the raids together. No fight is
        // simulated, so a sweep pays coins and items but no experience.
        Records::pushRemoved(ex, used);
        Records::pushItemChanges(ex, gained);
        Records::pushCoin(ex, p);
        reply.code = 0;
    }
    reply.tried = p.tired;
    ex.send(reply);
}
// The returned pointer belongs to the reply's list and is valid as long as the reply holds the
// entry.
vo::videoHeroes* videoHero(s::SVideoInfo& reply, const OwnedHero& h) {
    auto vh = std::make_shared<vo::videoHeroes>();
    vh->id = h.id;
    vh->type = h.type;
    vh->seat = h.seat;
    vh->quality = h.quality;
    vh->level = h.level;
    vh->exp = 0;
    vh->hp = h.hp;
    vh->attack = h.attack;
    vh->defend = h.defend;
    vh->hit = h.hit;
    vh->dodge = h.dodge;
    vh->crit = h.crit;
    reply.heroes.push_back(vh);
    return vh.get();
}

// A best clear of a stage: a kept clear of the player's own fights played again from its seed, or,
// before the player has won the stage, robot `id`'s line-up fighting the stage's monsters.
void video(Exchange& ex, c::CVideoInfo& req) {
    Player& p = Services::player(ex);
    s::SVideoInfo reply;
    const nlohmann::json* stage = ex.tables.find("tollgate", "id", req.tollgateid);
    // The id is a rank from 1 to 3, matching the three clears that are kept and the three rows of
    // the video ranking.
    int id = std::clamp(static_cast<int>(req.id), 1, 3);
    auto kept = p.stageClears.find(req.tollgateid);
    if (stage && kept != p.stageClears.end() && !kept->second.empty()) {
        // Once the stage has kept clears they alone are used: with two kept, id 3 gets a reply
        // without a video, not a robot's fight.
        if (static_cast<std::size_t>(id) <= kept->second.size()) {
            const StageClear& clear = kept->second[static_cast<std::size_t>(id - 1)];
            for (const auto& h : clear.heroes) videoHero(reply, h);
            // Units and seed come from the stored clear, while the enemies are read from the stage
            // table again.
            auto result = BattleSimulator::run(ex.tables, clear.units,
                                               BattleSimulator::stageEnemies(ex.tables, *stage), clear.seed);
            auto data = std::make_shared<vo::videoDataInfo>();
            data->iswin = result.won ? 1 : 0;
            data->videoHeroes = com::net::wire::relayoutList<vo::videoHeroesVo>(result.start);
            data->videoCommands = com::net::wire::relayoutList<vo::videoVo>(result.commands);
            reply.videoData.push_back(data);
        }
    } else if (stage) {
        std::vector<BattleUnit> mine;
        for (const auto& h : Rivals::lineUp(ex.tables, id)) {
            videoHero(reply, h);
            // Seats stay as they are, because here the robot fights on the player's side. A null
            // owner means no equipment is counted.
            mine.push_back(BattleService::unit(ex.tables, nullptr, h));
        }
        // The seed depends on the stage and the robot alone, so repeated requests use the same
        // one: stage 5 with robot 2 gives 5 * 31 + 2 = 157.
        auto result = BattleSimulator::run(ex.tables, mine, BattleSimulator::stageEnemies(ex.tables, *stage),
                                           static_cast<std::uint32_t>(req.tollgateid * 31 + id));
        auto data = std::make_shared<vo::videoDataInfo>();
        data->iswin = result.won ? 1 : 0;
        data->videoHeroes = com::net::wire::relayoutList<vo::videoHeroesVo>(result.start);
        data->videoCommands = com::net::wire::relayoutList<vo::videoVo>(result.commands);
        reply.videoData.push_back(data);
    }
    ex.send(reply);
}
}  // namespace

BattleUnit BattleService::unit(const Tables& t, const Player* owner, const OwnedHero& h) {
    // Growth raises hp, attack and defend; the other stats are copied as they are. Level 11,
    // quality 3 and foster 2 give 1 + 0.5 + 0.2 + 0.2 = 1.9, so an attack of 105 becomes 199, with
    // the fraction dropped.
    double growth = 1.0 + 0.05 * (h.level - 1) + 0.1 * (h.quality - 1) + 0.1 * h.foster;
    BattleUnit u;
    u.seat = h.seat;
    u.hp = static_cast<int>(h.hp * growth);
    u.attack = static_cast<int>(h.attack * growth);
    u.defend = static_cast<int>(h.defend * growth);
    u.hit = h.hit;
    u.dodge = h.dodge;
    u.crit = h.crit;
    u.anitCrit = h.anitCrit;
    u.puncture = h.puncture;
    u.critPercentage = h.critPercentage;
    u.toughness = h.toughness;
    // Items are looked up through their owner, so a robot's hero, passed with null, fights without
    // them. The bonuses are added after growth and are not multiplied by it.
    if (owner) {
        for (int id : h.items) {
            // An id of 0 is an empty slot. An id that the owner no longer has is passed over in
            // the same way.
            const OwnedItem* item = id ? owner->item(id) : nullptr;
            if (!item) continue;
            u.hp += item->hp;
            u.attack += item->attack;
            u.defend += item->defend;
            u.hit += item->hit;
            u.dodge += item->dodge;
            u.crit += item->crit;
            u.puncture += item->puncture;
            u.critPercentage += item->critPercentage;
            u.anitCrit += item->anitCrit;
            u.toughness += item->toughness;
            // Gems and their values are two lists matched by position, so the loop stops at the
            // end of the shorter one. A gem missing from the table adds nothing.
            for (std::size_t n = 0; n < item->gems.size() && n < item->gemValues.size(); ++n)
                if (const nlohmann::json* gem = Rules::gem(t, item->gems[n]))
                    addStat(u, Tables::num(*gem, "magicIndex"), item->gemValues[n]);
        }
    }
    // A skill number of 0 means no skill in that slot. A hero type without a table row fights with
    // no skills.
    if (const nlohmann::json* row = t.find("hero", "type", h.type))
        for (const char* k : {"skill1", "skill2", "skill3"})
            if (int s = Tables::num(*row, k)) u.skills.push_back(s);
    return u;
}

// Seats 11 to 19 are the fighting ones; heroes elsewhere stay out. Units come in the order of the
// hero list, not of the seats.
std::vector<BattleUnit> BattleService::lineUp(const Tables& t, const Player& p) {
    std::vector<BattleUnit> out;
    for (const auto& h : p.heroes)
        if (h.seat >= 11 && h.seat <= 19) out.push_back(unit(t, &p, h));
    return out;
}

void BattleService::install(Handlers& h) {
    h.on<c::CBattle>(battle);
    h.on<c::CFbNightmareInfo>(nightmareInfo);
    h.on<c::CFbNightmare>(nightmare);
    h.on<c::CSweep>(sweep);
    h.on<c::CVideoInfo>(video);
    h.on<c::CVideoRank>([](Exchange& ex, c::CVideoRank& req) {
        s::SVideoRank reply;
        const Player& p = Services::player(ex);
        // The same choice as in video(): kept clears if there are some, else robots. Row n here is
        // the clear that id n plays there, with the lowest power first.
        if (auto kept = p.stageClears.find(req.tollgateid);
            kept != p.stageClears.end() && !kept->second.empty()) {
            for (const auto& clear : kept->second) {
                auto r = std::make_shared<vo::videoRankList>();
                r->name = clear.name;
                r->power = clear.power;
                r->picture = clear.picture;
                reply.videoRankInfo.push_back(r);
            }
            ex.send(reply);
            return;
        }
        // Robots 1 to 3 stand in until the player has a kept clear; video() uses the same three
        // line-ups.
        for (int id = 1; id <= 3; ++id) {
            auto r = std::make_shared<vo::videoRankList>();
            r->name = Rivals::name(id);
            r->power = Rivals::power(ex.tables, id);
            r->picture = Rivals::picture(id);
            reply.videoRankInfo.push_back(r);
        }
        ex.send(reply);
    });
}

}  // namespace devserver
