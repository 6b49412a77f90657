#include "devserver/RewardService.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>

#include "client/game/net/data/c/CActivateKey.h"
#include "client/game/net/data/c/CAttain_get.h"
#include "client/game/net/data/c/CAttain_init.h"
#include "client/game/net/data/c/CClientInfoStore.h"
#include "client/game/net/data/c/CFirstPayPrize.h"
#include "client/game/net/data/c/CFirstPayStart.h"
#include "client/game/net/data/c/CGetTask.h"
#include "client/game/net/data/c/CGet_sign.h"
#include "client/game/net/data/c/CGet_tollgatePrize.h"
#include "client/game/net/data/c/CInitTask.h"
#include "client/game/net/data/c/CPayDouble.h"
#include "client/game/net/data/c/CPictorialial.h"
#include "client/game/net/data/c/CPlatformShare.h"
#include "client/game/net/data/c/CRolePictrue.h"
#include "client/game/net/data/c/CSign.h"
#include "client/game/net/data/c/CVipInfo.h"
#include "client/game/net/data/c/CVipPrize.h"
#include "client/game/net/data/s/SActivateKey.h"
#include "client/game/net/data/s/SAttain_get.h"
#include "client/game/net/data/s/SAttain_init.h"
#include "client/game/net/data/s/SClientInfoStore.h"
#include "client/game/net/data/s/SFirstPayPrize.h"
#include "client/game/net/data/s/SFirstPayStart.h"
#include "client/game/net/data/s/SGetTask.h"
#include "client/game/net/data/s/SGet_sign.h"
#include "client/game/net/data/s/SGet_tollgatePrize.h"
#include "client/game/net/data/s/SInitTask.h"
#include "client/game/net/data/s/SPayDouble.h"
#include "client/game/net/data/s/SPictorialial.h"
#include "client/game/net/data/s/SPlatformShare.h"
#include "client/game/net/data/s/SRolePictrue.h"
#include "client/game/net/data/s/SSign.h"
#include "client/game/net/data/s/SVipInfo.h"
#include "client/game/net/data/s/SVipPrize.h"
#include "devserver/Achievements.h"
#include "devserver/Exchange.h"
#include "devserver/GameServer.h"
#include "devserver/Records.h"
#include "devserver/Rewards.h"
#include "devserver/Rules.h"
#include "devserver/Services.h"
#include "devserver/TaskProgress.h"

namespace devserver {

using namespace game::net::data;

namespace {
constexpr int SignDays = 7;

// Day d (1..7) of the sign-in week: 2 received, 1 claimable, 0 not yet.
int signState(const Player& p, int day) {
    int received = static_cast<int>(p.signedDays.size()) % SignDays;
    if (day <= received) return 2;
    if (day == received + 1 && p.lastSignDay != Services::today()) return 1;
    return 0;
}

void sign(Exchange& ex, c::CSign&) {
    Player& p = Services::player(ex);
    s::SSign reply;
    reply.code = 0;
    reply.type = 1;
    int received = static_cast<int>(p.signedDays.size()) % SignDays;
    reply.days1 = p.lastSignDay == Services::today() ? std::max(1, received) : received + 1;
    reply.days2 = received;
    for (int d = 1; d <= SignDays; ++d) {
        auto st = std::make_shared<vo::SignState>();
        st->day = d;
        st->state = signState(p, d);
        reply.days.push_back(st);
    }
    ex.send(reply);
}

void getSign(Exchange& ex, c::CGet_sign& req) {
    Player& p = Services::player(ex);
    s::SGet_sign reply;
    int state = req.day >= 1 && req.day <= SignDays ? signState(p, req.day) : 0;
    if (state == 2) {
        reply.code = 1;
    } else if (state != 1) {
        reply.code = 2;
    } else {
        std::vector<Rewards::Reward> rewards;
        for (const auto& row : ex.tables.rows("sign"))
            if (Tables::num(row, "id") == req.day && Tables::num(row, "type") == 1) {
                rewards.push_back({Rules::Coins, Tables::num(row, "coin"), 0});
                rewards.push_back({Rules::Diamonds, Tables::num(row, "diamond"), 0});
                for (auto r : Rewards::parse(Tables::text(row, "tid_num"))) rewards.push_back(r);
                for (auto g : Tables::groups(Tables::text(row, "hero")))  // "{type,quality}"
                    if (g.size() >= 2) rewards.push_back({Rewards::Hero, g[0], g[1]});
            }
        p.signedDays.insert(static_cast<int>(p.signedDays.size()) + 1);
        p.lastSignDay = Services::today();
        Rewards::grant(ex, p, rewards);
        reply.code = 0;
    }
    reply.state = 0;
    ex.send(reply);
}

const nlohmann::json* vipRow(const Tables& t, int level) {
    const nlohmann::json* row = t.find("vip", "id", level + 1);
    return row ? row : t.find("vip", "id", level);
}

void vipInfo(Exchange& ex, c::CVipInfo&) {
    Player& p = Services::player(ex);
    s::SVipInfo reply;
    const nlohmann::json* row = vipRow(ex.tables, p.vip);
    reply.lev = p.vip;
    reply.diamond = p.recharged;
    reply.free = row ? Tables::num(*row, "free") : 0;
    reply.chattime = row ? Tables::num(*row, "chat") : 30;
    reply.prize = p.vipPrizeDay == Services::today() ? 1 : 0;
    reply.fast = row ? Tables::num(*row, "fast") : 0;
    reply.tired = row ? Tables::num(*row, "tired_buy") : 0;
    reply.coli_buy = row ? Tables::num(*row, "jingji_buy") : 0;
    reply.fb_buy = row ? Tables::num(*row, "fb_buy") : 0;
    ex.send(reply);
}

void vipPrize(Exchange& ex, c::CVipPrize&) {
    Player& p = Services::player(ex);
    s::SVipPrize reply;
    if (p.vipPrizeDay == Services::today()) {
        reply.code = 1;
    } else {
        const nlohmann::json* row = ex.tables.find("vip_dayReward", "id", p.vip);
        p.vipPrizeDay = Services::today();
        if (row) Rewards::grant(ex, p, Rewards::parse(Tables::text(*row, "prize")));
        reply.code = 0;
    }
    ex.send(reply);
}

void initTask(Exchange& ex, c::CInitTask&) {
    Player& p = Services::player(ex);
    s::SInitTask reply;
    const auto offered = TaskProgress::open(ex.tables, p);
    for (const auto& row : ex.tables.rows("task")) {
        int id = Tables::num(row, "TaskId");
        if (!offered.count(id)) continue;
        auto info = std::make_shared<vo::TaskInfo>();
        info->id = id;
        for (const auto& g : Tables::groups(Tables::text(row, "TaskCondition"))) {
            auto plan = std::make_shared<vo::TaskPlan>();
            plan->type = g[0];
            plan->number = p.taskProgress.count(id) ? p.taskProgress[id] : 0;
            info->num.push_back(plan);
        }
        info->state = TaskProgress::complete(ex, p, id) ? 1 : 0;
        reply.ids.push_back(info);
    }
    ex.send(reply);
}

void getTask(Exchange& ex, c::CGetTask& req) {
    Player& p = Services::player(ex);
    s::SGetTask reply;
    const nlohmann::json* row = ex.tables.find("task", "TaskId", req.id);
    if (!row || !TaskProgress::open(ex.tables, p).count(req.id)) {
        reply.code = 2;
    } else if (!TaskProgress::complete(ex, p, req.id)) {
        reply.code = 1;
    } else {
        p.tasksDone.insert(req.id);
        Rewards::grant(ex, p, Rewards::parse(Tables::text(*row, "TaskAward")));
        reply.code = 0;
    }
    ex.send(reply);
}

// The share page was shown: the open share task counts it. Code 1 when no share task waits for one.
void share(Exchange& ex, c::CPlatformShare& req) {
    Player& p = Services::player(ex);
    s::SPlatformShare reply;
    reply.code = req.id == 1 && TaskProgress::count(ex, p, TaskProgress::Share, 0) > 0 ? 0 : 1;
    ex.send(reply);
}

void attainInit(Exchange& ex, c::CAttain_init&) {
    Player& p = Services::player(ex);
    s::SAttain_init reply;
    for (const auto& [id, num] : Achievements::current(ex.tables, p)) {
        const nlohmann::json* row = ex.tables.find("attain", "id", id);
        auto a = std::make_shared<vo::AttainInfo>();
        a->id = id;
        a->num = num;
        if (row && Achievements::daily(*row))
            a->type = 2;  // a daily entry, counted by the town, never listed for a claim
        else
            a->type = num >= 0 && row && num >= Tables::num(*row, "condition") ? 1 : 0;
        reply.ids.push_back(a);
    }
    ex.send(reply);
}

void attainGet(Exchange& ex, c::CAttain_get& req) {
    Player& p = Services::player(ex);
    s::SAttain_get reply;
    const nlohmann::json* row = ex.tables.find("attain", "id", req.id);
    if (!row || p.attainsDone.count(req.id)) {
        reply.code = 1;
    } else if (!Achievements::reached(ex.tables, p).count(req.id)) {
        reply.code = 2;
    } else {
        p.attainsDone.insert(req.id);
        Rewards::grant(ex, p, Achievements::reward(*row));
        reply.code = 0;
        // The reply names the next achievement in a signed 16-bit field: an id that does not fit ends
        // the chain instead of reaching the client cut short.
        int next = Tables::num(*row, "next");
        if (next < std::numeric_limits<std::int16_t>::min() ||
            next > std::numeric_limits<std::int16_t>::max()) {
            ex.server.log("achievement " + std::to_string(next) +
                          " does not fit the claim reply; chain ended");
            next = 0;
        }
        reply.id = next;
        reply.type = next > 0 && Achievements::reached(ex.tables, p).count(next) ? 1 : 0;
    }
    ex.send(reply);
}

void tollgatePrize(Exchange& ex, c::CGet_tollgatePrize&) {
    Player& p = Services::player(ex);
    s::SGet_tollgatePrize reply;
    const auto& rows = ex.tables.rows("tollgate_prize");
    const nlohmann::json* current = ex.tables.find("tollgate_prize", "id", p.tollgateprize);
    if (!current && !rows.empty() && p.tollgateprize == 0) current = &rows[0];
    if (!current) {
        reply.code = 2;
    } else if (p.tollgateid <= Tables::num(*current, "id2")) {
        reply.code = 1;
    } else {
        Rewards::grant(ex, p, Rewards::parse(Tables::text(*current, "prize")));
        int next = 0;
        for (const auto& r : rows)
            if (Tables::num(r, "id") > Tables::num(*current, "id") && (!next || Tables::num(r, "id") < next))
                next = Tables::num(r, "id");
        p.tollgateprize = next;
        reply.code = 0;
    }
    reply.id = p.tollgateprize;
    reply.type = 0;
    ex.send(reply);
}

void clientValue(Exchange& ex, c::CClientInfoStore& req) {
    Player& p = Services::player(ex);
    s::SClientInfoStore reply;
    reply.code = 0;
    if (req.type == 1)
        p.clientValues[req.key] = req.value.substr(0, 4096);
    else if (req.type == 3)
        p.clientValues.erase(req.key);
    auto it = p.clientValues.find(req.key);
    reply.custom = it == p.clientValues.end() ? std::string() : it->second;
    ex.send(reply);
}
}  // namespace

void RewardService::install(Handlers& h) {
    h.on<c::CSign>(sign);
    h.on<c::CGet_sign>(getSign);
    h.on<c::CVipInfo>(vipInfo);
    h.on<c::CVipPrize>(vipPrize);
    h.on<c::CInitTask>(initTask);
    h.on<c::CGetTask>(getTask);
    h.on<c::CPlatformShare>(share);
    h.on<c::CAttain_init>(attainInit);
    h.on<c::CAttain_get>(attainGet);
    h.on<c::CGet_tollgatePrize>(tollgatePrize);
    h.on<c::CClientInfoStore>(clientValue);
    h.on<c::CRolePictrue>([](Exchange& ex, c::CRolePictrue& req) {
        Player& p = Services::player(ex);
        s::SRolePictrue reply;
        reply.code = req.id > 0 ? 0 : 127;
        if (req.id > 0) p.picture = req.id;
        ex.send(reply);
    });
    h.on<c::CPictorialial>([](Exchange& ex, c::CPictorialial&) {
        s::SPictorialial reply;
        std::set<int> types;
        for (const auto& hero : Services::player(ex).heroes) types.insert(hero.type);
        for (int t : types) {
            auto pic = std::make_shared<vo::Pictorial>();
            pic->id = t;
            reply.herose.push_back(pic);
        }
        ex.send(reply);
    });
    h.on<c::CFirstPayStart>([](Exchange& ex, c::CFirstPayStart&) {
        int state = Services::player(ex).firstpay;
        s::SFirstPayStart reply;
        reply.code = state == 0 ? 1 : state == 1 ? 0 : 2;
        ex.send(reply);
    });
    h.on<c::CFirstPayPrize>([](Exchange& ex, c::CFirstPayPrize&) {
        Player& p = Services::player(ex);
        s::SFirstPayPrize reply;
        if (p.firstpay == 0) {
            reply.code = 1;
        } else if (p.firstpay == 2) {
            reply.code = 2;
        } else {
            std::vector<Rewards::Reward> rewards;
            for (const auto& row : ex.tables.rows("first_pay")) {
                int tid = Tables::num(row, "tid");
                if (tid == 0) {  // a hero: "{type,quality}"
                    for (auto g : Tables::groups(Tables::text(row, "num")))
                        if (g.size() >= 2) rewards.push_back({Rewards::Hero, g[0], g[1]});
                } else {
                    rewards.push_back({tid, Tables::num(row, "num"), 0});
                }
            }
            p.firstpay = 2;
            Rewards::grant(ex, p, rewards);
            reply.code = 0;
        }
        ex.send(reply);
    });
    h.on<c::CPayDouble>([](Exchange& ex, c::CPayDouble&) {
        s::SPayDouble reply;
        for (std::size_t i = 0; i < ex.tables.rows("diamond_shop").size(); ++i) reply.doubleids.push_back(1);
        ex.send(reply);
    });
    h.on<c::CActivateKey>([](Exchange& ex, c::CActivateKey& req) {
        Player& p = Services::player(ex);
        s::SActivateKey reply;
        bool valid = req.key == "DEMO-GIFT" && !p.clientValues.count(255);
        if (valid) {
            p.clientValues[255] = "DEMO-GIFT";
            Rewards::grant(ex, p, {{Rules::Diamonds, 100, 0}});
        }
        reply.code = valid ? 0 : 1;
        ex.send(reply);
    });
}

}  // namespace devserver
