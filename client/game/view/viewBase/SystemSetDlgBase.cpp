/*
 * Builds the player's page from top to bottom: the version row, the avatar block with its name
 * rows, a two-by-two grid of buttons and the code row, with thin dividers after the first two.
 * Widgets are added as they are made, so a later one covers an earlier one, and a table at the end
 * names and registers those that are looked up by name. Disposal releases the two picture buttons
 * before the base dialog.
 */
#include "client/game/view/viewBase/SystemSetDlgBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

SystemSetDlgBase::SystemSetDlgBase() : Dialog(false) {
    addChild(L::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, 620, 520));
    addChild(L::image("ui_juesexinxi_xiaotaitou_wenzi", 220, -22));
    // The caption is right-aligned and ends at x 290, the value is left-aligned from 300, so the
    // two keep a gap of 10 whatever the caption's length within its field.
    text_version_number = L::text(40, 40, 250, 36, 26, 0xCCCCCC, engine::HAlign::Right);
    text_number = L::text(300, 40, 280, 36, 26, 0xFFFFFF, engine::HAlign::Left);
    addChild(text_version_number);
    addChild(text_number);
    addChild(L::scale9("ui_zhuangshixianquan01_jiemian", 30, 86, 560, 4));
    ico_hero = L::button("ui_touxiangdi01_01", 40, 110);
    addChild(ico_hero);
    head = L::image("ui_pvp_renwutouxiang0", 50, 120);
    addChild(head);
    mask = L::image("ui_touxiangdi01_02", 40, 110);
    // The mask lies exactly over ico_hero and is added after it, so it gives up touches to keep
    // from blocking what is beneath.
    mask->setTouchable(false);
    addChild(mask);
    addChild(L::image("ui_vipzuoshang01_tubiao", 30, 100));
    // Starts as "0" so that the badge shows a number before a real level is set.
    txt_vip = L::text(30, 100, 88, 34, 22, 0xFFFF00, engine::HAlign::Center, "0");
    addChild(txt_vip);
    // Captions end at 160 + 130 = 290, where the value column begins; the code row further down
    // uses the same split.
    name_01 = L::text(160, 118, 130, 34, 24, 0xCCCCCC, engine::HAlign::Right);
    txt_name = L::text(290, 118, 180, 34, 24, 0xFFFFFF, engine::HAlign::Center);
    txt_association = L::text(160, 168, 130, 34, 24, 0xCCCCCC, engine::HAlign::Right);
    txt_association_Name = L::text(290, 168, 180, 34, 24, 0xFFFFFF, engine::HAlign::Center);
    for (const auto& t : {name_01, txt_name, txt_association, txt_association_Name}) addChild(t);
    btn_offMusic = L::button("ui_shengyin01_anniu", 488, 124);
    addChild(btn_offMusic);
    addChild(L::scale9("ui_zhuangshixianquan01_jiemian", 30, 236, 560, 4));
    // Two columns of 186 with 48 between them: 100 to 286 and 334 to 520, leaving 100 free on both
    // sides of the 620-wide frame. The rows are 90 apart.
    change_Scale9Button = L::button9("ui_lv03_01_anniu", 100, 262, 186, 70, 24);
    redemption_Scale9Button = L::button9("ui_lv03_01_anniu", 334, 262, 186, 70, 24);
    feed_Scale9Button = L::button9("ui_lv03_01_anniu", 100, 352, 186, 70, 24);
    out_Scale9Button = L::button9("ui_lv03_01_anniu", 334, 352, 186, 70, 24);
    for (const auto& b : {change_Scale9Button, redemption_Scale9Button, feed_Scale9Button, out_Scale9Button})
        addChild(b);
    txt_des7 = L::text(60, 448, 230, 34, 24, 0xCCCCCC, engine::HAlign::Right);
    txt_code = L::text(290, 448, 220, 34, 24, 0xFFFFFF, engine::HAlign::Center);
    addChild(txt_des7);
    addChild(txt_code);
    // Holds the widgets to be named and registered. The captions, head and mask are left out and
    // are reached through their members.
    const std::pair<const char*, engine::Ptr<engine::DisplayObject>> fields[] = {
        {"ico_hero", ico_hero},
        {"btn_offMusic", btn_offMusic},
        {"txt_vip", txt_vip},
        {"txt_name", txt_name},
        {"txt_association_Name", txt_association_Name},
        {"txt_code", txt_code},
        {"text_number", text_number},
        {"change_Scale9Button", change_Scale9Button},
        {"redemption_Scale9Button", redemption_Scale9Button},
        {"feed_Scale9Button", feed_Scale9Button},
        {"out_Scale9Button", out_Scale9Button},
    };
    for (const auto& [name, object] : fields) {
        object->setName(name);
        registerField(name, object);
    }
}

// The buttons go first, while the dialog is still intact, and the base call comes last. The null
// checks allow for a member that has been cleared.
void SystemSetDlgBase::dispose() {
    if (ico_hero) ico_hero->dispose();
    if (btn_offMusic) btn_offMusic->dispose();
    Dialog::dispose();
}

}  // namespace game::view::viewBase
