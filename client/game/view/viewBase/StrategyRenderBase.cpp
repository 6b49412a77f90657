/*
 * Builds one strategy card, sized so that the list can place it, with the background first and the
 * texts, stars and "go" label over it.
 */
#include "client/game/view/viewBase/StrategyRenderBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

StrategyRenderBase::StrategyRenderBase() {
    setSize(WIDTH, HEIGHT);
    bg9Scale = L::scale9("ui_zhuangshixianquan01_jiemian", 0, 0, WIDTH, HEIGHT);
    addChild(bg9Scale);
    txt_name = L::text(5, 10, 213, 36, 24, 0xFFE680, engine::HAlign::Center);
    txt_des = L::text(24, 56, 176, 140, 20, 0xFFFFFF, engine::HAlign::Left);
    txt_des->setMultiline(true);
    addChild(txt_name);
    addChild(txt_des);
    // A slot is two images at the same spot. The lower one is not kept in a member, while stars[i]
    // on top can be changed later. Slots start 40 apart, from x 14 to x 174, so the last ends at
    // 210, inside the 223-wide card.
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const float x = 14 + static_cast<float>(i) * 40;
        addChild(L::image("ui_gongyong_husexingxing", x, 200, 36, 36));
        stars[i] = L::image("ui_wudixingyunxing_xingxing", x, 200, 36, 36);
        stars[i]->setName("star_" + std::to_string(i));
        addChild(stars[i]);
    }
    btn_go = L::image("ui_wenzi_lijiqianwang", 40, 244);
    addChild(btn_go);
}

}  // namespace game::view::viewBase
