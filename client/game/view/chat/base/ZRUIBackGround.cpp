/*
 * Lays a centred grid of overlapping tiles when it is constructed; later changes to the virtual
 * size or to isTouchable do not alter the tiles already made.
 */
#include "client/game/view/chat/base/ZRUIBackGround.h"

#include "client/game/common/Constants.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::chat::base {

ZRUIBackGround::ZRUIBackGround() {
    setName("ZRUIBackGround");
    const float designW =
        static_cast<float>(common::Constants::virtualWidth > 0 ? common::Constants::virtualWidth : 960);
    const float designH =
        static_cast<float>(common::Constants::virtualHeight > 0 ? common::Constants::virtualHeight : 640);
    constexpr float overlap = 2;
    // This image is never added to the display; it only supplies the texture's natural size.
    auto probe = viewBase::WidgetLayout::image("ui_gongyong_dianquanheng_di", 0, 0);
    // Tiles grow when the texture alone would not reach past the design space.
    const float w = std::max(probe->width(), (designW * 1.2f) / COLUMNS + overlap);
    const float h = std::max(probe->height(), (designH * 1.2f) / ROWS + overlap);
    // Neighbours share 2 units, so the step is w - 2. For a width of 960 and a narrow texture, w
    // is 960 * 1.2 / 5 + 2 = 232.4, the step 230.4 and x0 (960 - 1152) / 2 = -96.
    const float x0 = (designW - (w - overlap) * COLUMNS) / 2, y0 = (designH - (h - overlap) * ROWS) / 2;
    for (int row = 0; row < ROWS; ++row)
        for (int column = 0; column < COLUMNS; ++column) {
            auto tile = viewBase::WidgetLayout::image(
                "ui_gongyong_dianquanheng_di", x0 + column * (w - overlap), y0 + row * (h - overlap), w, h);
            tile->setTouchable(isTouchable);
            addChild(tile);
        }
}

}  // namespace game::view::chat::base
