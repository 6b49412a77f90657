/*
 * Lays out the VIP dialog from the top down: a header, a progress strip, and below it a product
 * list and a benefits view that share one area. The constructor creates, places and registers the
 * controls but puts no data in them, so the list still needs its items and the strip its values.
 * Children draw in the order they are added, which is why each background precedes what lies on
 * it.
 */
#include "client/game/view/viewBase/VipDlgBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"
#include "client/game/view/vip/VipInfoView.h"

namespace game::view::viewBase {

using L = WidgetLayout;

VipDlgBase::VipDlgBase() : Dialog(true) {
    addChild(L::scale9("ui_tanchukuangdi01_jiemian", 0, 0, WIDTH, HEIGHT));
    addChild(L::scale9("ui_taitoudi01_jiemian", 20, 8, WIDTH - 40, 60));
    // Centred plate: 360 on the left, 240 wide, 360 on the right of 960.
    addChild(L::scale9("ui_mingzidi01", 360, 10, 240, 52));
    addChild(L::image("ui_chongzhi_taitou_wenzi", 360, 10));
    btn_look_Scale9Button = L::button9("ui_hong02_01_anniu", 40, 14, 170, 50, 22, 0xFFFFFF);
    addChild(btn_look_Scale9Button);
    btn_close = L::button("ui_guanbi01_anniu", WIDTH - 70, 6);
    addChild(btn_close);

    // The common top of the strip; its parts are placed as small offsets from it, so changing this
    // one value moves the whole strip.
    const float y = 86;
    addChild(L::image("ui_vipzuoshang01_tubiao", 30, y + 3));
    txt_currlv = L::text(58, y + 4, 50, 34, 26, 0xFFE680, engine::HAlign::Center);
    addChild(txt_currlv);
    bg = L::scale9("ui_chengjiu_01_jindutiao", 120, y + 4, TRACK_WIDTH, 32);
    addChild(bg);
    // The fill lies exactly over its track and starts at full width, so it reads as complete until
    // its width is set for the actual progress.
    exp_curr = L::scale9("ui_chengjiu_02_jindutiao", 120, y + 4, TRACK_WIDTH, 32);
    addChild(exp_curr);
    exp_curr_txt = L::text(120, y + 6, TRACK_WIDTH, 30, 20, 0xFFFFFF, engine::HAlign::Center);
    addChild(exp_curr_txt);
    // Right aligned up to 654, with the left-aligned number starting at 658, so that the two read
    // together whatever their lengths.
    text_addRecharge = L::text(534, y + 4, 120, 34, 20, 0xFFFFFF, engine::HAlign::Right);
    addChild(text_addRecharge);
    diamand = L::text(658, y + 4, 70, 34, 22, 0xFFE680, engine::HAlign::Left);
    addChild(diamand);
    addChild(L::image("ui_zuanshi01_tubiao", 726, y + 4, 32, 32));
    text_Canbecome = L::text(762, y + 4, 90, 34, 20, 0xFFFFFF, engine::HAlign::Left);
    addChild(text_Canbecome);
    addChild(L::image("ui_vipzuoshang01_tubiao", 852, y + 3));
    txt_nextlv = L::text(880, y + 4, 50, 34, 26, 0xFFE680, engine::HAlign::Center);
    addChild(txt_nextlv);

    list_charge = std::make_shared<engine::List>();
    list_charge->setPosition(42, 140);
    // Leaves 42 on both sides: 42 + 876 = 918, and 960 - 918 = 42.
    list_charge->setSize(876, 339);
    addChild(list_charge);
    vipInfo = com::view::Clickable::create<vip::VipInfoView>();
    // The same corner as the list, since the area is meant for one or the other. The view is added
    // later and so lies on top; this constructor does not choose between them.
    vipInfo->setPosition(42, 140);
    addChild(vipInfo);

    // The members have different types, so they are converted to their common base to go through
    // one loop. The conversion needs the full VipInfoView class, hence its include above.
    for (const auto& [name, object] :
         std::initializer_list<std::pair<const char*, engine::Ptr<engine::DisplayObject>>>{
             {"btn_close", btn_close},
             {"btn_look_Scale9Button", btn_look_Scale9Button},
             {"txt_currlv", txt_currlv},
             {"bg", bg},
             {"exp_curr", exp_curr},
             {"exp_curr_txt", exp_curr_txt},
             {"text_addRecharge", text_addRecharge},
             {"diamand", diamand},
             {"text_Canbecome", text_Canbecome},
             {"txt_nextlv", txt_nextlv},
             {"list_charge", list_charge},
             {"vipInfo", vipInfo}})
        registerField(name, object);
}

}  // namespace game::view::viewBase
