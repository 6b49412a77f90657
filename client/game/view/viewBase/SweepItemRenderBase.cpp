/*
 * Builds one item tile from a frame, a picture, a quality frame and a count, added in that order
 * so that the count draws on top.
 */
#include "client/game/view/viewBase/SweepItemRenderBase.h"

#include "client/game/common/Res.h"
#include "client/game/view/viewBase/LayoutKit.h"

namespace game::view::viewBase {

SweepItemRenderBase::SweepItemRenderBase() {
    setSize(SIZE, SIZE);
    btn_bg = std::make_shared<engine::Button>(LayoutKit::texture("ui_daojukuangdi"));
    btn_bg->setWidth(SIZE);
    btn_bg->setHeight(SIZE);
    // The button serves as a picture here; with touch off it does not take the touches itself.
    btn_bg->setTouchable(false);
    icon = LayoutKit::image("ui_daojukuangdi", 5, 5);
    icon->setWidth(89);
    icon->setHeight(89);
    // The icon is built with the frame's own texture, which would show as a smaller frame inside
    // the first, so it starts hidden.
    icon->setVisible(false);
    quality = LayoutKit::image(common::Res::getQualityToolTextures(1), 0, 0);
    quality->setWidth(SIZE);
    quality->setHeight(SIZE);
    text_num = LayoutKit::text(50, 68, 44, 26, 18, 0xffffff);
    for (const auto& [name, o] :
         std::initializer_list<std::pair<const char*, engine::Ptr<engine::DisplayObject>>>{
             {"btn_bg", btn_bg}, {"icon", icon}, {"quality", quality}, {"text_num", text_num}}) {
        o->setName(name);
        addChild(o);
    }
}

}  // namespace game::view::viewBase
