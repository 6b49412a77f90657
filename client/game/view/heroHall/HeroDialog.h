#pragma once
#include <memory>
#include <string>

#include "client/game/view/viewBase/HeroDialogBase.h"

namespace game::data {
class HeroData;
class IconData;
}  // namespace game::data

namespace game::view::heroHall {

namespace render {
class HeroListRender;
}
namespace view {
class EquimentView;
class AdvanceView;
}  // namespace view

// The hero hall: the owned heroes in a row at the bottom and four tabs (equipment, quality advance,
// star rise, experience), the last three behind their unlock ids.
class HeroDialog : public viewBase::HeroDialogBase {
public:
    static constexpr int TAB_UNLOCK[4] = {0, 12, 13, 19};

    HeroDialog();

    std::shared_ptr<game::data::HeroData> currHero;
    engine::Ptr<render::HeroListRender> heroList;

    std::vector<engine::Ptr<engine::DisplayObject>> listTabButton() override;
    std::vector<TabReference> listTabReference() override;
    void select(int index) override;
    void open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter = {},
              const Callback& okFunction = {}, const Callback& cancelFunction = {}) override;

    // The refund of a dismissal as icons: the diamonds, then the items of the hero's level.
    static std::vector<std::shared_ptr<game::data::IconData>> refundIcons(const game::data::HeroData& hero);

    engine::Ptr<view::EquimentView> equimentView() const;
    engine::Ptr<view::AdvanceView> advanceView() const;

    void init() override;
    void addListenerHandler() override;
    void dispose() override;

private:
    void gate(int index);
    void refreshPanel();
    void chooseHero(const std::shared_ptr<game::data::HeroData>& hero);
    void playEffect(const std::string& name, int x, int y);
    void onHeroSelected(engine::Event& e);
    void onSlot(engine::Event& e);
    void onUseExp(engine::Event& e);
    void onExpUsed(engine::Event& e);
    void onLevelUp(engine::Event& e);
    void onAdvanced(engine::Event& e);
    void onStarRisen(engine::Event& e);
    void onEquipChanged(engine::Event& e);
    void onStrengthened(engine::Event& e);
    void onDismissed(engine::Event& e);

    int remembered_ = 0;
    bool gating_ = false;
    std::string lastSound_;
};

}  // namespace game::view::heroHall
