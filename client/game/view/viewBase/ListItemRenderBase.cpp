/*
 * Builds the achievement row back to front, so the order of the calls decides what covers what.
 * Parts that must not catch touches go through one small helper, while the row frame and the
 * description strip are added directly and stay touchable.
 */
#include "client/game/view/viewBase/ListItemRenderBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

ListItemRenderBase::ListItemRenderBase() {
    // Captures this, so it is usable only inside the constructor, where it stays local.
    const auto passive = [this](const engine::Ptr<engine::DisplayObject>& part) {
        part->setTouchable(false);
        addChild(part);
    };
    // The frame is 94 high in a row of 100, which leaves a gap of 6 below it.
    auto frame = L::scale9("ui_danxiangkuangdi", 0, 0, WIDTH, HEIGHT - 6);
    addChild(frame);
    passive(L::image("ui_touxiangdi01_01", 10, 6, 82, 82));
    icon = L::image("ui_iocn_qualifying1", 16, 12, 70, 70);
    passive(icon);
    // Added after the icon, so the emblem lies between the two frame pictures.
    passive(L::image("ui_touxiangdi01_02", 10, 6, 82, 82));
    bgImage = L::scale9("ui_dicengying02_jiemian", 110, 48, 560, 38);
    addChild(bgImage);
    title = L::text(110, 8, 560, 36, 24, 0xFFE680, engine::HAlign::Center);
    caption = L::text(110, 50, 560, 34, 18, 0xFFFFFF, engine::HAlign::Center);
    passive(title);
    passive(caption);
    passive(L::image("ui_daojukuangdi", 700, 4, 86, 86));
    goodsIcon = L::image("ui_tubiao_jinbi_da", 704, 8, 78, 78);
    quality = L::image("ui_daojukuang01", 700, 4, 86, 86);
    hun = L::image("ui_yingxionghun_tubiao_02", 752, 4, 34, 34);
    okReceive = L::image("ui_gongyong_jianglilingqu", 690, 30);
    values = L::text(706, 60, 80, 26, 16, 0xFFFFFF, engine::HAlign::Left);
    // The order matters: the quality frame covers the reward picture, and the soul mark, claim
    // label and count lie above both.
    for (const auto& p : std::initializer_list<engine::Ptr<engine::DisplayObject>>{goodsIcon, quality, hun,
                                                                                   okReceive, values})
        passive(p);
}

}  // namespace game::view::viewBase
