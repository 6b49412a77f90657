#pragma once
#include <cstdint>

namespace game::view::magicShop::data {

// One cell of the orb grids: an owned orb (id, type, level, quality, exp) or an empty cell (type 0),
// with the cell's choice, shake and running-choice flags.
struct GetMagicOrbs {
    std::int32_t id = 0;
    std::int32_t type = 0;
    std::int32_t level = 0;
    std::int32_t quality = 0;
    std::int32_t exp = 0;
    std::int32_t pile = 0;
    bool selected = false;
    bool rock = false;
    bool state = false;
};

}  // namespace game::view::magicShop::data
