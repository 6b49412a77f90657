/*
 * Works out the state of a player's achievements from the "attain" table and the player's
 * counters. Nothing is cached: current rebuilds the list on each call from the claimed ids in
 * attainsDone, and reached filters its result. Daily rows take another path, where countToday
 * counts an event and pays at once, and newDay clears the counts and claims. newDay must run
 * before countToday on a new day, since countToday does not look at the date.
 */
#include "devserver/Achievements.h"

#include <cstdlib>

#include "client/game/net/data/s/SAttaintoday.h"
#include "client/game/net/data/s/SAttaintoday_send.h"
#include "devserver/Exchange.h"
#include "devserver/Player.h"
#include "devserver/Rewards.h"
#include "devserver/Services.h"
#include "devserver/Tables.h"

namespace devserver {

bool Achievements::daily(const nlohmann::json& row) {
    const int type = Tables::num(row, "type");
    return type >= 6 && type <= 9;
}

int Achievements::progress(const Player& p, const nlohmann::json& row) {
    const int conditionType = Tables::num(row, "conditionType");
    // Tested first because a condition type can serve both kinds: Battles reads today's count for
    // a daily row and the lifetime total otherwise.
    if (daily(row)) {
        auto it = p.dailyCounts.find(conditionType);
        return it == p.dailyCounts.end() ? 0 : it->second;
    }
    switch (conditionType) {
        case Heroes:
            return static_cast<int>(p.heroes.size());
        case Battles:
            return p.battles;
        default:
            return 0;
    }
}

// The first pass collects the successors of unclaimed rows, which stay hidden. For a chain 1, 2, 3
// with nothing claimed, 2 and 3 wait and only 1 is listed. Once 1 is claimed, the result holds 1
// at -1 and 2 with its progress. Claimed rows stay in the map.
std::map<int, int> Achievements::current(const Tables& t, const Player& p) {
    std::set<int> waiting;
    for (const auto& row : t.rows("attain"))
        if (!p.attainsDone.count(Tables::num(row, "id")) && Tables::num(row, "next") > 0)
            waiting.insert(Tables::num(row, "next"));
    std::map<int, int> out;
    for (const auto& row : t.rows("attain")) {
        const int id = Tables::num(row, "id");
        if (waiting.count(id)) continue;
        out[id] = p.attainsDone.count(id) ? -1 : progress(p, row);
    }
    return out;
}

std::set<int> Achievements::reached(const Tables& t, const Player& p) {
    std::set<int> out;
    for (const auto& [id, num] : current(t, p)) {
        const nlohmann::json* row = t.find("attain", "id", id);
        // The test for 0 or more keeps claimed rows out whatever their condition is.
        if (row && num >= 0 && num >= Tables::num(*row, "condition")) out.insert(id);
    }
    return out;
}

std::vector<Rewards::Reward> Achievements::reward(const nlohmann::json& row) {
    const int kind = Tables::num(row, "goodsType");
    const std::string values = Tables::text(row, "values");
    const auto open = values.find('{');
    // atoi stops at the first character that is no digit, so "{30,2}" gives 30 and "12" gives 12.
    // An empty text falls back to reading the field as a number.
    const int amount = values.empty()
                           ? Tables::num(row, "values")
                           : std::atoi(values.c_str() + (open == std::string::npos ? 0 : open + 1));
    if (amount <= 0 || kind <= 0) return {};
    return {{kind, amount, 0}};
}

void Achievements::countToday(Exchange& ex, Player& p, int conditionType) {
    const int count = ++p.dailyCounts[conditionType];
    for (const auto& row : ex.tables.rows("attain")) {
        const int id = Tables::num(row, "id");
        // Equality, not "at least", makes a row fire only on the event that completes it: with
        // condition 3, the third event pays and the fourth does not.
        if (!daily(row) || Tables::num(row, "conditionType") != conditionType || p.attainsDone.count(id) ||
            count != Tables::num(row, "condition"))
            continue;
        // Reached: the progress shows it, the reward is paid and the entry leaves the list until tomorrow.
        game::net::data::s::SAttaintoday_send progress;
        progress.id = id;
        progress.num = count;
        ex.send(progress);
        // Marked before the grant, so the row already counts as claimed while the reward is paid.
        p.attainsDone.insert(id);
        Rewards::grant(ex, p, reward(row));
        game::net::data::s::SAttaintoday gone;
        gone.id = id;
        gone.num = 2;
        ex.send(gone);
    }
}

void Achievements::newDay(const Tables& t, Player& p, Exchange* ex) {
    const int today = Services::today();
    if (p.dailyDay == today) return;
    p.dailyDay = today;
    p.dailyCounts.clear();
    std::set<int> dailies;
    for (const auto& row : t.rows("attain"))
        if (daily(row)) dailies.insert(Tables::num(row, "id"));
    // Only daily claims are erased; lasting ones stay. This must precede the call to current
    // below, which would otherwise report claimed dailies at -1 and hold back the wrong rows.
    std::erase_if(p.attainsDone, [&](int id) { return dailies.count(id) > 0; });
    if (!ex) return;
    for (const auto& [id, num] : current(t, p)) {
        if (!dailies.count(id)) continue;
        game::net::data::s::SAttaintoday change;
        change.id = id;
        change.num = 2;  // yesterday's entry goes
        ex->send(change);
        change.num = 1;  // today's comes at no progress
        ex->send(change);
    }
}

}  // namespace devserver
