/*
 * Builds the dialog from the back forwards: frame, item picture with its quality frame, name, stat
 * lines and last the buttons. The four stat backs and the four buttons come from loops, and the
 * stat panel is laid over the backs as one child. The backs, the buttons and the name are also
 * registered as fields under their names.
 */
#include "client/game/view/viewBase/EquipDlgBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"
#include "client/game/view/widget/EquipStatPanel.h"

namespace game::view::viewBase {

using L = WidgetLayout;

EquipDlgBase::EquipDlgBase() : Dialog(true) {
    addChild(L::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, 400, 520));
    addChild(L::image("ui_daojukuangdi", 30, 24, 98, 98));
    icon = L::image("icon_20001", 35, 29, 89, 89);
    quality = L::image("ui_daojukuang01", 30, 24, 98, 98);
    nameTxt = L::text(140, 30, 240, 40, 30, 0xFFFF00, engine::HAlign::Center);
    for (const auto& c : std::initializer_list<engine::Ptr<engine::DisplayObject>>{icon, quality, nameTxt})
        addChild(c);
    for (int i = 0; i < 4; ++i) {
        auto bg =
            L::scale9("ui_zhuangshixianquan01_jiemian", 20, 136 + 50.f * static_cast<float>(i), 360, 46);
        bg->setAlpha(0.5f);
        addChild(bg);
        registerField("bgImage" + std::to_string(i), bg);
    }
    // The panel receives this dialog while it is still being built: the backs are already
    // registered, but the four button members are still null.
    stats = std::make_shared<widget::EquipStatPanel>(*this);
    stats->setPosition(30, 144);
    addChild(stats);
    engine::Ptr<com::components::Scale9Button>* buttons[] = {&replace_Scale9Button, &strengthen_Scale9Button,
                                                             &embed_Scale9Button, &fall_Scale9Button};
    const char* names[] = {"replace_Scale9Button", "strengthen_Scale9Button", "embed_Scale9Button",
                           "fall_Scale9Button"};
    for (int i = 0; i < 4; ++i) {
        // The buttons fill two columns row by row: number 3 stands at 14 + 190 = 204, 364 + 76 =
        // 440.
        auto b = L::button9("ui_hong03_01_anniu", 14 + 190.f * static_cast<float>(i % 2),
                            364 + 76.f * static_cast<float>(i / 2), 186, 70, 26);
        b->setName(names[i]);
        b->setText("lable");
        *buttons[i] = b;
        addChild(b);
        registerField(names[i], b);
    }
    registerField("nameTxt", nameTxt);
}

}  // namespace game::view::viewBase
