/*
 * Lays out the whole dialog once, in the constructor, adding parts from back to front because a
 * later child draws over an earlier one. The public fields keep the parts that change with the
 * chosen item, and some of them are also registered by name through registerField. The texts start
 * without content and the list without data or a renderer, so this class supplies positions and
 * looks only.
 */
#include "client/game/view/viewBase/BagEquipDlgBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"
#include "client/game/view/widget/EquipStatPanel.h"

namespace game::view::viewBase {

using L = WidgetLayout;

BagEquipDlgBase::BagEquipDlgBase() : TabDialog(true) {
    addChild(L::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, 780, 520));
    addChild(L::image("ui_zhuangbei_taitou_wenzi", 270, 12));
    // Back 0 is the tall one behind the list, and backs 1 to 4 form a column of strips at the
    // right, 60 high in steps of 64. For i = 3 the top is 70 + 64 * 2 = 198, which leaves a gap of
    // 4 below strip 2.
    for (int i = 0; i < 5; ++i) {
        auto bg = L::scale9("ui_zhuangshixianquan01_jiemian", i == 0 ? 20 : 356,
                            i == 0 ? 70 : 70 + 64.f * static_cast<float>(i - 1), i == 0 ? 330 : 404,
                            i == 0 ? 430 : 60);
        bg->setAlpha(0.5f);
        addChild(bg);
        registerField("bgImage" + std::to_string(i), bg);
    }
    list_eq = std::make_shared<engine::List>();
    list_eq->setName("list_eq");
    list_eq->setPosition(26, 76);
    list_eq->setWidth(318);
    list_eq->setHeight(419);
    addChild(list_eq);
    addChild(L::image("ui_daojukuangdi", 366, 76, 98, 98));
    // The picture sits 5 inside the 98 x 98 frame (371 - 366), and the frame is added after it so
    // that it covers the picture's edges.
    icon = L::image("icon_20001", 371, 81, 89, 89);
    quality = L::image("ui_daojukuang01", 366, 76, 98, 98);
    text_Item = L::text(476, 76, 270, 34, 26, 0xFFFF00, engine::HAlign::Left);
    useleve = L::text(476, 110, 270, 30, 24, 0xFFFFFF, engine::HAlign::Left);
    useTitle = L::text(476, 142, 120, 30, 20, 0xFFFFFF, engine::HAlign::Left);
    // The wearer's portrait and frame at 45 x 45: their pictures at full size in a scaled holder.
    auto wearer = std::make_shared<engine::Sprite>();
    wearer->setPosition(600, 138);
    // Children keep their own coordinates under the 0.45 scale, so the portrait's offset of 3
    // shows as 1.35 units.
    wearer->setScale(45.f / 100);
    icon_hero = L::image("photo_100", 3, 3);
    quality_hero = L::image("ui_touxiangkuang_01", 0, 0);
    wearer->addChild(icon_hero);
    wearer->addChild(quality_hero);
    addChild(wearer);
    heroName = L::text(650, 142, 110, 30, 20, 0xFFFFFF, engine::HAlign::Left);
    title = L::text(366, 184, 120, 30, 20, 0xFFFFFF, engine::HAlign::Left);
    // The list's type is written out because the elements have different pointer types, which a
    // bare braced list could not deduce. Its order is also the stacking order.
    for (const auto& c : std::initializer_list<engine::Ptr<engine::DisplayObject>>{
             icon, quality, text_Item, useleve, useTitle, heroName, title})
        addChild(c);
    // The panel receives this dialog while the constructor is still running: the fields set above
    // are ready, but replace_Scale9Button and btn_close are still null.
    stats = std::make_shared<widget::EquipStatPanel>(*this);
    stats->setPosition(366, 226);
    addChild(stats);
    replace_Scale9Button = L::button9("ui_lv03_01_anniu", 466, 436, 186, 70, 26);
    replace_Scale9Button->setName("replace_Scale9Button");
    addChild(replace_Scale9Button);
    btn_close = L::button("ui_guanbi01_anniu", 730, -14);
    btn_close->setName("btn_close");
    addChild(btn_close);
    registerField("list_eq", list_eq);
    registerField("replace_Scale9Button", replace_Scale9Button);
    registerField("btn_close", btn_close);
    registerField("text_Item", text_Item);
    registerField("useleve", useleve);
    registerField("heroName", heroName);
}

}  // namespace game::view::viewBase
