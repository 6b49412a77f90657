/*
 * Dims the name plate, which the base constructor has already created.
 */
#include "client/game/view/vip/ChargeRenderItem.h"

namespace game::view::vip {

ChargeRenderItem::ChargeRenderItem() {
    bgImage->setAlpha(0.5f);
}

}  // namespace game::view::vip
