/*
 * Lays out one wide item row: the framed icon on the left, the texts beside it and an offer button
 * on the right. The parts that depend on the item or on selection start hidden, so whoever fills
 * the row has to show them. All parts are created first and then added in one pass, whose order
 * sets the layering.
 */
#include "client/game/view/viewBase/GoodsGuideListRenderBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

GoodsGuideListRenderBase::GoodsGuideListRenderBase() : Clickable(true) {
    bg = L::scale9("ui_zhuangshixianquan03_jiemian", 0, 0, 360, 127);
    tag_selected = L::scale9("ui_xuanzhongfaguang01_jiemian", 0, 0, 360, 127);
    tag_selected->setVisible(false);
    but_bg = L::button("ui_daojukuangdi", 14, 14, 98, 98);
    // The 90 unit icon sits 4 units inside the 98 unit frame on each side. Its texture is a
    // placeholder, hidden until an item is set.
    ico_equip = L::image("icon_20001", 18, 18, 90, 90);
    ico_equip->setVisible(false);
    ico_quality = L::image("ui_daojukuang01", 14, 14, 98, 98);
    hun = L::image("ui_yingxionghun_tubiao_02", 14, 14);
    hun->setVisible(false);
    txt_level = L::text(14, 16, 98, 24, 18, 0xFFFFFF, engine::HAlign::Center);
    txt_strengthen = L::text(14, 86, 94, 24, 18, 0x00FF00, engine::HAlign::Right);
    txt_name = L::text(126, 20, 226, 34, 24, 0xFFFF00, engine::HAlign::Left);
    txt_sort = L::text(126, 60, 226, 30, 20, 0xFFFFFF, engine::HAlign::Left);
    btnbuy_Scale9Button = L::button9("ui_lv03_01_anniu", 236, 70, 110, 46, 20);
    btnbuy_Scale9Button->setVisible(false);
    // Ends at x = 232, 4 units left of the buy button. The two are hidden separately, so showing
    // the offer means showing both.
    diaIcon = L::image("ui_zuanshi01_tubiao", 204, 80, 28, 28);
    diaIcon->setVisible(false);
    // The element type is spelled out because the widgets are of different classes and a plain
    // braced list could not be deduced. The list copies the pointers, so each widget must exist
    // before this loop.
    for (const auto& c : std::initializer_list<engine::Ptr<engine::DisplayObject>>{
             bg, tag_selected, but_bg, ico_equip, ico_quality, hun, txt_level, txt_strengthen, txt_name,
             txt_sort, btnbuy_Scale9Button, diaIcon})
        addChild(c);
    registerField("bg", bg);
    registerField("tag_selected", tag_selected);
    registerField("but_bg", but_bg);
    registerField("ico_equip", ico_equip);
    registerField("txt_name", txt_name);
    registerField("txt_sort", txt_sort);
    registerField("txt_level", txt_level);
    registerField("btnbuy_Scale9Button", btnbuy_Scale9Button);
}

}  // namespace game::view::viewBase
