/*
 * Builds a black quad that covers the whole screen at a given alpha as the lowest child.
 */
#include "client/com/dialog/CloseDlgBackground.h"

#include "client/game/common/Constants.h"

namespace com::dialog {

using game::common::Constants;

CloseDlgBackground::CloseDlgBackground(float alpha) : Clickable(true) {
    // On a 1920-wide screen at scale 2, the quad is 960 units wide.
    const double s = Constants::scale > 0 ? Constants::scale : 1;
    rect_ = std::make_shared<engine::Quad>(static_cast<float>(Constants::FullScreenWidth / s),
                                           static_cast<float>(Constants::FullScreenHeight / s),
                                           engine::Color::fromRGB(0x000000));
    rect_->setAlpha(alpha);
    addChildAt(rect_, 0);
}

}  // namespace com::dialog
