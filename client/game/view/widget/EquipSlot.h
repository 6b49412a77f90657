#pragma once
#include <memory>

namespace game::data {
class HeroData;
class WidgetData;
}  // namespace game::data

namespace game::view::widget {

// The open parameter of the item-slot dialogs: the slot's record and the hero (the roster's object).
struct EquipSlot {
    std::shared_ptr<game::data::WidgetData> wid;
    std::shared_ptr<game::data::HeroData> hero;
};

}  // namespace game::view::widget
