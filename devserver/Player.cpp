#include "devserver/Player.h"

#include <sodium.h>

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
    X(arenaDefence) \
    X(strengthenReady) \
    X(recharged) \
    X(stageClears) \
    X(strengthenRolls) \
    X(strengthenRate) \
    X(arenaWins) \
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
