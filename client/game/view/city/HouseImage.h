#pragma once
#include <string>

#include "client/game/view/city/House.h"

namespace game::view::city {

// A still town building: one picture named like the building, with the press feedback and `onClick`
// of the animated ones.
class HouseImage : public House {
public:
    explicit HouseImage(const std::string& name);
};

}  // namespace game::view::city
