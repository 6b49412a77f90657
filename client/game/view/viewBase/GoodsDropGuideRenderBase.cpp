/*
 * Builds one row: a tappable background, the layered picture on the left, and the texts and go
 * button on the right. The children are added back to front, with the background first and the go
 * button last. The members that get registered are the ones listed at the end; the picture and its
 * backing are not among them.
 */
#include "client/game/view/viewBase/GoodsDropGuideRenderBase.h"

#include "client/com/langue/Langue.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;
using com::langue::Langue;

GoodsDropGuideRenderBase::GoodsDropGuideRenderBase() : Clickable(true) {
    bg = L::button9("ui_zhuangshixianquan03_jiemian", 0, 0, 350, 130, 20);
    backing = L::image("ui_touxiangdi02_01", 18, 23, 84, 84);
    ico_hero = L::image("photo_101", 18, 23, 84, 84);
    but_bg = L::image("ui_touxiangdi02_02", 17, 23);
    txt_des1 = L::text(122, 14, 120, 30, 20, 0xFFFFFF, engine::HAlign::Left);
    txt_drop = L::text(122, 48, 220, 30, 22, 0xFFFF00, engine::HAlign::Left);
    txt_droptype = L::text(242, 14, 100, 30, 20, 0x00FF00, engine::HAlign::Left);
    txt_isOpen = L::text(122, 86, 110, 30, 20, 0x00FF00, engine::HAlign::Left);
    taggoto_Scale9Button = L::button9("ui_lan03_01_anniu", 240, 80, 96, 40, 20);
    // The caption is looked up once, when the row is built.
    taggoto_Scale9Button->setText(Langue::getLangue("now_goto_btn"));
    for (const auto& c : std::initializer_list<engine::Ptr<engine::DisplayObject>>{
             bg, backing, ico_hero, but_bg, txt_des1, txt_drop, txt_droptype, txt_isOpen,
             taggoto_Scale9Button})
        addChild(c);
    // These three lie over the background, which takes the row's taps, so they must let touches
    // through.
    for (const auto& c : std::initializer_list<engine::Ptr<engine::DisplayObject>>{backing, ico_hero, but_bg})
        c->setTouchable(false);
    registerField("bg", bg);
    registerField("but_bg", but_bg);
    registerField("taggoto_Scale9Button", taggoto_Scale9Button);
    registerField("txt_isOpen", txt_isOpen);
    registerField("txt_des1", txt_des1);
    registerField("txt_drop", txt_drop);
    registerField("txt_droptype", txt_droptype);
}

}  // namespace game::view::viewBase
