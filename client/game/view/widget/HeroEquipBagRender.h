#pragma once
#include "client/game/view/heroHall/render/HeroEquipRender.h"

namespace game::view::widget {

// A cell of the choose-equipment list: an owned item, the get-more cell (isPack false, id 0) or an empty
// cell; a tap sends "SELECT_HERO_EQUIP" with its record.
class HeroEquipBagRender : public heroHall::render::HeroEquipRender {
public:
    explicit HeroEquipBagRender(engine::Ptr<engine::DisplayObject> selectedAnimation = nullptr);

    engine::Ptr<engine::TextField> txt_get;

protected:
    void onDataChanged() override;
    void onClick() override;
};

}  // namespace game::view::widget
