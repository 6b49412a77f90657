#pragma once

#include "client/com/components/Scale9Button.h"
#include "client/com/view/Clickable.h"
#include "client/game/view/viewBase/GoodsGuideGridBase.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/ui/List.h"
#include "engine/ui/ScrollContainer.h"

namespace game::view::viewBase {

// The recipe panel's layout (408 x 570): the product cell, the material cells in one row of a virtual list,
// the drop box `view_drop` (arrow `tag`, two separators, the rows `list_drop`) clipped to its size, and the
// forge button.
class GoodsGuideForgeViewBase : public com::view::Clickable {
public:
    static constexpr float kMaterialsY = 200, kMaterialsTopY = 40;
    // Up to four material cells, kMaterialGap apart.
    static constexpr float kMaterialGap = 8;
    static constexpr int kMaterials = 4;
    static constexpr float kDropY = 176;
    // Drop rows of 130, 10 apart.
    static constexpr float kDropPitch = 140;
    // The drop box's clip.
    static constexpr float kDropClipWidth = 370, kDropClipHeight = 350;

    GoodsGuideForgeViewBase();

    engine::Ptr<GoodsGuideGridBase> grid;  // the product
    // The materials, GoodsGuideGrid cells.
    engine::Ptr<engine::List> list_equip;
    engine::Ptr<engine::Sprite> view_drop;
    engine::Ptr<engine::Image> tag;
    // The drop rows of the chosen material, scrolling vertically.
    engine::Ptr<engine::ScrollContainer> list_drop;
    engine::Ptr<com::components::Scale9Button> btnok_Scale9Button;
};

}  // namespace game::view::viewBase
