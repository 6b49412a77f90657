/*
 * Builds a square hero tile as a touchable button with three pictures over it, each findable by
 * its child name.
 */
#include "client/game/view/viewBase/EmbattleHeroItemBase.h"

#include "client/game/view/viewBase/LayoutKit.h"

namespace game::view::viewBase {

EmbattleHeroItemBase::EmbattleHeroItemBase() {
    setSize(SIZE, SIZE);
    bg = std::make_shared<engine::Button>(LayoutKit::texture("ui_daojukuangdi"));
    bg->setWidth(SIZE);
    bg->setHeight(SIZE);
    bg->setName("bg");
    addChild(bg);
    // An inset of 6 leaves room for the frame's border: 6 + 88 + 6 = 100.
    hero_icon = LayoutKit::image("ui_gongyong_100yingxiongkuang_kong", 6, 6);
    hero_icon->setWidth(88);
    hero_icon->setHeight(88);
    heroQuality = LayoutKit::image("ui_touxiangkuang_01", 0, 0);
    heroQuality->setWidth(SIZE);
    heroQuality->setHeight(SIZE);
    gou = LayoutKit::image("ui_kexuanzhuangtai2", 60, 60);
    gou->setVisible(false);
    // Drawing order: the frame covers the portrait's edge and the tick lies on top. None takes
    // touches, so a tap anywhere on the tile reaches bg.
    for (const auto& [name, o] : std::initializer_list<std::pair<const char*, engine::Ptr<engine::Image>>>{
             {"hero_icon", hero_icon}, {"heroQuality", heroQuality}, {"gou", gou}}) {
        o->setTouchable(false);
        o->setName(name);
        addChild(o);
    }
}

}  // namespace game::view::viewBase
