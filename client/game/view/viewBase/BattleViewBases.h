#pragma once
#include <array>

#include "client/com/view/View.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The battle HUD's hero panel: five slots, left to right, each a portrait with its quality frame, the
// rage bar under it and the hint of a seat not yet open. Slot i's parts are registered as "heroIcon_i",
// "heroQuality_i", "angerBar_i" and "textPoints_i". Nothing in it takes touches.
class BattleViewBases : public com::view::View {
public:
    static constexpr int kSlots = 5;
    static constexpr float kSlotGap = 114;
    static constexpr float kBarWidth = 110, kBarHeight = 24;
    static constexpr float kHeight = 110 + kBarHeight;

    BattleViewBases();
    void dispose() override;

    std::array<engine::Ptr<engine::Image>, kSlots> heroIcon, heroQuality;
    // The rage bar: a full-size picture named "angerBar" under a clip rectangle.
    std::array<engine::Ptr<engine::Sprite>, kSlots> angerBar;
    std::array<engine::Ptr<engine::TextField>, kSlots> textPoints;
};

}  // namespace game::view::viewBase
