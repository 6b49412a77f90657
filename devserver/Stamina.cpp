/*
 * Works out regained stamina on demand from the time stored in `p.tiredAt` instead of running a
 * timer. `settle` brings the player up to date, and `update` sends the message only if that
 * changed something. `send` does not settle, so it reports the values as they stand.
 */
#include "devserver/Stamina.h"

#include <algorithm>

#include "client/game/net/data/s/SGet_tired.h"
#include "devserver/Exchange.h"
#include "devserver/Player.h"
#include "devserver/Rules.h"
#include "devserver/Services.h"
#include "devserver/Tables.h"

namespace devserver {

bool Stamina::settle(const Tables& t, Player& p, int now) {
    bool changed = false;
    const int day = now / 86400;
    if (p.tiredBuyDay != day) {
        // A new day alone is no change; only a count that was not already zero is.
        changed = p.tiredBuys != 0;
        p.tiredBuys = 0;
        p.tiredBuyDay = day;
    }
    const int cap = Rules::maxTired(t);
    if (p.tired >= cap || p.tiredAt <= 0 || p.tiredAt > now) {
        // Full, never counted, or a clock moved back: the next point is a whole period away.
        p.tiredAt = now;
        return changed;
    }
    const int period = SecondsPerPoint;
    const long long points = (static_cast<long long>(now) - p.tiredAt) / period;
    if (points <= 0) return changed;
    const int before = p.tired;
    p.tired = static_cast<int>(std::min<long long>(cap, p.tired + points));
    // Keeps the part of a period already waited: from 1000 to 1700 gives two points and moves the
    // time to 1600, so the next point is 200 seconds away.
    p.tiredAt = p.tired >= cap ? now : p.tiredAt + static_cast<int>(points * period);
    return changed || p.tired != before;
}

int Stamina::nextPointIn(const Tables& t, const Player& p, int now) {
    if (p.tired >= Rules::maxTired(t)) return 0;
    return std::max(0, p.tiredAt + SecondsPerPoint - now);
}

bool Stamina::update(Exchange& ex, Player& p) {
    if (!settle(ex.tables, p, Services::now())) return false;
    send(ex, p);
    return true;
}

void Stamina::send(Exchange& ex, const Player& p) {
    game::net::data::s::SGet_tired m;
    m.tired = p.tired;
    m.num = p.tiredBuys;
    m.time = nextPointIn(ex.tables, p, Services::now());
    ex.send(m);
}

}  // namespace devserver
