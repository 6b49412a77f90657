#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "client/com/view/Clickable.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace game::data {
class HeroData;
}

namespace game::view::heroHall::render {

// The ten stat rows of the advance and star tabs and the advance result: value fields (stat + "Value"),
// gain fields (stat + "AddValue"), "+" marks add_N and, from stat 2 on, labels named after the stat, on
// the backs bgImage0 (attack), bgImage1 (hp) and bgImage2 (the other eight).
class HeroStatRows : public engine::Sprite {
public:
    // `owner` gets the fields registered by name; `firstMark` is the number of the first "+" mark.
    HeroStatRows(com::view::Clickable& owner, int firstMark);

    std::array<engine::Ptr<engine::TextField>, 10> value, gain, mark, label;
    std::array<engine::Ptr<engine::Scale9Image>, 3> bgImage;

    // Current stats of the hero; gains shown with their marks, or nothing when none.
    void show(const game::data::HeroData& hero, const std::optional<std::array<std::int32_t, 10>>& gains);
};

}  // namespace game::view::heroHall::render
