/*
 * Makes the cell exactly as large as one product tile and puts that tile in it.
 */
#include "client/game/view/viewBase/ChargeRenderBase.h"

namespace game::view::viewBase {

ChargeRenderBase::ChargeRenderBase() {
    setSize(WIDTH, HEIGHT);
    view = std::make_shared<vip::ChargeRenderItem>();
    view->setName("view");
    addChild(view);
}

}  // namespace game::view::viewBase
