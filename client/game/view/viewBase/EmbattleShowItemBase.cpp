/*
 * Builds a square grid cell from a button and three pictures that let touches through to it, and
 * registers all four by name.
 */
#include "client/game/view/viewBase/EmbattleShowItemBase.h"

#include "client/game/view/viewBase/LayoutKit.h"

namespace game::view::viewBase {

EmbattleShowItemBase::EmbattleShowItemBase() {
    bg = std::make_shared<engine::Button>(LayoutKit::texture("ui_daojukuangdi"));
    bg->setWidth(SIZE);
    bg->setHeight(SIZE);
    wenzi = LayoutKit::image("ui_weizhiqian_wenzi", 0, 0);
    hero_icon = LayoutKit::image("ui_gongyong_100yingxiongkuang_kong", 6, 6);
    hero_icon->setWidth(88);
    hero_icon->setHeight(88);
    heroQuality = LayoutKit::image("ui_touxiangkuang_01", 0, 0);
    heroQuality->setWidth(SIZE);
    heroQuality->setHeight(SIZE);
    // The label comes first, so the portrait and the frame draw over it.
    for (const auto& [name, o] : std::initializer_list<std::pair<const char*, engine::Ptr<engine::Image>>>{
             {"wenzi", wenzi}, {"hero_icon", hero_icon}, {"heroQuality", heroQuality}}) {
        o->setTouchable(false);
        registerField(name, o);
        addChild(o);
    }
    // Index 0 puts the button beneath the pictures already added; a plain addChild would cover
    // them with it.
    addChildAt(bg, 0);
    registerField("bg", bg);
}

}  // namespace game::view::viewBase
