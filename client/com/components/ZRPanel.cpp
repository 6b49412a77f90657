/*
 * Builds the sprite's background at the lowest child index, setting the shared isTouchable flag
 * before constructing it.
 */
#include "client/com/components/ZRPanel.h"

#include "client/game/view/chat/base/ZRUIBackGround.h"

namespace com::components {

ZRPanel::ZRPanel() {
    using game::view::chat::base::ZRUIBackGround;
    ZRUIBackGround::isTouchable = true;
    background = std::make_shared<ZRUIBackGround>();
    addChildAt(background, 0);
}

}  // namespace com::components
