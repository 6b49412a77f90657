#pragma once
#include "client/com/view/View.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"

namespace game::view::viewBase {

// A cell of the defence grid: the framed touch area with the row label, the portrait and its quality
// frame.
class EmbattleShowItemBase : public com::view::View {
public:
    static constexpr float SIZE = 100;
    EmbattleShowItemBase();

    engine::Ptr<engine::Button> bg;
    engine::Ptr<engine::Image> wenzi, hero_icon, heroQuality;
};

}  // namespace game::view::viewBase
