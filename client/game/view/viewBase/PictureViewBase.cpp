/*
 * Builds the atlas window around an empty list, leaving the list's renderer and data to be
 * supplied elsewhere.
 */
#include "client/game/view/viewBase/PictureViewBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

PictureViewBase::PictureViewBase() : TabDialog(true) {
    addChild(L::scale9("ui_tanchukuangdi01_jiemian", 0, 0, WIDTH, HEIGHT));
    // Centres the title for a picture width of 240: (760 - 240) / 2 = 260.
    addChild(L::image("ui_tujian_taitou_wenzi", (WIDTH - 240) / 2, 8));
    list_pic = std::make_shared<engine::List>();
    list_pic->setPosition(22, 84);
    // 22 + 716 + 22 = 760, so the side margins are equal.
    list_pic->setSize(716, 450);
    addChild(list_pic);
    btn_close = L::button("ui_guanbi01_anniu", WIDTH - 66, 6);
    addChild(btn_close);
    registerField("list_pic", list_pic);
    registerField("btn_close", btn_close);
}

}  // namespace game::view::viewBase
