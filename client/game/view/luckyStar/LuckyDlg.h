#pragma once
#include <array>
#include <memory>

#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/Dialog.h"
#include "client/game/base/NumberDisplay.h"
#include "client/game/net/data/s/SLuck_start.h"
#include "client/game/view/luckyStar/LightRun.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"

namespace game::view::luckyStar {

// The lucky-star wheel: twenty prize cells round the spin button, the diamond pool, the star count with
// its purchase and the rankings. The server picks the prize; a light steps round to it, then the reveal.
class LuckyDlg : public com::dialog::Dialog {
public:
    static constexpr int TOTAL_COUNT = LightRun::TOTAL_COUNT;
    static constexpr float PITCH = 106, GRID_X = 40, GRID_Y = 100;
    LuckyDlg() : Dialog(false) {}

    std::array<engine::Ptr<engine::Button>, TOTAL_COUNT> bg{};
    std::array<engine::Ptr<engine::Image>, TOTAL_COUNT> icon{}, item{};
    std::array<engine::Ptr<engine::TextField>, TOTAL_COUNT> text{};
    engine::Ptr<engine::Scale9Image> turnMC, bgImage;
    engine::Ptr<engine::Button> run, but_lucky, closeBtn;
    engine::Ptr<engine::TextField> star, text_diamand, diamond, text_rebateDes, poolText;
    engine::Ptr<com::components::Scale9Button> rankScale9Button;
    // The pool in digit pictures, centred on text_diamand.
    engine::Ptr<game::base::NumberDisplay> pool;

    // The place of cell i (reading order round the spin button).
    static std::pair<float, float> cellPosition(int i);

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
