#pragma once
#include <array>
#include <memory>

#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/Dialog.h"
#include "client/game/base/NumberDisplay.h"
#include "client/game/net/data/s/SLuck_start.h"
#include "client/game/view/luckyStar/LightRun.h"
#include "client/game/view/viewBase/LuckyDlgBase.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"

namespace game::view::luckyStar {

// The lucky-star wheel: twenty prize cells round the spin button, the diamond pool, the star count with
// its purchase and the rankings. The server picks the prize; a light steps round to it, then the reveal.
class LuckyDlg : public viewBase::LuckyDlgBase {
public:
    static_assert(TOTAL_COUNT == LightRun::TOTAL_COUNT);
    // The pool in digit pictures, centred on text_diamand.
    engine::Ptr<game::base::NumberDisplay> pool;

    void init() override;
    void addListenerHandler() override;
    void open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter = {},
              const Callback& okFunction = {}, const Callback& cancelFunction = {}) override;
    void close() override;
    void dispose() override;
    std::vector<std::string> listNotificationName() override;
    void handleNotification(com::mvc::INotification& note) override;

    bool isReady() const { return sparkle_ && sparkle_->visible() && run->touchable(); }
    int litCell() const { return lit_; }

private:
    void fill(std::int32_t pool);
    void drawStars();
    void onRun(engine::Event& event);
    void onBuy(engine::Event& event);
    void onRank(engine::Event& event);
    void turn(int step);
    void showReward();
    void setMoneyBar(bool visible);

    std::shared_ptr<net::data::s::SLuck_start> spin_;
    std::vector<LightRun::Step> steps_;
    engine::Ptr<engine::DisplayObject> sparkle_;
    engine::Connection money_;
    int lit_ = -1;
};

}  // namespace game::view::luckyStar
