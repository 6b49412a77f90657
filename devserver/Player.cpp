#include "devserver/Player.h"

#include <sodium.h>

#include "engine/core/Error.h"

namespace devserver {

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
