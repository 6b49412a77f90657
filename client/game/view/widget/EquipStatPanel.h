#pragma once
#include <array>
#include <cstdint>

#include "client/com/view/Clickable.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace game::data {
class Goods;
class HeroData;
}  // namespace game::data

namespace game::view::widget {

// The ten stats of the item-slot dialogs: value fields named after the stat, the sign "add" + stat, the
// change "add" + stat + "Value" and, from stat 2 on, the name stat + "Name"; registered on the owner.
class EquipStatPanel : public engine::Sprite {
public:
    explicit EquipStatPanel(com::view::Clickable& owner);

    std::array<engine::Ptr<engine::TextField>, 10> value, sign, change, label;

    // Values alone, signs and changes empty.
    void showValues(const std::array<std::int32_t, 10>& values);
    // Values with a green "+" change each.
    void showChanges(const std::array<std::int32_t, 10>& values, const std::array<std::int32_t, 10>& changes);
    void clear();

    using Stats = std::array<std::int32_t, 10>;
    static Stats statsOf(const game::data::Goods& item);
    static Stats statsOf(const game::data::HeroData& hero);
};

}  // namespace game::view::widget
