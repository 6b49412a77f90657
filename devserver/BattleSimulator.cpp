/*
 * Plays a whole battle in one call and returns it as a record of opening hit points and blows.
 * Both line-ups are filtered and sorted, then joined in one vector, where the tens digit of the
 * seat tells the side. Bouts run until a side has no living unit or the bout limit is reached, and
 * the result is read from the units left. The two functions that build enemies from table rows
 * yield the vector that the battle takes as its enemy side. Nothing is kept between calls.
 */
#include "devserver/BattleSimulator.h"

#include <algorithm>
#include <set>

#include "client/game/net/data/vo/BattleTarget.h"

namespace devserver {

namespace ns = game::net::data;

namespace {
// xorshift32: the same seed gives the same battle.
struct Random {
    // Must not be zero: shifts and xors of zero stay zero, and each draw would then be 0. A zero
    // seed is replaced for that reason.
    std::uint32_t state;
    explicit Random(std::uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    // Gives 0..99, so `percent() < n` holds for n of the hundred values. Each call moves the state
    // on, so adding or reordering draws changes the battles that existing seeds give.
    int percent() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<int>(state % 100);
    }
};

// The damage multiplier of a skill, from the number after the first comma of its command:
// "damage,2.5" gives 2.5 and "damage,9" is cut to 5. A missing row, another command or an
// unreadable number gives 1.2.
double skillFactor(const Tables& t, int skill) {
    const nlohmann::json* row = t.find("skill", "id", skill);
    std::string cmd = row ? Tables::text(*row, "cmd") : std::string();
    auto comma = cmd.find(',');
    if (cmd.rfind("damage", 0) == 0 && comma != std::string::npos) {
        try {
            return std::clamp(std::stod(cmd.substr(comma + 1)), 1.0, 5.0);
        } catch (const std::exception&) {
        }
    }
    return 1.2;
}

std::vector<BattleUnit> clean(const Tables& t, std::vector<BattleUnit> units, int side) {
    std::vector<BattleUnit> out;
    std::set<int> seats;
    for (auto& u : units) {
        // The seat is recorded only after the range tests pass, and the first unit on a seat keeps
        // it. For side 1 the range is 11..19.
        if (u.seat < side * 10 + 1 || u.seat > side * 10 + 9 || !seats.insert(u.seat).second) continue;
        // Each unit kept starts alive, so the loss count in run starts from a full side.
        u.hp = std::max(1, u.hp);
        std::erase_if(u.skills, [&](int s) {
            const nlohmann::json* row = t.find("skill", "id", s);
            return !row || Tables::num(*row, "type") != 1;
        });
        out.push_back(u);
    }
    std::sort(out.begin(), out.end(),
              [](const BattleUnit& a, const BattleUnit& b) { return a.seat < b.seat; });
    return out;
}
}  // namespace

std::vector<BattleUnit> BattleSimulator::monsters(const Tables& tables, const std::string& list,
                                                  int strength) {
    std::vector<BattleUnit> out;
    // Strength 150 gives 1.5, and 333 hit points become 499, since the cast drops the fraction.
    const double scale = std::clamp(strength, 1, 100000) / 100.0;
    auto scaled = [scale](int v) { return static_cast<int>(v * scale); };
    for (const auto& g : Tables::groups(list)) {
        if (g.size() < 2) continue;
        const nlohmann::json* row = tables.find("monster", "type", g[0]);
        if (!row) continue;
        BattleUnit u;
        // Cell 3 becomes seat 23. A cell outside 1..9 is not stopped here but dropped by clean
        // when the battle runs.
        u.seat = 20 + g[1];
        u.hp = scaled(Tables::num(*row, "hp"));
        u.attack = scaled(Tables::num(*row, "attack"));
        u.defend = scaled(Tables::num(*row, "defend"));
        u.hit = Tables::num(*row, "hit");
        u.dodge = Tables::num(*row, "dodge");
        u.crit = Tables::num(*row, "crit");
        u.anitCrit = Tables::num(*row, "anitCrit");
        u.puncture = Tables::num(*row, "puncture");
        u.critPercentage = Tables::num(*row, "critPercentage");
        u.toughness = Tables::num(*row, "toughness");
        for (const char* k : {"skill1", "skill2", "skill3"})
            if (int s = Tables::num(*row, k)) u.skills.push_back(s);
        out.push_back(u);
    }
    return out;
}

std::vector<BattleUnit> BattleSimulator::stageEnemies(const Tables& tables, const nlohmann::json& stage) {
    const int strength = stage.contains("strength") ? Tables::num(stage, "strength") : 100;
    return monsters(tables, Tables::text(stage, "monsters"), strength);
}

BattleSimulator::Result BattleSimulator::run(const Tables& tables, std::vector<BattleUnit> player,
                                             std::vector<BattleUnit> enemy, std::uint32_t seed) {
    Result r;
    std::vector<BattleUnit> units = clean(tables, std::move(player), 1);
    // Taken before the enemies join the vector, as stars depend on the player's units alone.
    int playerCount = static_cast<int>(units.size());
    for (auto& e : clean(tables, std::move(enemy), 2)) units.push_back(e);
    for (const auto& u : units) {
        auto s = std::make_shared<ns::vo::battleHeroesVo>();
        s->pos = u.seat;
        s->hp = u.hp;
        s->power = u.power();
        r.start.push_back(s);
    }
    auto alive = [&](int side) {
        return std::any_of(units.begin(), units.end(),
                           [&](const BattleUnit& u) { return u.seat / 10 == side && u.hp > 0; });
    };
    // Acting order: seat x1 of both sides, then x2, ...
    std::vector<std::size_t> order(units.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // The key swaps the digits of the seat: 11, 21, 12, 22 get 11, 12, 21, 22 and act in that
    // order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        int ka = (units[a].seat % 10) * 10 + units[a].seat / 10,
            kb = (units[b].seat % 10) * 10 + units[b].seat / 10;
        return ka < kb;
    });
    std::vector<int> actions(units.size(), 0);
    Random rng(seed);
    for (int bout = 1; bout <= MaxBouts && alive(1) && alive(2); ++bout) {
        for (std::size_t i : order) {
            BattleUnit& actor = units[i];
            // A unit struck down earlier in the same bout loses its turn.
            if (actor.hp <= 0) continue;
            int enemySide = actor.seat / 10 == 1 ? 2 : 1;
            BattleUnit* target = nullptr;
            for (auto& u : units)
                if (u.seat / 10 == enemySide && u.hp > 0 && (!target || u.seat < target->seat)) target = &u;
            if (!target) break;
            int skill = 0;
            // Actions are counted only for units with skills. With two skills, action 3 uses the
            // first, action 6 the second and action 9 the first again.
            if (!actor.skills.empty() && ++actions[i] % 3 == 0)
                skill = actor.skills[static_cast<std::size_t>(actions[i] / 3 - 1) % actor.skills.size()];
            auto t = std::make_shared<ns::vo::BattleTarget>();
            t->id = target->seat;
            // Dodge 40 against hit 30 gives 40 - 15 = 25 percent.
            int dodgeChance = std::clamp(target->dodge - actor.hit / 2, 0, 30);
            if (rng.percent() < dodgeChance) {
                t->state = 2;
            } else {
                double damage =
                    actor.attack * (skill ? skillFactor(tables, skill) : 1.0) - target->defend / 2.0;
                bool crit = rng.percent() < std::clamp(actor.crit - target->anitCrit / 2, 0, 50);
                if (crit) damage *= 1.5;
                // A blow takes at least 1 point however high the defence, and hit points stop at
                // 0.
                target->hp = std::max(0, target->hp - std::max(1, static_cast<int>(damage)));
                t->state = crit ? 1 : 0;
            }
            t->hp = target->hp;
            auto cmd = std::make_shared<ns::vo::BattleVo>();
            cmd->bout = bout;
            cmd->sponsor = actor.seat;
            cmd->targets.push_back(t);
            cmd->skill = skill;
            r.commands.push_back(cmd);
            // Ends the bout at the deciding blow, so no command follows it in the record.
            if (!alive(enemySide)) break;
        }
    }
    // Running out of bouts with both sides alive counts as a loss and gives no stars.
    r.won = playerCount > 0 && alive(1) && !alive(2);
    r.survivors = static_cast<int>(std::count_if(
        units.begin(), units.end(), [](const BattleUnit& u) { return u.seat / 10 == 1 && u.hp > 0; }));
    int lost = playerCount - r.survivors;
    r.stars = !r.won ? 0 : lost == 0 ? 3 : lost == 1 ? 2 : 1;
    return r;
}

}  // namespace devserver
