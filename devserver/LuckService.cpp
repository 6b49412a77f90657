/*
 * Runs the lucky-star wheel: it reports a player's stars and pool, spins, and lists players and
 * prizes across accounts. A spin spends a star, lets the pool grow, picks a prize from the table
 * and stores it in the player's short prize history. The two lists are built on request from that
 * history and the spin counter, so they need no storage of their own.
 */
#include "devserver/LuckService.h"

#include <algorithm>

#include "client/game/net/data/c/CLuckInitInfo.h"
#include "client/game/net/data/c/CLuck_rank.h"
#include "client/game/net/data/c/CLuck_rebate.h"
#include "client/game/net/data/c/CLuck_start.h"
#include "client/game/net/data/s/SLuckInitInfo.h"
#include "client/game/net/data/s/SLuck_rank.h"
#include "client/game/net/data/s/SLuck_rebate.h"
#include "client/game/net/data/s/SLuck_start.h"
#include "devserver/Exchange.h"
#include "devserver/Records.h"
#include "devserver/Rewards.h"
#include "devserver/Rules.h"
#include "devserver/Services.h"
#include "devserver/SocialService.h"
#include "devserver/Tables.h"
#include "devserver/World.h"

namespace devserver {

using namespace game::net::data;

namespace {
// One limit for three things: the prizes kept per player and the rows of either list.
constexpr std::size_t Recent = 20;

void init(Exchange& ex, c::CLuckInitInfo&) {
    Player& p = Services::player(ex);
    s::SLuckInitInfo reply;
    reply.id = LuckService::Table;
    reply.luck = p.luck;
    reply.values = p.luckPool;
    ex.send(reply);
}

void spin(Exchange& ex, c::CLuck_start&) {
    Player& p = Services::player(ex);
    s::SLuck_start reply;
    // Pointers into the table rows avoid copying the prizes; they are used within this one
    // request.
    std::vector<const nlohmann::json*> wheel;
    for (const auto& row : ex.tables.rows("luck"))
        if (Tables::num(row, "id") == LuckService::Table) wheel.push_back(&row);
    if (p.luck <= 0) {
        // Both refusals come before the star is spent, so a missing wheel costs the player
        // nothing.
        reply.code = 1;
    } else if (wheel.empty()) {
        reply.code = 127;
    } else {
        --p.luck;
        // The pool grows before the prize is known, so a pool prize includes this spin's share: a
        // pool of 500 pays 520. The cap keeps the sum within int.
        p.luckPool = std::min(p.luckPool + LuckService::PoolGrowth, 1 << 30);
        // The prize follows from the player's spin count alone. On a wheel of 12, the first three
        // spins give index 3, 10 and 5. If the size is not a multiple of 7, a full round visits
        // each prize once.
        const nlohmann::json& prize = *wheel[static_cast<std::size_t>(p.luckDraws++ * 7 + 3) % wheel.size()];
        const int type = Tables::num(prize, "type");
        int num = std::max(1, Tables::num(prize, "num"));
        if (type == 3) {
            num = p.luckPool;
            Rewards::grant(ex, p, {{Rules::Diamonds, num, 0}});
            // The reset comes after num has been read and granted; otherwise the player would win
            // just the starting pool.
            p.luckPool = LuckService::PoolStart;
        } else if (type == 5) {
            // A hero prize names its type and quality as "{type,quality}".
            num = 1;
            const auto hero = Tables::groups(Tables::text(prize, "num"));
            // For "{12,3}" the grant is type 5 with 12 as the hero's type and 3 as its quality,
            // while the history records an amount of 1.
            if (!hero.empty() && hero[0].size() >= 2) Rewards::grant(ex, p, {{5, hero[0][0], hero[0][1]}});
        } else {
            Rewards::grant(ex, p, {{type, num, 0}});
        }
        Records::pushLuck(ex, p);
        p.luckPrizes.push_back({type, num});
        // New prizes are added at the end, so the oldest one is dropped from the front.
        if (p.luckPrizes.size() > Recent) p.luckPrizes.erase(p.luckPrizes.begin());
        reply.code = 0;
        reply.pos = Tables::num(prize, "pos");
    }
    // Shows the pool after growth or reset, and the unchanged pool when the spin was refused.
    reply.diamond = p.luckPool;
    ex.send(reply);
}

void rank(Exchange& ex, c::CLuck_rank&) {
    s::SLuck_rank reply;
    std::vector<std::pair<int, const Player*>> players;
    for (const auto& [name, p] : ex.world.players()) players.push_back({p.luckDraws, &p});
    // Most spins come first. The stable sort keeps players with equal counts in the order of the
    // world's list, so the ranking does not jump between requests.
    std::stable_sort(players.begin(), players.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [draws, p] : players) {
        if (reply.recent.size() >= Recent) break;
        auto r = std::make_shared<vo::LuckRank>();
        r->name = SocialService::displayName(*p);
        r->values = draws;
        // The sum covers the kept prizes, at most 20, while the value beside it counts all spins
        // of the player.
        int sum = 0;
        for (const auto& [id, num] : p->luckPrizes) sum += num;
        r->sum = sum;
        reply.recent.push_back(r);
    }
    ex.send(reply);
}

void rebate(Exchange& ex, c::CLuck_rebate&) {
    s::SLuck_rebate reply;
    for (const auto& [name, p] : ex.world.players())
        for (const auto& [id, num] : p.luckPrizes) {
            auto r = std::make_shared<vo::RebateRank>();
            r->name = SocialService::displayName(p);
            r->reward_id = id;
            r->reward_num = num;
            reply.recent.push_back(r);
        }
    // Rows are gathered account by account, and the cut keeps the last 20: of 26 rows the first 6
    // go.
    if (reply.recent.size() > Recent) reply.recent.erase(reply.recent.begin(), reply.recent.end() - Recent);
    ex.send(reply);
}
}  // namespace

void LuckService::install(Handlers& h) {
    h.on<c::CLuckInitInfo>(init);
    h.on<c::CLuck_start>(spin);
    h.on<c::CLuck_rank>(rank);
    h.on<c::CLuck_rebate>(rebate);
}

}  // namespace devserver
