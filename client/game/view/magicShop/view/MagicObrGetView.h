#pragma once
#include <memory>
#include <vector>

#include "client/game/net/data/vo/magicOrbsStateVO.h"
#include "client/game/view/magicShop/data/GetMagicOrbs.h"
#include "client/game/view/magicShop/render/MagicRender.h"
#include "client/game/view/viewBase/MagicObrGetViewBase.h"

namespace game::view::magicShop::view {

// Tab 0 of the orb dialog: draws orbs at the open levels, keeps up to 18 drawn since the dialog opened,
// sells chosen ones or sends them all to the bag.
class MagicObrGetView : public viewBase::MagicObrGetViewBase {
public:
    static constexpr int LEVELS = 5;
    static constexpr int MAX_KEPT = 18;

    void init() override;
    void addListenerHandler() override;
    void show() override;
    void dispose() override;
    std::vector<std::string> listNotificationName() override;
    void handleNotification(com::mvc::INotification& note) override;
    void updata() {}

    void getMagicOrbs(int level);
    void showMagicState();
    // The level the automatic button draws at.
    int sarah() const { return sarah_; }
    bool isOpen(int level) const;
    const std::vector<std::shared_ptr<data::GetMagicOrbs>>& magicVector() const { return magicVector_; }
    const std::vector<std::shared_ptr<data::GetMagicOrbs>>& dataProvider() const { return dataProvider_; }
    engine::Ptr<engine::DisplayObjectContainer> levelButton(int level) const;

private:
    void showGrids(bool wholePages);
    void onLevel(engine::Event& event);
    void onAutomatic(engine::Event& event);
    void onSell(engine::Event& event);
    void onCompleteToPack(engine::Event& event);
    void isOkClick();
    void isCloseClick();
    void flyList(const std::vector<std::int32_t>& ids);

    std::vector<std::shared_ptr<data::GetMagicOrbs>> magicVector_, dataProvider_;
    std::vector<engine::Ptr<engine::DisplayObjectContainer>> levels_;
    std::vector<engine::Ptr<render::MagicRender>> cells_;
    std::vector<std::int32_t> _selectList;

public:
    // The draw levels' states, entry i for level i + 1; all open until the first state list arrives.
    std::vector<std::shared_ptr<net::data::vo::magicOrbsStateVO>> magicState = initialStates();

private:
    static std::vector<std::shared_ptr<net::data::vo::magicOrbsStateVO>> initialStates();
    int sarah_ = LEVELS;
    int pending_ = 0;  // the level of the draw waiting for its reply
    bool statesKnown_ = false;
};

}  // namespace game::view::magicShop::view
