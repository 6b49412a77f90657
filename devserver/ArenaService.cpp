/*
 * Answers the arena's requests: registration, the ranking, rivals' line-ups, buying fights, the
 * honour shop, reports and the defence. Each player has a ranking of their own: arenaLadder lists
 * robot ids by place, with 0 standing for the player, and the helpers here read places from it.
 * Registering a name creates the ladder; after that the client can ask for the ranking and for the
 * rival at a place. The fight itself runs in the battle service, which finds the robot with
 * rivalAt and hands the outcome to settle. Where a reply has a code, 0 means success.
 */
#include "devserver/ArenaService.h"

#include <algorithm>

#include "client/game/net/data/c/CArena_RivalFightInfo.h"
#include "client/game/net/data/c/CColiseumBuy.h"
#include "client/game/net/data/c/CColiseumChance.h"
#include "client/game/net/data/c/CColiseumPoses.h"
#include "client/game/net/data/c/CColiseumRankInfo.h"
#include "client/game/net/data/c/CColiseumRegister.h"
#include "client/game/net/data/c/CColiseumReport.h"
#include "client/game/net/data/c/CColiseumRivalFightInfo.h"
#include "client/game/net/data/c/CColiseumRivalHero.h"
#include "client/game/net/data/c/CGetColiseumPoses.h"
#include "client/game/net/data/s/SArena_RivalFightInfo.h"
#include "client/game/net/data/s/SColiseumBuy.h"
#include "client/game/net/data/s/SColiseumChance.h"
#include "client/game/net/data/s/SColiseumPoses.h"
#include "client/game/net/data/s/SColiseumPrizeSend.h"
#include "client/game/net/data/s/SColiseumRankInfo.h"
#include "client/game/net/data/s/SColiseumRegister.h"
#include "client/game/net/data/s/SColiseumReport.h"
#include "client/game/net/data/s/SColiseumRivalFightInfo.h"
#include "client/game/net/data/s/SColiseumRivalHero.h"
#include "client/game/net/data/s/SColiseumSend.h"
#include "client/game/net/data/s/SGetColiseumPoses.h"
#include "devserver/Announcements.h"
#include "devserver/BattleService.h"
#include "devserver/Exchange.h"
#include "devserver/Records.h"
#include "devserver/Rewards.h"
#include "devserver/Rivals.h"
#include "devserver/Rules.h"
#include "devserver/Services.h"
#include "devserver/World.h"

namespace devserver {

using namespace game::net::data;

namespace {
// `Unit` is ColiseumRivalMessage or the old arena's RivalMessage (one layout).
template <class Unit>
wire::list<wire::Ptr<Unit>> rivalLineUp(const Tables& t, int id) {
    wire::list<wire::Ptr<Unit>> out;
    for (const auto& h : Rivals::lineUp(t, id)) {
        auto m = std::make_shared<Unit>();
        m->type = h.type;
        m->level = h.level;
        // The hit points the battle starts the unit with.
        m->hp = BattleService::unit(t, nullptr, h).hp;
        // Line-ups come with seats on the player's side; adding 10 moves them to the enemy side,
        // so seat 12 goes out as 22. The battle adds the same 10 to the units it fights with, so
        // the two must change together.
        m->seat = h.seat + 10;
        m->weapon = 0;
        out.push_back(m);
    }
    return out;
}

constexpr int RobotRole = 1000000;  // robots' role ids: RobotRole + robot id

// Built on first use, and not before the player has an arena name, so an unregistered player gets
// an empty list. A new ladder holds robots 1 to Rivals::Count in order and then 0, the player, in
// last place. The reference is to the player's own list, so changes made through it last.
std::vector<int>& ladder(Player& p) {
    if (p.arenaLadder.empty() && !p.arenaname.empty()) {
        for (int id = 1; id <= Rivals::Count; ++id) p.arenaLadder.push_back(id);
        p.arenaLadder.push_back(0);
    }
    return p.arenaLadder;
}

// Gives the place counted from 1; robot 0 asks for the player's own. The answer 0 means the id is
// not on the ladder, as for an unregistered player, whose ladder is empty.
int placeOf(Player& p, int robot) {
    auto& l = ladder(p);
    auto it = std::find(l.begin(), l.end(), robot);
    return it == l.end() ? 0 : static_cast<int>(it - l.begin()) + 1;
}

// Adds up the stored stats of the defending heroes, with hp divided in whole numbers: attack 100,
// hp 503 and defend 40 give 200 + 100 + 40 = 340. A hero of the defence that the player no longer
// has adds nothing.
int defencePower(Player& p) {
    int power = 0;
    for (const auto& entry : p.arenaDefence)
        if (const OwnedHero* h = p.hero(entry.first)) power += h->attack * 2 + h->hp / 5 + h->defend;
    return power;
}

void registerArena(Exchange& ex, c::CColiseumRegister& req) {
    Player& p = Services::player(ex);
    s::SColiseumRegister reply;
    bool taken = false;
    // The player's own entry is left out, so registering again under the same name is not refused.
    // Robot names count as taken too, since they stand in the same ranking.
    for (const auto& [name, other] : ex.world.players())
        taken = taken || (other.uid != p.uid && other.arenaname == req.name);
    for (int id = 1; id <= Rivals::Count; ++id) taken = taken || Rivals::name(id) == req.name;
    // The length is tested first, so an empty or overlong name gets code 2 whether or not it is
    // taken.
    if (req.name.empty() || req.name.size() > 48) {
        reply.code = 2;
    } else if (taken) {
        reply.code = 1;
    } else {
        p.arenaname = req.name;
        p.picture = req.picture;
        // The name must be set by now, because ladder() builds nothing without one and placeOf
        // would then give 0. On a second registration the existing ladder stays, and with it the
        // place already won.
        ladder(p);
        p.arenaRank = placeOf(p, 0);
        // The first defence: the battle line-up.
        if (p.arenaDefence.empty())
            for (const auto& h : p.heroes)
                if (h.seat >= 11 && h.seat <= 19) p.arenaDefence[h.id] = h.seat - 10;
        reply.code = 0;
    }
    ex.send(reply);
}

// `place` is used as an index without a check, so it must lie between 1 and the ladder's size;
// rankInfo keeps its loop within those bounds.
engine::Ptr<vo::ColiseumRankInfo> row(Exchange& ex, Player& p, int place) {
    auto r = std::make_shared<vo::ColiseumRankInfo>();
    const int robot = ladder(p)[static_cast<std::size_t>(place - 1)];
    // Both pos and id carry the place, which is what fightInfo reads from its request's id unless
    // the fight is a revenge.
    r->pos = place;
    r->id = place;
    if (robot == 0) {
        r->rid = p.uid;
        r->name = p.arenaname;
        r->picture = p.picture;
        r->power = defencePower(p);
    } else {
        r->rid = RobotRole + robot;
        r->name = Rivals::name(robot);
        r->picture = Rivals::picture(robot);
        r->power = Rivals::power(ex.tables, robot);
    }
    return r;
}

void rankInfo(Exchange& ex, c::CColiseumRankInfo&) {
    Player& p = Services::player(ex);
    s::SColiseumRankInfo reply;
    const int own = placeOf(p, 0);
    // arenaRank is a copy; the ladder decides the place, so the copy is refreshed from it.
    p.arenaRank = own;
    reply.rank = own;
    reply.exp = p.honor;
    reply.level = p.rankLevel;
    reply.wars = p.arenaChances;
    reply.chance = p.arenaBuys;
    reply.cd = 0;
    if (own > 0) {
        // Five places above the player, the player's own and two below.
        const int last = static_cast<int>(ladder(p).size());
        // The window is cut at both ends of the ladder: at place 3 it runs from 1 to 5, and in
        // last place it ends with the player's own row.
        for (int place = std::max(1, own - 5); place <= std::min(last, own + 2); ++place)
            reply.targets.push_back(row(ex, p, place));
    }
    ex.send(reply);
}

void fightInfo(Exchange& ex, c::CColiseumRivalFightInfo& req) {
    Player& p = Services::player(ex);
    s::SColiseumRivalFightInfo reply;
    int place = 0;
    if (req.type == 2) {
        // Revenge: the report's id is the robot's id, wherever it stands now.
        place = placeOf(p, req.id);
    } else {
        place = req.id;
    }
    reply.id = place;
    const int robot = ArenaService::rivalAt(p, place);
    // The order of these tests matters: rivalAt gives 0 both for the player's own place and for
    // one off the ladder, so the own place is tested first to get code 3 and not 4. No fight is
    // used up here; the battle does that.
    if (p.arenaname.empty())
        reply.code = 127;
    else if (place == placeOf(p, 0))
        reply.code = 3;  // the player's own place
    else if (robot == 0 || (req.type == 1 && req.index != req.id))
        reply.code = 4;  // the ranking moved
    else if (p.arenaChances <= 0)
        reply.code = 1;
    else {
        reply.code = 0;
        reply.messege = rivalLineUp<vo::ColiseumRivalMessage>(ex.tables, robot);
    }
    ex.send(reply);
}

void rivalHero(Exchange& ex, c::CColiseumRivalHero& req) {
    s::SColiseumRivalHero reply;
    // Takes RobotRole off again, so 1000007 becomes robot 7. The clamp brings other numbers to the
    // nearest robot, which keeps the lookups below within 1 to Rivals::Count.
    int id = std::clamp(static_cast<int>(req.id) - RobotRole, 1, Rivals::Count);
    Player& p = Services::player(ex);
    reply.name = Rivals::name(id);
    reply.guild = "";
    reply.rank = placeOf(p, id);
    // Derived from the id alone: robot 1 shows the most wins, Rivals::Count - 1, and the last
    // robot 0. The vip level below runs from 1 to 4 in the same way: robot 3 shows 4, robot 4
    // shows 1.
    reply.wins = Rivals::Count - id;
    reply.combat = Rivals::power(ex.tables, id);
    reply.pic = Rivals::picture(id);
    reply.vip = static_cast<std::uint8_t>(id % 4 + 1);
    for (const auto& h : Rivals::lineUp(ex.tables, id)) {
        auto vo = std::make_shared<vo::ColiseumRivalHeroVO>();
        vo->type = h.type;
        // The seat as the line-up has it, without the 10 that rivalLineUp adds for the enemy side.
        vo->seat = h.seat;
        reply.heroes.push_back(vo);
    }
    ex.send(reply);
}

void buyChance(Exchange& ex, c::CColiseumChance&) {
    Player& p = Services::player(ex);
    s::SColiseumChance reply;
    const nlohmann::json* vipRow = ex.tables.find("vip", "id", p.vip + 1);  // rows from VIP 0
    const int allowed = vipRow ? Tables::num(*vipRow, "jingji_buy") : 0;
    const int b = p.arenaBuys;
    // The price climbs with the purchases already made: 30 for the first (0 + 10 + 20), 55 for the
    // second (15 + 20 + 20), 90 for the third (30 + 40 + 20). The shift stops at 20 so that it
    // cannot run past an int.
    const int price = 15 * b + 10 * (1 << std::min(b, 20)) + 20;
    // Without a vip row `allowed` is 0, so the purchase is refused here before the diamonds are
    // looked at.
    if (b + 1 > allowed) {
        reply.code = 4;
    } else if (p.diamond < price) {
        reply.code = 1;
    } else {
        p.diamond -= price;
        p.arenaChances += ArenaService::FightsPerPurchase;
        ++p.arenaBuys;
        Records::pushDiamond(ex, p);
        reply.code = 0;
    }
    reply.num = static_cast<std::uint8_t>(p.arenaBuys);
    reply.wars = p.arenaChances;
    ex.send(reply);
}
}  // namespace

void ArenaService::newDay(Player& p, int day) {
    if (p.arenaDay == day) return;
    // A negative arenaDay means no day has been noted yet, so the first look just records the day.
    // Later, 2 fights left become 5, while 8 left stay 8.
    if (p.arenaDay >= 0) {
        p.arenaChances = std::max(p.arenaChances, DailyFights);
        p.arenaBuys = 0;
    }
    p.arenaDay = day;
}

int ArenaService::rivalAt(Player& p, int place) {
    auto& l = ladder(p);
    if (place < 1 || place > static_cast<int>(l.size())) return 0;
    return l[static_cast<std::size_t>(place - 1)];
}

std::vector<OwnedItem> ArenaService::settle(Exchange& ex, Player& p, int place, bool won) {
    std::vector<OwnedItem> items;
    // Read before the swap below, after which this place may hold the player. A place without a
    // robot ends here, with no report and no prize.
    const int robot = rivalAt(p, place);
    if (robot == 0) return items;
    p.arenaReports.push_back({robot, won ? 1 : 0, Rivals::power(ex.tables, robot)});
    // Reports run from oldest to newest, and the oldest goes once there are more than 20.
    if (p.arenaReports.size() > 20) p.arenaReports.erase(p.arenaReports.begin());
    // A robot at `place` means the ladder exists and contains the player, so `own` is at least 1
    // and both indexes hold. Winning at place 18 from place 21 puts the player on 18 and the robot
    // on 21; the places between do not move.
    const int own = placeOf(p, 0);
    if (won && place < own)
        std::swap(p.arenaLadder[static_cast<std::size_t>(place - 1)],
                  p.arenaLadder[static_cast<std::size_t>(own - 1)]);
    p.arenaRank = placeOf(p, 0);
    if (won) {
        p.honor += WinHonor;
        p.coin += WinGold;
        Records::pushHonor(ex, p);
        Records::pushCoin(ex, p);
        // The items are added to the player here; the returned list lets the battle show them in
        // its own reply.
        for (int type : WinItems)
            for (auto& item : Rules::give(ex.tables, p, type, 1)) items.push_back(std::move(item));
        s::SColiseumPrizeSend prize;
        prize.diamond = 0;
        prize.gold = WinGold;
        prize.honor = WinHonor;
        ex.send(prize);
        // arenaWins goes up with each won fight, so the announcement is made when it reaches 1 and
        // not again.
        if (++p.arenaWins == 1) Announcements::firstArenaWin(ex, p);
    }
    // The reports changed, and with a won fight the ranking too.
    s::SColiseumSend changed;
    changed.type = 2;
    ex.send(changed);
    if (won) {
        changed.type = 1;
        ex.send(changed);
    }
    return items;
}

void ArenaService::install(Handlers& h) {
    h.on<c::CColiseumRegister>(registerArena);
    h.on<c::CColiseumRankInfo>(rankInfo);
    h.on<c::CColiseumRivalFightInfo>(fightInfo);
    h.on<c::CColiseumRivalHero>(rivalHero);
    h.on<c::CColiseumChance>(buyChance);
    h.on<c::CColiseumBuy>([](Exchange& ex, c::CColiseumBuy& req) {
        Player& p = Services::player(ex);
        s::SColiseumBuy reply;
        const nlohmann::json* row = ex.tables.find("new_convert", "id", req.id);
        if (!row) {
            reply.code = 127;
        } else if (p.honor < Tables::num(*row, "price")) {
            reply.code = 1;
        } else {
            p.honor -= Tables::num(*row, "price");
            Records::pushHonor(ex, p);
            // The request's id is both the shop row and the thing granted. The honour has already
            // been taken and pushed by now.
            Rewards::grant(ex, p, {{req.id, 1, 0}});
            reply.code = 0;
        }
        ex.send(reply);
    });
    h.on<c::CColiseumReport>([](Exchange& ex, c::CColiseumReport&) {
        s::SColiseumReport reply;
        // The combat figure is the one stored at the time of the fight, while name and picture are
        // looked up now. The id sent is the robot's, which fightInfo takes for a revenge.
        for (const auto& [rival, won, power] : Services::player(ex).arenaReports) {
            auto r = std::make_shared<vo::ColiseumReportList>();
            r->id = rival;
            r->name = Rivals::name(rival);
            r->win = won;
            r->combat = power;
            r->pic = Rivals::picture(rival);
            reply.lists.push_back(r);
        }
        ex.send(reply);
    });
    h.on<c::CColiseumPoses>([](Exchange& ex, c::CColiseumPoses& req) {
        Player& p = Services::player(ex);
        s::SColiseumPoses reply;
        bool ok = std::all_of(req.poses.begin(), req.poses.end(), [&](const auto& pos) {
            return p.hero(pos->id) && pos->pos >= 1 && pos->pos <= 9;
        });
        // all_of is true for an empty list, so emptiness needs its own test; a defence has 1 to 5
        // heroes.
        ok = ok && !req.poses.empty() && req.poses.size() <= 5;
        if (ok) {
            // The old defence is cleared after the whole request has passed, so a refused one
            // leaves it as it was.
            p.arenaDefence.clear();
            for (const auto& pos : req.poses) p.arenaDefence[pos->id] = pos->pos;
        }
        reply.code = ok ? 0 : 1;
        ex.send(reply);
    });
    h.on<c::CGetColiseumPoses>([](Exchange& ex, c::CGetColiseumPoses&) {
        s::SGetColiseumPoses reply;
        for (const auto& [id, cell] : Services::player(ex).arenaDefence) {
            auto pos = std::make_shared<vo::getColiseumPosesVO>();
            pos->id = id;
            // Cells run from 1 to 9, both from registration (seat 11 becomes cell 1) and from
            // CColiseumPoses, so they fit a byte.
            pos->pos = static_cast<std::uint8_t>(cell);
            reply.poses.push_back(pos);
        }
        ex.send(reply);
    });
    h.on<c::CArena_RivalFightInfo>([](Exchange& ex, c::CArena_RivalFightInfo& req) {
        Services::player(ex);
        s::SArena_RivalFightInfo reply;
        // Here the id names a robot directly, not a place on the ladder, so no registration is
        // needed.
        bool known = req.id >= 1 && req.id <= Rivals::Count;
        reply.code = known ? 0 : 127;
        if (known) reply.messege = rivalLineUp<vo::RivalMessage>(ex.tables, req.id);
        ex.send(reply);
    });
}

}  // namespace devserver
