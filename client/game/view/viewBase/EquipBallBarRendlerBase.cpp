/*
 * Lays out five sockets in a row, 52 apart, and registers each picture under its kind and index,
 * so socket 2 owns bg_2, ad_2 and no_2.
 */
#include "client/game/view/viewBase/EquipBallBarRendlerBase.h"

#include <string>

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

EquipBallBarRendlerBase::EquipBallBarRendlerBase() : View(true) {
    for (std::size_t i = 0; i < bg.size(); ++i) {
        const float x = 52.f * static_cast<float>(i);
        bg[i] = L::image("ui_xiangqiancaodi02_01", x, 0, 52, 52);
        ad[i] = L::image("ui_zengjia02_anniu", x + 13, 11);
        no[i] = L::image("ui_bukaifang", x + 5, 5, 42, 42);
        // The order sets the depth: the lock covers the mark, which covers the background.
        for (const auto& img : {bg[i], ad[i], no[i]}) {
            img->setTouchable(false);
            addChild(img);
        }
        registerField("bg_" + std::to_string(i), bg[i]);
        registerField("ad_" + std::to_string(i), ad[i]);
        registerField("no_" + std::to_string(i), no[i]);
    }
}

}  // namespace game::view::viewBase
