/*
 * Creates the bar's buttons from a table, so that each one gets its picture, name, place and
 * registration in the same way. The table's order is the order on screen, from left to right.
 */
#include "client/game/view/viewBase/CityActiveBarBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

CityActiveBarBase::CityActiveBarBase() : View(true) {
    struct B {
        engine::Ptr<engine::Button>* field;
        const char* name;
        const char* texture;
    };
    // Each entry points at the member to fill, so the loop can assign the field itself.
    const B buttons[] = {{&btn_fristpay, "btn_fristpay", "icon_shouchong_tubiao"},
                         {&btn_pay, "btn_pay", "icon_chongzhi_tubiao"},
                         {&btn_qindao, "btn_qindao", "icon_qiandao_tubiao"},
                         {&btn_vipReward, "btn_vipReward", "icon_viplibao_tubiao"},
                         {&btn_notice, "btn_notice", "icon_gonggao_tubiao"},
                         {&btn_giftButton, "btn_giftButton", "icon_baoxiang_tubiao"}};
    // A button is 68 wide and the step 88, leaving gaps of 20. The sixth starts at 440, so the row
    // ends at 508.
    float x = 0;
    for (const auto& b : buttons) {
        *b.field = L::button(b.texture, x, 0, 68, 68);
        (*b.field)->setName(b.name);
        addChild(*b.field);
        registerField(b.name, *b.field);
        x += 88;
    }
}

}  // namespace game::view::viewBase
