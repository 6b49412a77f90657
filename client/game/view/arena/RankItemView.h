#pragma once
#include "engine/core/Ptr.h"
#include "engine/ui/ListItemRenderer.h"

namespace engine {
class Scale9Image;
class TextField;
}  // namespace engine
namespace com::components {
class Scale9Button;
}

namespace game::view::arena {

class ArenaCreateNameRender;

// One opponent of the ranking: place, portrait (a tap asks for the rival card), name, power and the
// fight button.
class RankItemView : public engine::ListItemRenderer {
public:
    static constexpr float WIDTH = 700;
    static constexpr float HEIGHT = 98;
    RankItemView();

    engine::Ptr<engine::TextField> txt_1;
    engine::Ptr<ArenaCreateNameRender> hero_icon;
    engine::Ptr<engine::TextField> txt_2;
    engine::Ptr<engine::TextField> txt_3;
    engine::Ptr<engine::TextField> txt_4;
    engine::Ptr<com::components::Scale9Button> btn_Scale9Button;
    engine::Ptr<engine::Scale9Image> bgImage;
    // The place at txt_1: the medal of places 1 to 3, digit pictures below them.
    engine::Ptr<engine::DisplayObject> placeMark;

    // "^." + role id + ".$" names a robot, which has no rival card.
    static bool isRobot(const std::string& name, std::int32_t rid);

protected:
    void onDataChanged() override;

private:
    void drawPlace(std::int32_t pos);
    void onFight(engine::Event& e);
    void onPortrait(engine::Event& e);
};

}  // namespace game::view::arena
