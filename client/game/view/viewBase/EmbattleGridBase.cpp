/*
 * Builds a formation cell from two stacked buttons and a hidden add mark. All three are registered
 * by name, but the mark is not put in the display list here.
 */
#include "client/game/view/viewBase/EmbattleGridBase.h"

#include "client/game/view/viewBase/LayoutKit.h"

namespace game::view::viewBase {

EmbattleGridBase::EmbattleGridBase() : View(true) {
    empty_ico = std::make_shared<engine::Button>(LayoutKit::texture("ui_zhuangshixianquan04_jiemian"));
    // Stretches the texture to the full 120 x 90 cell, whatever its own size.
    empty_ico->setWidth(WIDTH);
    empty_ico->setHeight(HEIGHT);
    btn_add = std::make_shared<engine::Button>(LayoutKit::texture("ui_array_base_map"));
    btn_add->setPosition(16, 30);
    btn_add->setWidth(89);
    btn_add->setHeight(36);
    addIamge = LayoutKit::image("ui_wenzi_tianjiayingxiong", 0, 0);
    addIamge->setTouchable(false);
    addIamge->setVisible(false);
    // Added first, so that btn_add lies above it.
    addChild(empty_ico);
    addChild(btn_add);
    registerField("empty_ico", empty_ico);
    registerField("btn_add", btn_add);
    registerField("addIamge", addIamge);
}

}  // namespace game::view::viewBase
