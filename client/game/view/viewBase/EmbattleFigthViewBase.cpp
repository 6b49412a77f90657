/*
 * Builds the panel in layers: the background, the row icons, then the texts and the two buttons.
 * The texts and buttons are created first and added together from one table, which also registers
 * them by name. The includes supply the full widget types, which the header only declares and
 * which the conversion to DisplayObject needs.
 */
#include "client/game/view/viewBase/EmbattleFigthViewBase.h"

#include "client/com/components/Scale9Button.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

namespace {

// Makes a text box 190 wide that is aligned to one of its ends. With right set, the text ends at x
// + 190: a caption at 190 ends at 380, just before the icon at 384, and one at 470 ends at 660,
// before the icon at 664.
engine::Ptr<engine::TextField> label(float x, float y, float size, bool right) {
    auto t = LayoutKit::text(x, y, 190, 34, size, 0xffffff, false);
    t->setHAlign(right ? engine::HAlign::Right : engine::HAlign::Left);
    return t;
}

}  // namespace

EmbattleFigthViewBase::EmbattleFigthViewBase() : View(true) {
    bg = LayoutKit::scale9("ui_tipstanchukuangdi01_jiemian", 0, 0, WIDTH, HEIGHT);
    addChild(bg);
    // Two rows between the buttons: count and stamina on the left, the two powers on the right.
    const float rowY[] = {58, 124};
    txt_des1 = label(190, rowY[0], 24, true);
    txt_des2 = label(190, rowY[1], 24, true);
    addChild(LayoutKit::image("ui_tubiao_rongyufenleianniu_zhandong", 384, rowY[0] - 6));
    addChild(LayoutKit::image("ui_tili01_tubiao", 384, rowY[1] - 6));
    txt_count = label(434, rowY[0], 26, false);
    txt_tired = label(434, rowY[1], 26, false);
    // This box, 470 to 660, overlaps the value box, 434 to 624. One text grows from the left and
    // the other from the right, so they meet only when both are long.
    txt_des3 = label(470, rowY[0], 26, true);
    txt_des4 = label(470, rowY[1], 26, true);
    addChild(LayoutKit::image("ui_gongyong_iocn_zhandouli", 664, rowY[0] - 6));
    addChild(LayoutKit::image("ui_gongyong_iocn_zhandouli", 664, rowY[1] - 6));
    // A small caption laid over the icon at the same x; it shows because the table below is added
    // after the icons.
    txt_des5 = LayoutKit::text(664, rowY[0] - 4, 44, 20, 14, 0xffffff);
    txt_des6 = LayoutKit::text(664, rowY[1] - 4, 44, 20, 14, 0xffffff);
    txt_power = label(714, rowY[0], 26, false);
    txt_power1 = label(714, rowY[1], 26, false);
    auto__Scale9Button = LayoutKit::button("ui_lv03_01_anniu", 24, 75, 150, 64, 21);
    // Mirrors the left button: 984 - 174 = 810, and 810 + 150 leaves the same margin of 24 at the
    // right edge.
    battle__Scale9Button = LayoutKit::button("ui_lv03_01_anniu", WIDTH - 174, 75, 150, 64, 21);
    for (const auto& [n, o] :
         std::initializer_list<std::pair<const char*, engine::Ptr<engine::DisplayObject>>>{
             {"txt_des1", txt_des1},
             {"txt_count", txt_count},
             {"txt_des3", txt_des3},
             {"txt_des5", txt_des5},
             {"txt_power", txt_power},
             {"txt_des2", txt_des2},
             {"txt_tired", txt_tired},
             {"txt_des4", txt_des4},
             {"txt_des6", txt_des6},
             {"txt_power1", txt_power1},
             {"auto__Scale9Button", auto__Scale9Button},
             {"battle__Scale9Button", battle__Scale9Button}}) {
        addChild(o);
        registerField(n, o);
    }
}

}  // namespace game::view::viewBase
