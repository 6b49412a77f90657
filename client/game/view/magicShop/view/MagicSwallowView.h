#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "client/game/data/WidgetData.h"
#include "client/game/view/magicShop/data/GetMagicOrbs.h"
#include "client/game/view/magicShop/data/MagicData.h"
#include "client/game/view/magicShop/render/MagicRender.h"
#include "client/game/view/viewBase/MagicSwallowViewBase.h"

namespace game::view::magicShop::view {

// Tab 1 of the orb dialog: one owned orb swallows others. Previews the experience, level, stat value
// and coin cost before sending; writes the orb's level and experience only from a successful reply.
class MagicSwallowView : public viewBase::MagicSwallowViewBase {
public:
    static constexpr int MIN_CELLS = 12;

    void init() override;
    void addListenerHandler() override;
    void show() override;
    void dispose() override;
    std::vector<std::string> listNotificationName() override;
    void handleNotification(com::mvc::INotification& note) override;
    void updata();

    // Owned orbs sorted by quality, level, type and exp, each from high to low as decimal text.
    static std::vector<std::shared_ptr<data::GetMagicOrbs>> sortedOrbs();
    const std::vector<std::shared_ptr<data::GetMagicOrbs>>& magicArray() const { return magicArray_; }
    const std::vector<engine::Ptr<render::MagicRender>>& cells() const { return cells_; }
    int totalExp() const { return _totalExp; }
    int totalCoin() const { return _totalCoin; }
    bool isTop() const { return _isTop; }

    void chooseTarget(const std::shared_ptr<data::GetMagicOrbs>& record);
    void toggleFodder(render::MagicRender& cell);

private:
    void guarded(const std::function<void()>& step);
    void updataRows();
    void onBtnSelectRows();
    void onSwallow(bool cancel);
    void onBtnSelect(engine::Event& event);
    void onSwallowFix(engine::Event& event);
    void onCancel(engine::Event& event);
    void onSelectedDefault(engine::Event& event);
    void addFodder(render::MagicRender& cell);
    void targetPreview();
    void fodderPreview();
    void topTextValue();
    void setCancel(bool choosing);
    void costColour();
    void setBars(double current, double next);
    void redraw();
    std::shared_ptr<game::data::WidgetData> owned() const;

    std::vector<std::shared_ptr<data::GetMagicOrbs>> magicArray_;
    std::vector<engine::Ptr<render::MagicRender>> cells_;
    int _totalExp = 0, _totalCoin = 0, _nextProperty = 0;
    bool _isTop = false;
    engine::Ptr<engine::DisplayObject> selectIco_;
};

}  // namespace game::view::magicShop::view
