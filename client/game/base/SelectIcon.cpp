/*
 * Shows one fixed picture as the overlay and keeps that picture from taking touches itself.
 */
#include "client/game/base/SelectIcon.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::base {

SelectIcon::SelectIcon(float, float) {
    auto image = view::viewBase::WidgetLayout::image("ui_kexuanzhuangtai2", 0, 0);
    image->setTouchable(false);
    addChild(image);
}

}  // namespace game::base
