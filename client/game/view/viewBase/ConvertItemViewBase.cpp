/*
 * Builds the cell's display tree once, back to front: frame, two half-transparent shades, item
 * button, then the texts. The icon, quality frame and mark are nested in the button, so they move
 * with it, while name and price lie directly on the cell. ico and hun start hidden.
 */
#include "client/game/view/viewBase/ConvertItemViewBase.h"

#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/Sprite.h"

namespace game::view::viewBase {

ConvertItemViewBase::ConvertItemViewBase() {
    addChild(LayoutKit::scale9("ui_danxiangkuangdi00", 0, 0, WIDTH, HEIGHT));
    auto nameBack = LayoutKit::scale9("ui_mingzidi", 10, 120, WIDTH - 20, 32);
    nameBack->setAlpha(0.5f);
    addChild(nameBack);
    auto priceBack = LayoutKit::scale9("ui_mingzidi", 10, 160, WIDTH - 20, 32);
    priceBack->setAlpha(0.5f);
    addChild(priceBack);
    bg = std::make_shared<engine::Button>(LayoutKit::texture("ui_daojukuangdi"));
    bg->setName("bg");
    // Centres a 98-wide square: (175 - 98) / 2 = 38.5 on each side.
    bg->setPosition((WIDTH - 98) / 2, 12);
    ico = LayoutKit::image("ui_daojukuangdi", 0, 0);
    ico->setVisible(false);
    head = LayoutKit::image("ui_daojukuang01", 0, 0);
    hun = LayoutKit::image("ui_yingxionghun_tubiao_02", 60, 0);
    hun->setVisible(false);
    for (const auto& i : {ico, head, hun}) {
        // These pictures cover the button, so they must ignore touches for bg to receive them.
        i->setTouchable(false);
        bg->contents()->addChild(i);
    }
    addChild(bg);
    txtName = LayoutKit::text(10, 120, WIDTH - 20, 32, 20, 0xffffff);
    txtName->setName("txtName");
    addChild(txtName);
    addChild(LayoutKit::image("ui_rongyuzhi_01_tubiao", 16, 160));
    txtFightNum = LayoutKit::text(50, 160, WIDTH - 60, 32, 22, 0xffcc33);
    txtFightNum->setName("txtFightNum");
    addChild(txtFightNum);
    setTouchable(true);
}

}  // namespace game::view::viewBase
