/*
 * Lays out the swallow tab at fixed coordinates: background plates first, then the orb list on the
 * left and two columns for the target on the right. Controls are created first and then added and
 * registered in one loop, while plain decorations are added directly and get no registered name.
 * The list and the texts get their place and style here, not their content.
 */
#include "client/game/view/viewBase/MagicSwallowViewBase.h"

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

MagicSwallowViewBase::MagicSwallowViewBase() : View(false) {
    setPosition(20, 130);
    for (int i = 0; i < 3; ++i) {
        // Plate 0 is the left column, 316 by 410. Plates 1 and 2 share x 330 and are 500 wide;
        // with heights 230 and 170 and a gap of 10, the right column also ends at 240 + 170 = 410.
        auto plate = L::scale9("ui_dicengying02_jiemian", i == 0 ? 0 : 330,
                               i == 0   ? 0
                               : i == 1 ? 0
                                        : 240,
                               i == 0 ? 316 : 500,
                               i == 0   ? 410
                               : i == 1 ? 230
                                        : 170);
        plate->setAlpha(0.5f);
        plate->setName("bgImage" + std::to_string(i));
        addChild(plate);
    }
    list_Swall = std::make_shared<engine::ScrollContainer>();
    list_Swall->setPosition(10, 8);
    // Three cells of 98 take 294 of the 300 pixels, so sideways scrolling is not needed and is
    // switched off.
    list_Swall->setSize(300, 396);
    list_Swall->setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
    addChild(list_Swall);
    // Each icon is inset by 4 in its frame: 4 + 90 + 4 = 98. The second pair repeats the first 280
    // pixels further right.
    SelectQuality = L::image("ui_daojukuang01", 400, 20, 98, 98);
    selectIcon = L::image("ui_daojukuangdi", 404, 24, 90, 90);
    SelectQuality1 = L::image("ui_daojukuang01", 680, 20, 98, 98);
    selectIcon1 = L::image("ui_daojukuangdi", 684, 24, 90, 90);
    addChild(L::image("ui_zhishijiantou01_tubiao", 569, 60));
    text_Lv1 = L::text(345, 122, 200, 28, 21, 0xFFFFFF, engine::HAlign::Center);
    text_Lv2 = L::text(600, 122, 210, 28, 21, 0xFFFFFF, engine::HAlign::Center);
    text_attack1 = L::text(345, 152, 200, 26, 20, 0xFFFF66, engine::HAlign::Center);
    text_attack2 = L::text(600, 152, 210, 26, 20, 0xFFFF66, engine::HAlign::Center);
    text_currentProperty = L::text(345, 180, 200, 26, 20, 0x66FF66, engine::HAlign::Center);
    text_nextProperty = L::text(600, 180, 210, 26, 20, 0x66FF66, engine::HAlign::Center);
    nextExpBar = std::make_shared<engine::Sprite>();
    nextExpBar->addChild(L::image("ui_jingyantiao02_jiemian", 0, 0, BAR_LENGTH, 20));
    nextExpBar->setPosition(443, 262);
    currentExpBar = std::make_shared<engine::Sprite>();
    currentExpBar->addChild(L::image("ui_jingyantiao01_jiemian", 0, 0, BAR_LENGTH, 20));
    currentExpBar->setPosition(443, 262);
    // The trough leaves 4 pixels round the bars: 443 - 4 = 439, 262 - 4 = 258, and 20 + 8 = 28
    // high.
    addChild(L::scale9("ui_dicengying02_jiemian", 439, 258, BAR_LENGTH + 8, 28));
    addChild(nextExpBar);
    addChild(currentExpBar);
    text_currentExp = L::text(420, 286, 320, 26, 20, 0xFFFFFF, engine::HAlign::Center);
    addChild(L::image("ui_jinbi01_tubiao", 500, 318));
    // Right alignment ends this text at x 495, and text_money starts at 530, so both stay close to
    // the coin at 500 however long the numbers are.
    text_useup = L::text(400, 316, 95, 28, 20, 0xFFFFFF, engine::HAlign::Right);
    text_money = L::text(530, 316, 160, 28, 20, 0xFFFFCC, engine::HAlign::Left);
    // Select covers x 487 to 673 and overlaps both cancel (370 to 556) and ok (600 to 786), so it
    // works as an alternative to that pair.
    Select_Scale9Button = L::button9("ui_lv03_01_anniu", 487, 340, 186, 70, 26);
    ok_Scale9Button = L::button9("ui_lv03_01_anniu", 600, 340, 186, 70, 26);
    cancel_Scale9Button = L::button9("ui_lan03_01_anniu", 370, 340, 186, 70, 26);
    // The list type is spelled out so that pointers to different classes convert to one
    // DisplayObject pointer type.
    for (const auto& [name, object] :
         std::initializer_list<std::pair<const char*, engine::Ptr<engine::DisplayObject>>>{
             {"SelectQuality", SelectQuality},
             {"selectIcon", selectIcon},
             {"SelectQuality1", SelectQuality1},
             {"selectIcon1", selectIcon1},
             {"text_Lv1", text_Lv1},
             {"text_Lv2", text_Lv2},
             {"text_attack1", text_attack1},
             {"text_attack2", text_attack2},
             {"text_currentProperty", text_currentProperty},
             {"text_nextProperty", text_nextProperty},
             {"text_currentExp", text_currentExp},
             {"text_useup", text_useup},
             {"text_money", text_money},
             {"Select_Scale9Button", Select_Scale9Button},
             {"ok_Scale9Button", ok_Scale9Button},
             {"cancel_Scale9Button", cancel_Scale9Button},
             {"list_Swall", list_Swall},
             {"currentExpBar", currentExpBar},
             {"nextExpBar", nextExpBar}}) {
        addChild(object);
        registerField(name, object);
    }
    // The bars sit under the experience text.
    addChild(text_currentExp);
}

}  // namespace game::view::viewBase
