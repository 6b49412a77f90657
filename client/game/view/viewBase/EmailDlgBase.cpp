/*
 * Builds the mail dialog with the list on the left and the details of one mail on the right. The
 * attachment slots come from EmailRenderItemBase::slotBox, so they have the same named parts as
 * the slot in a list row. Parts are added back to front, and the ones listed in one table at the
 * end are then both named and registered.
 */
#include "client/game/view/viewBase/EmailDlgBase.h"

#include "client/game/view/viewBase/EmailRenderItemBase.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

EmailDlgBase::EmailDlgBase() : TabDialog(false) {
    addChild(L::scale9("ui_tanchukuangdi01_jiemian", 0, 0, 900, 580));
    addChild(L::image("ui_youxiang_taitou_wenzi", 330, 8));
    bgImage0 = L::scale9("ui_dicengying02_jiemian", 24, 40, 384, 516);
    addChild(bgImage0);
    // The list keeps a margin of 6 to its 384 x 516 background on each side: 30 - 24 = 6 and 384 -
    // 2 * 6 = 372.
    list_mail = std::make_shared<engine::List>();
    list_mail->setSize(372, 504);
    list_mail->setPosition(30, 46);
    addChild(list_mail);
    txt_des1 = L::text(430, 44, 110, 36, 24, 0xCCCCCC, engine::HAlign::Right);
    txt_name = L::text(545, 44, 320, 36, 26, 0xFFFF00, engine::HAlign::Center);
    txt_des2 = L::text(430, 88, 110, 32, 22, 0x999999, engine::HAlign::Right);
    txt_sender = L::text(545, 88, 320, 32, 22, 0xFFFFFF, engine::HAlign::Center);
    txt_des = L::text(436, 134, 430, 226, 22, 0xFFFFCC, engine::HAlign::Left);
    for (const auto& t : {txt_des1, txt_name, txt_des2, txt_sender, txt_des}) addChild(t);
    grid = L::scale9("ui_dicengying02_jiemian", 430, 370, 440, 118);
    addChild(grid);
    // The slots stand 132 apart, 10 below the top edge of grid.
    goods0 = EmailRenderItemBase::slotBox(460, 380);
    goods1 = EmailRenderItemBase::slotBox(592, 380);
    goods2 = EmailRenderItemBase::slotBox(724, 380);
    for (const auto& g : {goods0, goods1, goods2}) addChild(g);
    // Centred under grid: 557 + 186 / 2 = 650 = 430 + 440 / 2.
    get__Scale9Button = L::button9("ui_lv03_01_anniu", 557, 496, 186, 70, 28);
    addChild(get__Scale9Button);
    btn_close = L::button("ui_guanbi01_anniu", 850, -16);
    addChild(btn_close);
    // The pairs hold base-class pointers, so widgets of different types can share one loop. The
    // fields must be assigned before this point, since the table copies their pointers.
    const std::pair<const char*, engine::Ptr<engine::DisplayObject>> fields[] = {
        {"btn_close", btn_close}, {"list_mail", list_mail},
        {"txt_name", txt_name},   {"txt_sender", txt_sender},
        {"goods0", goods0},       {"goods1", goods1},
        {"goods2", goods2},       {"get__Scale9Button", get__Scale9Button}};
    for (const auto& [name, object] : fields) {
        object->setName(name);
        registerField(name, object);
    }
}

void EmailDlgBase::dispose() {
    if (btn_close) btn_close->dispose();
    // The temporary list copies the pointers, not the sprites, so dispose acts on the dialog's own
    // slots.
    for (const auto& g : {goods0, goods1, goods2})
        if (g) g->dispose();
    if (list_mail) list_mail->dispose();
    TabDialog::dispose();
}

}  // namespace game::view::viewBase
