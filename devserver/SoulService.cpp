/*
 * Serves a wheel of hero souls kept on the player: `wheel` shows it or lays it out anew for
 * diamonds, and `draw` takes one soul or all that remain. Both first let TavernService::tickWheel
 * renew whatever has run out, so checks and replies work on current values. Each entry of
 * `p.souls` is {position, hero type, drawn flag}. `p.soulRefreshes` picks both the heroes that
 * `fill` lays out and the point where a draw starts.
 */
#include "devserver/SoulService.h"

#include <algorithm>

#include "client/game/net/data/c/CGetherosoul.h"
#include "client/game/net/data/c/CHerosoul.h"
#include "client/game/net/data/s/SGetherosoul.h"
#include "client/game/net/data/s/SHerosoul.h"
#include "devserver/Exchange.h"
#include "devserver/Records.h"
#include "devserver/Rewards.h"
#include "devserver/Services.h"
#include "devserver/Tables.h"
#include "devserver/TavernService.h"

namespace devserver {

using namespace game::net::data;

// Takes a window of the hero table that starts five rows further with each counted refresh and
// wraps at the end: with 12 heroes and one refresh, the slots take rows 5 to 11 and then row 0. A
// hero without an item row of its type is left out, so positions can have gaps.
void SoulService::fill(const Tables& t, Player& p) {
    const auto& heroes = t.rows("hero");
    p.souls.clear();
    for (int slot = 0; slot < SoulService::Slots && !heroes.empty(); ++slot) {
        const auto& row = heroes[static_cast<std::size_t>(p.soulRefreshes * 5 + slot) % heroes.size()];
        int type = Tables::num(row, "type");
        if (t.find("item", "type", type)) p.souls.push_back({slot + 1, type, 0});
    }
}

namespace {

void wheel(Exchange& ex, c::CHerosoul& req) {
    Player& p = Services::player(ex);
    const int now = Services::now();
    TavernService::tickWheel(ex.tables, p, now);
    s::SHerosoul reply;
    int price = ex.tables.config("herosoul_refresh", 10);
    reply.code = 0;
    if (req.type == 1) {
        if (p.diamond < price) {
            reply.code = 1;
        } else {
            p.diamond -= price;
            // Must rise before `fill`, which reads it to choose the heroes.
            ++p.soulRefreshes;
            SoulService::fill(ex.tables, p);
            p.soulRefreshAt = now + TavernService::WHEEL_SECONDS;
            Records::pushDiamond(ex, p);
        }
    }
    // Both times are seconds still to run, since tickWheel has already renewed a time that had
    // passed.
    reply.time = p.soulRefreshAt - now;
    reply.coin_time = p.soulCoinAt - now;
    reply.lefttimes = p.soulCoinDraws;
    // In the reply, `id` carries the hero type and `type` the drawn flag. A refused refresh still
    // gets this list, unchanged.
    for (const auto& [pos, type, drawn] : p.souls) {
        auto s = std::make_shared<vo::heroSoulList>();
        s->pos = pos;
        s->id = type;
        s->type = drawn;
        s->rare = 1;
        reply.herosoul.push_back(s);
    }
    ex.send(reply);
}

void draw(Exchange& ex, c::CGetherosoul& req) {
    Player& p = Services::player(ex);
    const int now = Services::now();
    TavernService::tickWheel(ex.tables, p, now);
    s::SGetherosoul reply;
    reply.time = p.soulCoinAt - now;
    // Points into `p.souls`, so marking an entry below marks the player's own soul; the wheel must
    // not be refilled while these pointers are in use.
    std::vector<std::array<int, 3>*> left;
    for (auto& s : p.souls)
        if (!s[2]) left.push_back(&s);
    int cq = ex.tables.config("herosoul_cq", 20);
    int coins = ex.tables.config("herosoul_coin_count", 5000);
    bool diamonds = req.type != 1;
    // Type 1 is one soul for coins, type 2 one for diamonds, type 3 all that remain: three left at
    // 20 cost 60.
    int price = req.type == 1 ? coins : req.type == 2 ? cq : cq * static_cast<int>(left.size());
    int& purse = diamonds ? p.diamond : p.coin;
    if (req.type < 1 || req.type > 3)
        reply.code = 4;
    else if (left.empty())
        reply.code = 8;
    else if (req.type == 1 && p.soulCoinDraws <= 0)
        reply.code = 7;
    else if (purse < price)
        reply.code = diamonds ? 2 : 1;
    else {
        purse -= price;
        if (req.type == 1) --p.soulCoinDraws;
        std::vector<Rewards::Reward> gained;
        std::size_t take = req.type == 3 ? left.size() : 1;
        // The draw order walks the wheel from a point that moves with every refresh.
        std::size_t first = static_cast<std::size_t>(p.soulRefreshes) % left.size();
        // With 9 refreshes and five souls left, the start is index 4, and taking all visits 4, 0,
        // 1, 2, 3. The reply has room for one soul, so it names the last one taken.
        for (std::size_t k = 0; k < take; ++k) {
            auto& s = *left[(first + k) % left.size()];
            s[2] = 1;
            gained.push_back({s[1], 1, 0});
            reply.pos = s[0];
            reply.id = s[1];
        }
        diamonds ? Records::pushDiamond(ex, p) : Records::pushCoin(ex, p);
        Rewards::grant(ex, p, gained);
        reply.code = 0;
    }
    reply.num = p.soulCoinDraws;
    ex.send(reply);
}
}  // namespace

void SoulService::install(Handlers& h) {
    h.on<c::CHerosoul>(wheel);
    h.on<c::CGetherosoul>(draw);
}

}  // namespace devserver
