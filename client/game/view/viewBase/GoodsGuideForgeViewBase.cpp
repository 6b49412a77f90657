#include "client/game/view/viewBase/GoodsGuideForgeViewBase.h"

#include "client/com/langue/Langue.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using com::langue::Langue;
using L = WidgetLayout;

GoodsGuideForgeViewBase::GoodsGuideForgeViewBase() : Clickable(true) {
    addChild(L::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, 408, 570));
    grid = com::view::Clickable::create<widget::GoodsGuideGrid>();
    grid->setPosition(155, kMaterialsTopY);
    grid->setTouchable(false);
    addChild(grid);
    for (std::size_t k = 0; k < list_equip.size(); ++k) {
        list_equip[k] = com::view::Clickable::create<widget::GoodsGuideGrid>();
        list_equip[k]->setPosition(22 + 106 * static_cast<float>(k), kMaterialsY);
        addChild(list_equip[k]);
        registerField("material" + std::to_string(k), list_equip[k]);
    }
    view_drop = std::make_shared<engine::Sprite>();
    view_drop->setPosition(19, kDropY);
    tag = L::image("ui_anniuzhixiangjiantou01_anniu", 0, 0);
    view_drop->addChild(tag);
    view_drop->addChild(L::scale9("ui_zhuangshixianquan02_jiemian", 0, 20, kDropClipWidth, 4));
    list_drop = std::make_shared<engine::ScrollContainer>();
    list_drop->setName("list_drop");
    list_drop->setPosition((kDropClipWidth - 350) / 2, 30);
    list_drop->setSize(350, kDropClipHeight - 40);
    list_drop->setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
    view_drop->addChild(list_drop);
    view_drop->addChild(
        L::scale9("ui_zhuangshixianquan02_jiemian", 0, kDropClipHeight - 6, kDropClipWidth, 4));
    view_drop->setVisible(false);
    // Rows outside the box stay hidden, also while the box slides in from below.
    view_drop->setClipRect(engine::Rectangle{0, 0, kDropClipWidth, kDropClipHeight});
    addChild(view_drop);
    btnok_Scale9Button = L::button9("ui_lv03_01_anniu", 134, 470, 140, 56, 22);
    btnok_Scale9Button->setText(Langue::getLangue("forge"));
    addChild(btnok_Scale9Button);
    registerField("grid", grid);
    registerField("view_drop", view_drop);
    registerField("list_drop", list_drop);
    registerField("btnok_Scale9Button", btnok_Scale9Button);
}

}  // namespace game::view::viewBase
