/*
 * Builds one ranking row: a place text, a hero icon, a name plate with its text, a label and value
 * pair, and a button at the right. The parts are then named and added in one loop over a list of
 * pairs.
 */
#include "client/game/view/viewBase/RankItemViewBase.h"

#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"

namespace game::view::viewBase {

RankItemViewBase::RankItemViewBase() {
    addChild(LayoutKit::scale9("ui_danxiangkuangdi00", 0, 0, WIDTH, HEIGHT));
    txt_1 = LayoutKit::text(10, 30, 80, 40, 30, 0xffcc33);
    hero_icon = std::make_shared<arena::ArenaCreateNameRender>();
    hero_icon->setPosition(96, 7);
    bgImage = LayoutKit::scale9("ui_mingzidi", 196, 14, 220, 36);
    // Has the same rectangle as bgImage, so the plate and its text must be moved together.
    txt_2 = LayoutKit::text(196, 14, 220, 36, 24, 0xffffff);
    txt_3 = LayoutKit::text(196, 56, 90, 30, 21, 0xffcc33, false);
    txt_4 = LayoutKit::text(290, 56, 140, 30, 24, 0xffffff, false);
    // 180 - 160 leaves a margin of 20 at the right edge.
    btn_Scale9Button = LayoutKit::button("ui_lv03_01_anniu", WIDTH - 180, 22, 160, 56, 24);
    // The order here is the drawing order: bgImage has to stay before txt_2, or the plate would
    // cover the text.
    for (const auto& [name, o] :
         std::initializer_list<std::pair<const char*, engine::Ptr<engine::DisplayObject>>>{
             {"txt_1", txt_1},
             {"hero_icon", hero_icon},
             {"bgImage", bgImage},
             {"txt_2", txt_2},
             {"txt_3", txt_3},
             {"txt_4", txt_4},
             {"btn_Scale9Button", btn_Scale9Button}}) {
        o->setName(name);
        addChild(o);
    }
}

}  // namespace game::view::viewBase
