/*
 * Supplies two stateless helpers for building windows: frame fills a sprite the caller owns, while
 * tab returns a button that the caller still has to add to a container.
 */
#include "client/game/view/viewBase/OrbShopLayout.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

engine::Ptr<engine::Image> OrbShopLayout::frame(engine::Sprite& into, float w, float h,
                                                const std::string& title) {
    into.addChild(L::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, w, h));
    // A margin of 24 on both sides, so w has to be larger than 48.
    into.addChild(L::scale9("ui_zhuangshixianquan02_jiemian", 24, 70, w - 48, 6));
    // title is a texture name, not display text. For w = 800 and a 200-wide picture, x becomes
    // 300.
    auto picture = L::image(title, 0, 10);
    picture->setX((w - picture->width()) / 2);
    into.addChild(picture);
    return picture;
}

engine::Ptr<com::components::TabButton> OrbShopLayout::tab(const std::string& name, float x, float y) {
    auto t = std::make_shared<com::components::TabButton>(L::texture(TAB_UP), L::texture(TAB_DOWN));
    t->setName(name);
    // The caption area is fixed at 150 x 52 whatever the texture size; the caption itself is left
    // to the caller.
    t->setTextBounds(engine::Rectangle{0, 0, 150, 52});
    t->setFontSize(22);
    t->setPosition(x, y);
    return t;
}

}  // namespace game::view::viewBase
