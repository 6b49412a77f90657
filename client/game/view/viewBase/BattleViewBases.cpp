/*
 * Builds the five hero slots of the HUD and keeps each slot's changeable parts at the same index
 * in the member arrays. The plates behind them are added and not kept, since nothing here changes
 * them later. The rage bars start hidden by their clip rectangles.
 */
#include "client/game/view/viewBase/BattleViewBases.h"

#include <string>

#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

BattleViewBases::BattleViewBases() : View(false) {
    setName("BattleViewBases");
    for (int i = 0; i < kSlots; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const std::string n = std::to_string(i);
        // A slot is 110 wide and the step is 114, which leaves 4 between neighbours: slot 4 starts
        // at 456 and ends at 566.
        const float x = i * kSlotGap;
        addChild(WidgetLayout::image("ui_zhandouzhongtouxiangdi", x, 0, 110, 110));
        addChild(WidgetLayout::image("ui_daojukuangdi", x + 6, 6, 98, 98));
        heroIcon[k] = WidgetLayout::image("ui_gongyong_100yingxiongkuang_kong", x + 5, 5, 100, 100);
        heroQuality[k] = WidgetLayout::image("ui_touxiangkuang_01", x + 5, 5, 100, 100);
        addChild(heroIcon[k]);
        addChild(heroQuality[k]);
        addChild(WidgetLayout::image("ui_zhandouzhongnuqitiaodi", x, 110, kBarWidth, kBarHeight));
        angerBar[k] = std::make_shared<engine::Sprite>();
        angerBar[k]->setName("angerBar_" + n);
        auto fill = WidgetLayout::image("ui_zhandouzhongnuqitiaoding", 0, 0, kBarWidth, kBarHeight);
        fill->setName("angerBar");
        angerBar[k]->addChild(fill);
        angerBar[k]->setPosition(x, 110);
        // The clip starts with zero width, so the bar looks empty. Widening it reveals the fill
        // without stretching it: a width of 55 out of 110 shows half the bar.
        angerBar[k]->setClipRect(engine::Rectangle{0, 0, 0, kBarHeight});
        addChild(angerBar[k]);
        textPoints[k] = WidgetLayout::text(x + 15, 15, 80, 80, 18, 0xFFFFFF, engine::HAlign::Center);
        addChild(textPoints[k]);
        registerField("heroIcon_" + n, heroIcon[k]);
        registerField("heroQuality_" + n, heroQuality[k]);
        registerField("angerBar_" + n, angerBar[k]);
        registerField("textPoints_" + n, textPoints[k]);
    }
    setTouchable(false);
}

void BattleViewBases::dispose() {
    // The bars are taken off before the base class disposes the view. The array entries are not
    // cleared, so they still hold their bars afterwards.
    for (auto& bar : angerBar)
        if (bar) bar->removeFromParent(true);
    View::dispose();
}

}  // namespace game::view::viewBase
