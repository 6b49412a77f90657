/*
 * Builds four progress rows, one total and three sections, in a single loop. Arrays of pointers to
 * the members let the loop fill the numbered fields by index, and row 0 is the total. Each row
 * consists of a caption, a track, a fill and a rate text, added in that order so the fill covers
 * its track and the rate stays readable on top. The same members are then registered under their
 * numbered names.
 */
#include "client/game/view/viewBase/OverallBase.h"

#include "client/game/view/viewBase/AchievementDlgBase.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::viewBase {

using L = WidgetLayout;

OverallBase::OverallBase() : View(false) {
    setPosition(AchievementDlgBase::PANEL_X, AchievementDlgBase::PANEL_Y);
    // These four arrays must keep the same row order, because index i picks the parts of one row
    // from all of them.
    const std::array<engine::Ptr<engine::TextField>*, 4> captions{&Progress1, &Progress2, &Progress3,
                                                                  &Progress4};
    const std::array<engine::Ptr<engine::Scale9Image>*, 4> fills{&par_1, &par_2, &par_3, &par_4};
    const std::array<engine::Ptr<engine::Scale9Image>*, 4> tracks{&parBg1, &parBg2, &parBg3, &parBg4};
    const std::array<engine::Ptr<engine::TextField>*, 4> rates{&ProgressRate1, &ProgressRate2, &ProgressRate3,
                                                               &ProgressRate4};
    // The caption of the total bar before it; the section captions over their bars.
    const float gap = (AchievementDlgBase::PANEL_W - 3 * SECTION_BAR) / 2;
    // Row 0 is aligned to the panel's right edge with its caption on the left. Rows 1 to 3 start
    // at 0, 273 + gap and 2 * (273 + gap), so the last bar ends exactly at PANEL_W. With LIST_H =
    // 262 the total bar is at y 284 and the section bars at y 362, with their captions at 328.
    for (std::size_t i = 0; i < 4; ++i) {
        const bool total = i == 0;
        const float w = total ? TOTAL_BAR : SECTION_BAR;
        const float x =
            total ? AchievementDlgBase::PANEL_W - TOTAL_BAR : static_cast<float>(i - 1) * (SECTION_BAR + gap);
        const float y = total ? LIST_H + 22 : LIST_H + 100;
        *captions[i] = total ? L::text(0, y, x - 10, BAR_H, 24, 0xFFFFFF, engine::HAlign::Center)
                             : L::text(x, y - 34, w, 30, 24, 0xFFFFFF, engine::HAlign::Center);
        *tracks[i] = L::scale9("ui_chengjiu_01_jindutiao", x, y, w, BAR_H);
        *fills[i] = L::scale9("ui_chengjiu_02_jindutiao", x, y, w, BAR_H);
        *rates[i] = L::text(x, y + 2, w, 30, 21, 0xFFFFFF, engine::HAlign::Center);
        for (const engine::Ptr<engine::DisplayObject>& d :
             std::initializer_list<engine::Ptr<engine::DisplayObject>>{*captions[i], *tracks[i], *fills[i],
                                                                       *rates[i]})
            addChild(d);
        // Names count from 1: the total is "par_1" and the first section "par_2".
        const std::string n = std::to_string(i + 1);
        registerField("Progress" + n, *captions[i]);
        registerField("par_" + n, *fills[i]);
        registerField("parBg" + n, *tracks[i]);
        registerField("ProgressRate" + n, *rates[i]);
    }
}

}  // namespace game::view::viewBase
