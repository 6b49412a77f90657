/*
 * Builds the video panel in one pass: the background, then three rows with the same layout, then
 * the tab at the right. Each row puts its changeable parts into slot k of the member arrays and
 * registers them under names holding the same digit, so both routes reach the same objects. Texts
 * start empty and the portraits start with a stock picture.
 */
#include "client/game/view/viewBase/BattleVideoRankBase.h"

#include "client/com/components/Scale9Button.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

BattleVideoRankBase::BattleVideoRankBase() : View(true) {
    bgImage = LayoutKit::scale9("ui_tipstanchukuangdi01_jiemian", -50, 0, 592, 428);
    bgImage->setTouchable(false);
    addChild(bgImage);
    registerField("bgImage", bgImage);
    for (std::size_t k = 0; k < 3; ++k) {
        // The rows start at 37, 160 and 283, each 101 high, so the last ends at 384 inside the 428
        // high panel.
        const float y = 37 + 123.f * static_cast<float>(k);
        const std::string d = std::to_string(k);
        auto row = LayoutKit::scale9("ui_danxiangkuangdi", 20, y, 489, 101);
        addChild(row);
        registerField("bg" + d, row);
        // The rank picture counts from 1 while the field names count from 0: the top row shows
        // picture 1 and registers its parts with the digit 0.
        addChild(LayoutKit::image("ui_paihangshuzi_" + std::to_string(k + 1), 26, y + 30));
        // The plate is 313 wide and ends at 170 + 313 = 483, inside the row, whose right edge is
        // 20 + 489 = 509.
        auto nameBg = LayoutKit::scale9("ui_dicengying02_jiemian", 170, y + 10, 373 - 60, 41);
        addChild(nameBg);
        registerField("bgImage" + d, nameBg);
        nameBg->setAlpha(0.5);
        // The portrait back and frame at 84 (drawn larger), the portrait 6 inside them.
        auto back = LayoutKit::image("ui_touxiangdi01_01", 76, y + 8);
        back->setWidth(84);
        back->setHeight(84);
        addChild(back);
        // The portrait goes in between the back and the frame, so the frame overlaps its edges.
        // Its 72 is the frame's 84 less 6 on both sides.
        ico_hero[k] = LayoutKit::image("photo_501", 82, y + 14);
        ico_hero[k]->setWidth(72);
        ico_hero[k]->setHeight(72);
        addChild(ico_hero[k]);
        registerField("ico_hero" + d, ico_hero[k]);
        auto frame = LayoutKit::image("ui_touxiangdi01_02", 76, y + 8);
        frame->setWidth(84);
        frame->setHeight(84);
        addChild(frame);
        txt_name[k] = LayoutKit::text(180, y + 14, 280, 31, 24, 0xffffff);
        addChild(txt_name[k]);
        registerField("txt_name" + d, txt_name[k]);
        addChild(LayoutKit::image("ui_dingbuxinxi_01_anniu", 176, y + 58));
        addChild(LayoutKit::image("ui_zhandouli02_tubiao", 176, y + 56));
        txt_power[k] = LayoutKit::text(206, y + 60, 120, 31, 20, 0xffffff);
        addChild(txt_power[k]);
        registerField("txt_power" + d, txt_power[k]);
        look_Scale9Button[k] = LayoutKit::button("ui_hong02_01_anniu", 340, y + 56, 152, 39, 24);
        addChild(look_Scale9Button[k]);
        registerField("look" + d + "_Scale9Button", look_Scale9Button[k]);
    }
    // The panel's right edge is at -50 + 592 = 542, so this tab, running from 511 to 572,
    // straddles it.
    btn_menu1 = std::make_shared<engine::Button>(LayoutKit::texture("ui_zhuangshixianquan04_jiemian"));
    btn_menu1->setPosition(511, 75);
    btn_menu1->setWidth(61);
    btn_menu1->setHeight(174);
    btn_menu = std::make_shared<engine::Button>(LayoutKit::texture("icon_huchucaozuolan02_tubiao"));
    btn_menu->setPosition(520, 55);
    // A tall, narrow box for a label that runs down the tab. It lies over btn_menu1, so it takes
    // no touches and leaves them to the button.
    text_Help = LayoutKit::text(530, 116, 28, 119, 24, 0xffffff);
    text_Help->setTouchable(false);
    // Order matters here: btn_menu1 is the backing and must be added before the icon and the label
    // that lie on it.
    for (const auto& [n, o] :
         std::initializer_list<std::pair<const char*, engine::Ptr<engine::DisplayObject>>>{
             {"btn_menu1", btn_menu1}, {"btn_menu", btn_menu}, {"text_Help", text_Help}}) {
        addChild(o);
        registerField(n, o);
    }
}

}  // namespace game::view::viewBase
