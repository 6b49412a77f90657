#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>

#include "client/com/view/View.h"
#include "client/game/data/HeroData.h"
#include "client/game/view/viewBase/BattleViewBases.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"

namespace game::view::battle {

// The battle HUD: round counter, the strip of the player's heroes with rage bars, the speed toggle
// (stored per device, for every account on it) and, in best-clear videos, the skip button.
class BattleUI : public com::view::View {
public:
    static constexpr const char* SPEED = "speed";
    static constexpr const char* PASS = "pass";

    void init() override;
    void show() override;
    void dispose() override;

    // The stored factor as it is applied: not a number, 0 or below give 1, any other value stands as it
    // is, whatever the VIP level of the account now playing (the store belongs to the device).
    static double storedSpeed(double stored);
    // The speed factor of the player's VIP row (at least 1).
    static double vipSpeed();
    static std::string roundText(int bout);

    void showBattleView();
    void freeSkill(game::data::HeroData& heroData);
    void removeBattlePanel();
    void onSpeedPressed();
    void applySpeed(double factor);
    void setReplay(bool replay);

    std::function<void()> onPass;

    engine::Ptr<engine::TextField> bossPercent;
    engine::Ptr<engine::Button> tag_speed1, tag_speed2, tag_pass;
    // The hero panel, hidden until showBattleView.
    engine::Ptr<game::view::viewBase::BattleViewBases> panel;
    // The looping "effect_video" clip while a best-clear video plays.
    engine::Ptr<engine::DisplayObject> replayMarker;
    // Rage bar fill (0..1) of each of the player's seats.
    std::map<int, double> rage;

    // The five hero slots of the panel, left to right.
    static constexpr int kSlots = game::view::viewBase::BattleViewBases::kSlots;
    struct Slot {
        engine::Ptr<engine::Image> heroIcon, heroQuality;
        engine::Ptr<engine::TextField> textPoints;
        engine::Ptr<engine::Sprite> stars;
        // The rage bar: a full-size picture under a clip rectangle whose width follows the charge.
        engine::Ptr<engine::Sprite> angerBar;
        engine::Ptr<engine::DisplayObject> rageFull;
        int seat = 0;  // 0: no unit
    };
    std::array<Slot, kSlots> slots;
    // The slot of a seat of the player's side, -1 for none.
    int slotOf(int seat) const;
    static constexpr float kBarWidth = game::view::viewBase::BattleViewBases::kBarWidth;
    static constexpr float kBarHeight = game::view::viewBase::BattleViewBases::kBarHeight;
    // The shown width of a slot's rage bar.
    float barWidth(int slot) const;

private:
    void updateRound();
    void onHPChange(int seat);
    void setGrey(const Slot& slot, bool grey);
    void setRageFull(Slot& slot, bool on);
    // Tweens the bar of a seat to the fraction over `time` seconds, the running tween cancelled first.
    void barTo(int seat, double fraction, double time, std::function<void()> done = {});

    std::map<int, engine::Ptr<engine::Sprite>> bars_;
};

}  // namespace game::view::battle
