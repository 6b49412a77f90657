/*
 * Stacks one orb cell from a button, two images, a mark and a text, and registers only the button
 * by name.
 */
#include "client/game/view/viewBase/MagicRenderBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

MagicRenderBase::MagicRenderBase() {
    // Position and pivot are both 98 / 2 = 49, so at scale 1 the button still covers 0 to 98.
    but_bg = L::button("ui_daojukuangdi", SIZE / 2, SIZE / 2, SIZE, SIZE);
    but_bg->setPivotX(SIZE / 2);
    but_bg->setPivotY(SIZE / 2);
    addChild(but_bg);
    _picture = L::image("ui_daojukuangdi", 4, 4, 90, 90);
    _quality = L::image("ui_daojukuang01", 0, 0, SIZE, SIZE);
    _selectedImage = L::image("ui_kexuanzhuangtai2", 60, 60);
    txt_Lv = L::text(8, 68, 80, 26, 18, 0xFFFFFF, engine::HAlign::Right);
    // The casts give the braced list one element type; its order is the stacking order, with the
    // level text last.
    for (const auto& c : {std::static_pointer_cast<engine::DisplayObject>(_picture),
                          std::static_pointer_cast<engine::DisplayObject>(_quality),
                          std::static_pointer_cast<engine::DisplayObject>(_selectedImage),
                          std::static_pointer_cast<engine::DisplayObject>(txt_Lv)})
        addChild(c);
    registerField("but_bg", but_bg);
}

}  // namespace game::view::viewBase
