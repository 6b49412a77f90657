#pragma once
#include <string>
#include <vector>

#include "client/game/net/data/s/SGetherosoul.h"
#include "client/game/net/data/s/SHerosoul.h"
#include "client/game/view/tavern/TavernData.h"
#include "client/game/view/viewBase/DestinyViewBase.h"
#include "engine/anim/DelayedCall.h"

namespace game::view::tavern {

// The hero-soul wheel: eight souls in a ring, a paid refresh, a coin, a diamond and a draw-all, the
// light that runs round the ring to the won slot, and the refresh and coin countdowns.
class DestinyView : public viewBase::DestinyViewBase {
public:
    // The shortest wait before the wheel asks for its state again by itself: a refresh countdown of zero
    // or less from the server counts as this much, and automatic requests come no closer together.
    static constexpr int RETRY_SECONDS = 10;
    static constexpr double FAST_GAP = 0.08, SLOW_GAP = 0.25, SETTLE = 0.4;

    // One step of a light run: the slot it lights and the wait before the next step (0 for the last).
    struct Step {
        int slot = 0;
        double gap = 0;
    };
    // The steps of a run for a draw: all (8), a won slot g (16 + g), or none matched (15).
    static std::vector<Step> lightRun(int count);
    static int runCount(int drawType, int wonIndex) { return drawType == 3 ? 8 : 16 + wonIndex; }
    // The tip of a refused draw reply; empty for an unknown code (buttons come back without a tip).
    static std::string drawRefusalTip(int code);
    // The tip that refuses a tap before sending, empty when it may go.
    static std::string drawRefusal(int drawType, const TavernData& state, int coin, int diamond);
    // The refresh countdown kept from a state reply's time.
    static int refreshSeconds(int replyTime) { return replyTime < RETRY_SECONDS ? RETRY_SECONDS : replyTime; }
    // Seconds an automatic state request waits at `nowMs` after the last one at `lastMs` (0: at once).
    static double waitBeforeRequest(double nowMs, double lastMs);
    // Asks for the wheel state, at most once per RETRY_SECONDS when `automatic` (a later one is queued).
    static void requestState(bool automatic);

    void init() override;
    void addListenerHandler() override;
    void show() override;
    void dispose() override;
    void updata();

    bool buttonsEnabled() const { return enabled_; }
    int getIndex() const { return getIndex_; }

private:
    void onState(engine::Event& event);
    void onDraw(engine::Event& event);
    void onTap(engine::Event& event);
    // A draw of type 1 (coins), 2 (diamonds) or 3 (all left), after the checks of its price.
    void getHerosoulCmd(int type);
    void enbledTouchable(bool on);
    void showRefreshCountdown();
    void turn(int n);
    void onCompeleTime(int lastSlot);
    void tweenTo(int slot);

    std::uint32_t _type = 0;
    int getIndex_ = -1;
    int index = 0;
    int lit_ = -1;
    bool enabled_ = true;
    engine::Connection timeEnd_;
    std::vector<engine::Ptr<engine::DelayedCall>> pending_;
};

}  // namespace game::view::tavern
