#include "client/game/view/viewBase/MainRewardRenderBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

MainRewardRenderBase::MainRewardRenderBase() {
    but_bg = L::button("ui_daojukuangdi", 0, 0, 98, 98);
    but_bg->setName("but_bg");
    icon = L::image("icon", 4, 4, 89, 89);
    quality = L::image("ui_daojukuang01", 0, 0, 98, 98);
    // Inside the frame, over the foot of the picture.
    txt_name = L::text(6, 68, 86, 22, 18, 0xFFFFFF, engine::HAlign::Center);
    hun = L::image("ui_yingxionghun_tubiao_02", 66, 2, 30, 30);
    hun->setVisible(false);
    for (const auto& o :
         std::initializer_list<engine::Ptr<engine::DisplayObject>>{icon, quality, txt_name, hun})
        but_bg->contents()->addChild(o);
    // A tap on it reaches the list, which selects the tile.
    addChild(but_bg);
    setSize(W, H);
}

}  // namespace game::view::viewBase
