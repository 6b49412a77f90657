#pragma once
#include <array>
#include <memory>

#include "client/game/view/viewBase/EquimentViewBase.h"
#include "engine/display/Image.h"

namespace game::data {
class HeroData;
}
namespace com::mvc {
class INotification;
}

namespace game::view::heroHall {
namespace render {
class HeroCardShow;
}

namespace view {

// The level label followed by the level in digit pictures; redraws only when the level changes.
class HeroLevelRander : public engine::Sprite {
public:
    HeroLevelRander();
    void updata(std::uint32_t level);
    std::uint32_t level() const { return level_; }
    void dispose() override;

private:
    std::uint32_t level_ = 0;
    engine::Ptr<engine::Image> label_;
    engine::Ptr<engine::Sprite> digits_;
};

// The hall's equipment tab: the hero card, power, level, experience, skills, four item slots and the
// title slot, with automatic equipping and the details popup.
class EquimentView : public viewBase::EquimentViewBase {
public:
    EquimentView();

    engine::Ptr<render::HeroCardShow> _heroAvatar;
    engine::Ptr<HeroLevelRander> levelRander;

    void updata(const std::shared_ptr<game::data::HeroData>& hero);
    void redrawCard();
    void redrawSlots();
    const std::shared_ptr<game::data::HeroData>& hero() const { return hero_; }
    // The fill width of the experience bar for exp within a level needing `need` (0: no level row, full).
    static float expFill(double exp, double need);
    // "N/A" at a full bar, else the truncated percentage and "%".
    static std::string expText(double exp, double need);

    void init() override;
    void addListenerHandler() override;
    std::vector<std::string> listNotificationName() override;
    void handleNotification(com::mvc::INotification& n) override;
    void dispose() override;

protected:
    virtual void onAutoEquip();
    std::shared_ptr<game::data::HeroData> hero_;

private:
    void drawSkills();
    void drawExp();
    void onSkillTouch(engine::TouchEvent& e);
    void onAutoEquipButton(engine::Event& e);
    void onDetails(engine::Event& e);
    void onTitleSlot(engine::Event& e);
    engine::Ptr<engine::DisplayObject> selectedAnimation_;
};

}  // namespace view
}  // namespace game::view::heroHall
