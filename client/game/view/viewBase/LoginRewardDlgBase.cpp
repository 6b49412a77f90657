/*
 * Builds the sign-in dialog from top to bottom: header, current day line, seven day buttons,
 * divider and reward list. Each day button carries the pictures for its different states at once,
 * as named children of its contents, so a state is shown by finding parts by name and switching
 * their visibility. The day buttons are kept in an array and also registered under names that
 * count from 1.
 */
#include "client/game/view/viewBase/LoginRewardDlgBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

LoginRewardDlgBase::LoginRewardDlgBase() : Dialog(true) {
    addChild(L::scale9("ui_tanchukuangdi01_jiemian", 0, 0, WIDTH, HEIGHT));
    addChild(L::scale9("ui_taitoudi01_jiemian", 20, 8, WIDTH - 40, 60));
    addChild(L::scale9("ui_mingzidi01", (WIDTH - 240) / 2, 10, 240, 52));
    auto title = L::image("ui_qiandao_taitou_wenzi", 0, 10);
    // The picture is created at x 0 because its width is known only afterwards; a width of 200
    // would put it at (900 - 200) / 2 = 350.
    title->setX((WIDTH - title->width()) / 2);
    addChild(title);
    text_currDay = L::text(200, 80, 300, 40, 24, 0xFFFFFF, engine::HAlign::Right);
    text_currDayNum = L::text(500, 74, 60, 48, 34, 0xFFE680, engine::HAlign::Center);
    Day = L::text(560, 80, 200, 40, 24, 0xFFFFFF, engine::HAlign::Left);
    for (const auto& t : {text_currDay, text_currDayNum, Day}) addChild(t);
    for (std::size_t i = 0; i < btn_day.size(); ++i) {
        // The buttons start at 36, 156 and so on to 756. The last ends at 756 + 108 = 864, leaving
        // the same margin of 36 on the right as on the left.
        auto b = L::button("ui_button_zhuxianfubenpaizidi", 36 + static_cast<float>(i) * 120, 130, 108, 150);
        auto& c = *b->contents();
        c.addChild(L::image("ui_tubiao_zhuxianpilaozhi_xiao_jian", 14, 6, 80, 30));
        // Adds a named picture to this day's button, with touches off so that a press reaches the
        // button and not the picture. It holds c by reference and must not outlive this turn of
        // the loop.
        auto part = [&](const char* name, const char* texture, float x, float y, float w, float h) {
            auto image = L::image(texture, x, y, w, h);
            image->setName(name);
            image->setTouchable(false);
            c.addChild(image);
        };
        // The three chest pictures share one place and start visible, so closeBox, added last,
        // lies on top until the others are chosen by hiding.
        part("openBox", "ui_shangcheng_jinxiangzi1", 14, 44, 80, 70);
        part("closeBox1", "ui_shangcheng_jinxiangzi2", 14, 44, 80, 70);
        part("closeBox", "ui_shangcheng_jinxiangzi", 14, 44, 80, 70);
        part("Lock", "ui_world_nandusuo", 64, 84, 36, 40);
        auto title = L::text(4, 8, 100, 26, 18, 0xFFFFFF, engine::HAlign::Center);
        title->setName("text_Day");
        c.addChild(title);
        part("CanReceive", "ui_gongyong_jianglilingqu", 4, 110, 100, 36);
        part("stopReceive", "ui_reward_yilingqu", 4, 70, 100, 40);
        btn_day[i] = b;
        addChild(b);
        // The array counts from 0 and the names from 1: btn_day[0] is registered as btn_day1.
        registerField("btn_day" + std::to_string(i + 1), b);
    }
    addChild(L::scale9("ui_zhuangshixianquan02_jiemian", 30, 296, WIDTH - 60, 6));
    list_award = std::make_shared<engine::List>();
    list_award->setPosition(30, 312);
    list_award->setSize(WIDTH - 60, 180);
    addChild(list_award);
    btn_close = L::button("ui_guanbi01_anniu", WIDTH - 70, 6);
    addChild(btn_close);
    registerField("btn_close", btn_close);
    registerField("list_award", list_award);
    registerField("text_currDayNum", text_currDayNum);
}

}  // namespace game::view::viewBase
