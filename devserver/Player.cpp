#include "devserver/Player.h"

#include <sodium.h>

#include <algorithm>

#include "devserver/Tables.h"
#include "engine/core/Error.h"

namespace devserver {

// Every saved field, one a line.
// clang-format off
#define PLAYER_FIELDS(X) \
    X(uid) \
    X(account) \
    X(passwordHash) \
    X(progress) \
    X(diamond) \
    X(coin) \
    X(tired) \
    X(honor) \
    X(luck) \
    X(horn) \
    X(tollgateid) \
    X(tollgateprize) \
    X(vip) \
    X(herotab) \
    X(picture) \
    X(firstpay) \
    X(rankLevel) \
    X(bagequ) \
    X(bagprop) \
    X(bagmat) \
    X(tiredBuys) \
    X(tiredBuyDay) \
    X(tiredAt) \
    X(arenaname) \
    X(arenaRank) \
    X(arenaChances) \
    X(luckDraws) \
    X(nextItemId) \
    X(nextHeroId) \
    X(nextMailId) \
    X(heroes) \
    X(items) \
    X(mail) \
    X(stars) \
    X(duz) \
    X(clientValues) \
    X(signedDays) \
    X(lastSignDay) \
    X(vipPrizeDay) \
    X(orbLevel) \
    X(taskProgress) \
    X(tasksDone) \
    X(attainsDone) \
    X(battles) \
    X(tavern) \
    X(tavernRefreshes) \
    X(mercenaries) \
    X(arenaReports) \
    X(souls) \
    X(soulCoinDraws) \
    X(soulRefreshes) \
    X(luckPrizes) \
    X(tavernFreeAt) \
    X(soulRefreshAt) \
    X(soulCoinAt) \
    X(orbOpen) \
    X(orbDraws) \
    X(luckPool) \
    X(arenaLadder) \
    X(arenaBuys) \
    X(arenaDay) \
    X(arenaDefence) \
    X(strengthenReady) \
    X(recharged) \
    X(stageClears) \
    X(strengthenRolls) \
    X(strengthenRate) \
    X(arenaWins) \
    X(dailyDay) \
    X(dailyCounts) \
    /* new fields above this line */
// clang-format on

void to_json(nlohmann::json& j, const Player& p) {
    j = nlohmann::json::object();
#define X(f) j[#f] = p.f;
    PLAYER_FIELDS(X)
#undef X
}

void from_json(const nlohmann::json& j, Player& p) {
    const Player def;
#define X(f) p.f = j.value(#f, def.f);
    PLAYER_FIELDS(X)
#undef X
}

#undef PLAYER_FIELDS

OwnedHero* Player::hero(int id) {
    for (auto& h : heroes)
        if (h.id == id) return &h;
    return nullptr;
}

OwnedItem* Player::item(int id) {
    for (auto& i : items)
        if (i.id == id) return &i;
    return nullptr;
}

const OwnedItem* Player::item(int id) const {
    for (const auto& i : items)
        if (i.id == id) return &i;
    return nullptr;
}

OwnedItem* Player::stack(int type) {
    for (auto& i : items)
        if (!i.isEquip && i.type == type) return &i;
    return nullptr;
}

int Player::countOf(int type) const {
    int n = 0;
    for (const auto& i : items)
        if (i.type == type) n += i.isEquip ? 1 : i.pile;
    return n;
}

}  // namespace devserver

namespace devserver {

// Accounts of the stand-in server: a cheap hash setting keeps tests fast; it still keeps no password in the
// state file.
void Player::setPassword(const std::string& password) {
    if (sodium_init() < 0) throw engine::Error("devserver: libsodium is unavailable");
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_MIN,
                          crypto_pwhash_MEMLIMIT_MIN) != 0)
        throw engine::Error("devserver: password hashing failed");
    passwordHash = out;
}

bool Player::checkPassword(const std::string& password) const {
    if (passwordHash.empty() || sodium_init() < 0) return false;
    return crypto_pwhash_str_verify(passwordHash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace devserver

namespace devserver {

void Player::repair(const Tables& tables, std::vector<std::string>& notes) {
    auto note = [&](const std::string& field, const std::string& what) {
        notes.push_back("player '" + account + "': " + field + " " + what);
    };
    const std::pair<const char*, int*> amounts[] = {
        {"diamond", &diamond},     {"coin", &coin}, {"tired", &tired},
        {"honor", &honor},         {"luck", &luck}, {"horn", &horn},
        {"recharged", &recharged}, {"vip", &vip},   {"luckPool", &luckPool}};
    for (auto [name, value] : amounts) {
        if (*value >= 0) continue;
        note(name, std::to_string(*value) + " is below 0; set to 0");
        *value = 0;
    }
    if (progress < 1) {
        note("progress", std::to_string(progress) + " is below 1; set to 1");
        progress = 1;
    }
    // The main line runs from stage 1 without a gap; past its last stage there is nothing to play.
    int last = 0;
    while (tables.find("tollgate", "id", last + 1)) ++last;
    if (last > 0 && (tollgateid < 1 || tollgateid > last + 1)) {
        const int fixed = std::clamp(tollgateid, 1, last + 1);
        note("tollgateid", std::to_string(tollgateid) + " is outside stages 1.." + std::to_string(last) +
                               "; set to " + std::to_string(fixed));
        tollgateid = fixed;
    }

    std::vector<int> goneHeroes, goneItems;
    std::erase_if(heroes, [&](const OwnedHero& h) {
        if (tables.find("hero", "type", h.type)) return false;
        note("heroes", "id " + std::to_string(h.id) + " has the unknown hero type " + std::to_string(h.type) +
                           "; removed");
        goneHeroes.push_back(h.id);
        return true;
    });
    std::erase_if(items, [&](const OwnedItem& i) {
        const bool known = tables.find(i.isEquip ? "equip" : "item", "type", i.type) != nullptr;
        if (known && i.pile >= 1) return false;
        note("items", "id " + std::to_string(i.id) +
                          (known ? " has a pile of " + std::to_string(i.pile)
                                 : " has the unknown " + std::string(i.isEquip ? "equipment" : "item") +
                                       " type " + std::to_string(i.type)) +
                          "; removed");
        goneItems.push_back(i.id);
        return true;
    });
    auto gone = [](const std::vector<int>& ids, int id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    for (auto& i : items)
        if (i.equip != 0 && gone(goneHeroes, i.equip)) i.equip = 0;
    for (auto& h : heroes)
        for (int& worn : h.items)
            if (worn != 0 && gone(goneItems, worn)) worn = 0;
    for (auto it = arenaDefence.begin(); it != arenaDefence.end();)
        it = gone(goneHeroes, it->first) ? arenaDefence.erase(it) : std::next(it);
}

}  // namespace devserver
