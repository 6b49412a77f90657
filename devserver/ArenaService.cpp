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
#include "client/game/net/data/s/SColiseumRankInfo.h"
#include "client/game/net/data/s/SColiseumRegister.h"
#include "client/game/net/data/s/SColiseumReport.h"
#include "client/game/net/data/s/SColiseumRivalFightInfo.h"
#include "client/game/net/data/s/SColiseumRivalHero.h"
#include "client/game/net/data/s/SGetColiseumPoses.h"
#include "devserver/Exchange.h"
#include "devserver/Records.h"
#include "devserver/Rewards.h"
#include "devserver/Rivals.h"
#include "devserver/Services.h"
#include "devserver/World.h"

namespace devserver {

using namespace game::net::data;

namespace {
std::vector<engine::Ptr<vo::ColiseumRivalMessage>> rivalLineUp(const Tables& t, int id) {
    std::vector<engine::Ptr<vo::ColiseumRivalMessage>> out;
    for (const auto& h : Rivals::lineUp(t, id)) {
        auto m = std::make_shared<vo::ColiseumRivalMessage>();
        m->type = h.type;
        m->level = h.level;
        m->hp = h.hp;
        m->seat = h.seat + 10;
        m->weapon = 0;
        out.push_back(m);
    }
    return out;
}

void registerArena(Exchange& ex, c::CColiseumRegister& req) {
    Player& p = Services::player(ex);
    s::SColiseumRegister reply;
    bool taken = false;
    for (const auto& [name, other] : ex.world.players())
        taken = taken || (other.uid != p.uid && other.arenaname == req.name);
    for (int id = 1; id <= Rivals::Count; ++id) taken = taken || Rivals::name(id) == req.name;
    if (req.name.empty() || req.name.size() > 48) {
        reply.code = 2;
    } else if (taken) {
        reply.code = 1;
    } else {
        p.arenaname = req.name;
        p.picture = req.picture;
        if (p.arenaRank == 0) p.arenaRank = Rivals::Count + 1;
        reply.code = 0;
    }
    ex.send(reply);
}

void rankInfo(Exchange& ex, c::CColiseumRankInfo&) {
    Player& p = Services::player(ex);
    s::SColiseumRankInfo reply;
    reply.rank = p.arenaRank;
    reply.exp = p.honor;
    reply.level = p.rankLevel;
    reply.wars = p.arenaChances;
    reply.chance = p.arenaChances;
    reply.cd = 0;
    int from = std::max(1, (p.arenaRank ? p.arenaRank : Rivals::Count + 1) - 5);
    for (int pos = from; pos < std::min(from + 5, Rivals::Count + 1); ++pos) {
        auto r = std::make_shared<vo::ColiseumRankInfo>();
        r->pos = pos;
        r->id = pos;
        r->rid = 0;
        r->name = Rivals::name(pos);
        r->picture = Rivals::picture(pos);
        r->power = Rivals::power(ex.tables, pos);
        reply.targets.push_back(r);
    }
    ex.send(reply);
}

void fightInfo(Exchange& ex, c::CColiseumRivalFightInfo& req) {
    Player& p = Services::player(ex);
    s::SColiseumRivalFightInfo reply;
    reply.id = req.id;
    if (req.id < 1 || req.id > Rivals::Count)
        reply.code = 127;
    else if (p.arenaRank == 0)
        reply.code = 2;
    else if (p.arenaChances <= 0)
        reply.code = 1;
    else {
        reply.code = 0;
        reply.messege = rivalLineUp(ex.tables, req.id);
    }
    ex.send(reply);
}

void rivalHero(Exchange& ex, c::CColiseumRivalHero& req) {
    s::SColiseumRivalHero reply;
    int id = std::clamp(static_cast<int>(req.id), 1, Rivals::Count);
    reply.name = Rivals::name(id);
    reply.guild = "";
    reply.rank = id;
    reply.wins = Rivals::Count - id;
    reply.combat = Rivals::power(ex.tables, id);
    reply.pic = Rivals::picture(id);
    reply.vip = 1;
    for (const auto& h : Rivals::lineUp(ex.tables, id)) {
        auto vo = std::make_shared<vo::ColiseumRivalHeroVO>();
        vo->type = h.type;
        vo->seat = h.seat;
        reply.heroes.push_back(vo);
    }
    ex.send(reply);
}

void buyChance(Exchange& ex, c::CColiseumChance&) {
    Player& p = Services::player(ex);
    s::SColiseumChance reply;
    if (p.diamond < 20) {
        reply.code = 2;
    } else {
        p.diamond -= 20;
        ++p.arenaChances;
        Records::pushDiamond(ex, p);
        reply.code = 0;
    }
    reply.num = p.arenaChances;
    reply.wars = p.arenaChances;
    ex.send(reply);
}
}  // namespace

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
            Rewards::grant(ex, p, {{req.id, 1, 0}});
            reply.code = 0;
        }
        ex.send(reply);
    });
    h.on<c::CColiseumReport>([](Exchange& ex, c::CColiseumReport&) {
        s::SColiseumReport reply;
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
        reply.code = ok ? 0 : 1;
        ex.send(reply);
    });
    h.on<c::CGetColiseumPoses>([](Exchange& ex, c::CGetColiseumPoses&) {
        s::SGetColiseumPoses reply;
        for (const auto& hero : Services::player(ex).heroes) {
            if (hero.seat < 11 || hero.seat > 19) continue;
            auto pos = std::make_shared<vo::coliseumPosesVO>();
            pos->id = hero.id;
            pos->pos = hero.seat - 10;
            reply.poses.push_back(pos);
        }
        ex.send(reply);
    });
    h.on<c::CArena_RivalFightInfo>([](Exchange& ex, c::CArena_RivalFightInfo& req) {
        Services::player(ex);
        s::SArena_RivalFightInfo reply;
        bool known = req.id >= 1 && req.id <= Rivals::Count;
        reply.code = known ? 0 : 127;
        if (known) reply.messege = rivalLineUp(ex.tables, req.id);
        ex.send(reply);
    });
}

}  // namespace devserver
