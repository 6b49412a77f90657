#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "client/game/data/LuckyStarData.h"

namespace game::view::luckyStar {

// What the wheel learnt since the last login: the prize table shown, the diamond pool and the stars.
class StarData {
public:
    static std::shared_ptr<StarData> instance();
    // Drops the record; the next use makes a fresh one (the login scene's reset).
    static void remove();
    // Drops the record whenever the player model is reset at the login scene (once per model).
    static void followLogin();

    bool isSend = false;
    std::int32_t id = 1;
    std::int32_t values = 0;
    std::int32_t star = 0;
    std::vector<std::shared_ptr<game::data::LuckyStarData>> goodsList() const;
};

}  // namespace game::view::luckyStar
