#include "devserver/Achievements.h"

#include "devserver/Player.h"
#include "devserver/Tables.h"

namespace devserver {

int Achievements::progress(const Player& p, int conditionType) {
    switch (conditionType) {
        case 1:
            return static_cast<int>(p.heroes.size());
        case 2:
            return p.battles;
        default:
            return 0;
    }
}

std::map<int, int> Achievements::current(const Tables& t, const Player& p) {
    std::set<int> waiting;
    for (const auto& row : t.rows("attain"))
        if (!p.attainsDone.count(Tables::num(row, "id")) && Tables::num(row, "next") > 0)
            waiting.insert(Tables::num(row, "next"));
    std::map<int, int> out;
    for (const auto& row : t.rows("attain")) {
        const int id = Tables::num(row, "id");
        if (waiting.count(id)) continue;
        out[id] = p.attainsDone.count(id) ? -1 : progress(p, Tables::num(row, "conditionType"));
    }
    return out;
}

std::set<int> Achievements::reached(const Tables& t, const Player& p) {
    std::set<int> out;
    for (const auto& [id, num] : current(t, p)) {
        const nlohmann::json* row = t.find("attain", "id", id);
        if (row && num >= 0 && num >= Tables::num(*row, "condition")) out.insert(id);
    }
    return out;
}

}  // namespace devserver
