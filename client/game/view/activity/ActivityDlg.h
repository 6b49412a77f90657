#pragma once
#include "client/com/singleton/AccountState.h"
#include "client/game/view/heroHall/render/HeroCardShow.h"
#include "client/game/view/viewBase/ActivityLayouts.h"

namespace game::view::activity {

// The first-recharge gift: one hero and up to eight item gifts. Before the first recharge the button
// leads to the recharge page; afterwards it claims the gift.
class ActivityDlg : public viewBase::ActivityDlgBase {
public:
    // Whether the button claims (true) or leads to the recharge page; one flag for the process.
    inline static bool isReceive = false;
    inline static const com::singleton::AccountState isReceive_account{"ActivityDlg.isReceive", isReceive};

    void init() override;
    void open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter = {},
              const Callback& okFunction = {}, const Callback& cancelFunction = {}) override;
    void addListenerHandler() override;
    void show() override;
    void dispose() override;

    // The tip of a claim reply code (empty for none).
    static std::string claimTip(int code);
    const engine::Ptr<heroHall::render::HeroCardShow>& heroCard() const { return heroCar; }

private:
    void drawGift();
    void requestState();
    void onRecharge(engine::Event& event);
    void onRechargeClosed(engine::Event& event);
    void onState(engine::Event& event);
    void onPrize(engine::Event& event);

    engine::Ptr<heroHall::render::HeroCardShow> heroCar;
};

}  // namespace game::view::activity
