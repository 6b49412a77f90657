/*
 * Builds the form on a 700 x 500 frame, with the tabs in a column on the left and the text area,
 * tips and submit button to their right. Each widget that other code needs is named and registered
 * from one table at the end of the constructor. Disposal releases the close button and the tabs
 * first, then the base dialog.
 */
#include "client/game/view/viewBase/FeedBackDlgBase.h"

#include "client/game/view/viewBase/TabLayout.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

FeedBackDlgBase::FeedBackDlgBase() : TabDialog(false) {
    addChild(L::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, 700, 500));
    addChild(L::image("ui_yijianfankui_xiaotaitou_wenzi", 260, -22));
    tab_1 = TabLayout::tab("tab_1", 16, 60, 24);
    tab_2 = TabLayout::tab("tab_2", 16, 132, 24);
    addChild(tab_1);
    addChild(tab_2);
    addChild(L::scale9("ui_dicengying02_jiemian", 150, 56, 520, 270));
    // The text is inset by 6 on each side of the 520 x 270 field behind it.
    infoTxt = L::text(156, 62, 508, 258, 21, 0xFFFFFF, engine::HAlign::Left);
    addChild(infoTxt);
    addChild(L::scale9("ui_zhuangshixianquan01_jiemian", 150, 336, 520, 4));
    tips1 = L::text(150, 344, 520, 30, 20, 0xCCCCCC, engine::HAlign::Center);
    tips2 = L::text(150, 374, 520, 30, 20, 0xCCCCCC, engine::HAlign::Center);
    addChild(tips1);
    addChild(tips2);
    // Centred under the text area, not under the frame: 317 + 93 = 410, the middle of 150 to 670.
    submit_Scale9Button = L::button9("ui_lv03_01_anniu", 317, 412, 186, 70, 28);
    addChild(submit_Scale9Button);
    closeBtn = L::button("ui_guanbi01_anniu", 640, -14);
    addChild(closeBtn);
    // The table copies the pointers, so it has to come after all seven widgets are made; an
    // earlier copy would hold null.
    const std::pair<const char*, engine::Ptr<engine::DisplayObject>> fields[] = {
        {"tab_1", tab_1},      {"tab_2", tab_2}, {"infoTxt", infoTxt},
        {"tips1", tips1},      {"tips2", tips2}, {"submit_Scale9Button", submit_Scale9Button},
        {"closeBtn", closeBtn}};
    for (const auto& [name, object] : fields) {
        object->setName(name);
        registerField(name, object);
    }
}

void FeedBackDlgBase::dispose() {
    for (const auto& d : std::initializer_list<engine::Ptr<engine::DisplayObject>>{closeBtn, tab_1, tab_2})
        if (d) d->dispose();
    TabDialog::dispose();
}

}  // namespace game::view::viewBase
