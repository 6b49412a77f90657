#include "client/game/view/viewBase/SinglePhotoViewBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

SinglePhotoViewBase::SinglePhotoViewBase() {
    setSize(SIZE, SIZE);
    // Drawn at the frame's own size, then the whole cell scaled down to SIZE: the picture inset by 6.
    constexpr float FRAME = 120, INSET = 6 * FRAME / SIZE;
    potoBg = L::button("ui_touxiangdi01_01", 0, 0, FRAME, FRAME);
    potoBg->setScale(SIZE / FRAME);
    addChild(potoBg);
    imagePh = L::image("photo_100", INSET, INSET, FRAME - 2 * INSET, FRAME - 2 * INSET);
    mask = L::image("ui_touxiangdi01_02", 0, 0, FRAME, FRAME);
    addChild(imagePh);
    addChild(mask);
}

}  // namespace game::view::viewBase
