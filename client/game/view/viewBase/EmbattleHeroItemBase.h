#pragma once
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::viewBase {

// A hero tile of the defence editor's list: the framed touch area, the portrait, its quality frame and
// the tick of a seated hero.
class EmbattleHeroItemBase : public engine::ListItemRenderer {
public:
    static constexpr float SIZE = 100;
    EmbattleHeroItemBase();

    engine::Ptr<engine::Button> bg;
    engine::Ptr<engine::Image> hero_icon, heroQuality, gou;
};

}  // namespace game::view::viewBase
