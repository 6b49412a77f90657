#include "client/game/view/viewBase/LostViewBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

void LostViewBase::init() {
    ResultView::init();
    ui_zhuangshixianquan02_jiemian271100 =
        WidgetLayout::scale9("ui_zhuangshixianquan02_jiemian", 18, 88, 684, 2);
    ui_zhuangshixianquan02_jiemian271462 =
        WidgetLayout::scale9("ui_zhuangshixianquan02_jiemian", 18, 376, 684, 2);
    addChild(ui_zhuangshixianquan02_jiemian271100);
    addChild(ui_zhuangshixianquan02_jiemian271462);
    list_view = std::make_shared<engine::Sprite>();
    list_view->setPosition(18, 96);
    list_view->setName("list_view");
    addChild(list_view);
    // Said in the body when the fight had no stage to give hints for (an arena fight).
    txt_tip = WidgetLayout::text(60, 200, 600, 80, 26, 0xFFFFFF, engine::HAlign::Center,
                                 getLangue("lost_arena_tip"));
    txt_tip->setMultiline(true);
    txt_tip->setVisible(false);
    addChild(txt_tip);
    registerField("txt_tip", txt_tip);
}

}  // namespace game::view::viewBase
