#include "devserver/Player.h"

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
