/*
 * Builds the framed picker with a title, a separator and an empty list, whose cells and data are
 * left to other code.
 */
#include "client/game/view/viewBase/GamePhotoDlgBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

GamePhotoDlgBase::GamePhotoDlgBase() : TabDialog(true) {
    addChild(L::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, WIDTH, HEIGHT));
    txt_name = L::text(0, 16, WIDTH, 40, 30, 0xFFFF00, engine::HAlign::Center);
    addChild(txt_name);
    addChild(L::scale9("ui_zhuangshixianquan02_jiemian", 24, 62, WIDTH - 48, 6));
    list_bag = std::make_shared<engine::List>();
    // LIST_W is 504 + 25 + 4 = 533, so the list starts at 93.5 and leaves the same margin on the
    // right.
    list_bag->setPosition((WIDTH - LIST_W) / 2, 80);
    list_bag->setSize(LIST_W, HEIGHT - 100);
    addChild(list_bag);
    registerField("txt_name", txt_name);
    registerField("list_bag", list_bag);
}

}  // namespace game::view::viewBase
