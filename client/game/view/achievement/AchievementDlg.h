#pragma once
#include "client/game/view/viewBase/AchievementDlgBase.h"
#include "engine/signal/Signal.h"

namespace game::view::achievement {

// The achievements: the overview tab with the total bar and one bar per section under the current
// list, and one list per section; a tap on a reached achievement claims it.
class AchievementDlg : public viewBase::AchievementDlgBase {
public:
    AchievementDlg();
    void init() override;
    void addListenerHandler() override;
    void open(const engine::Ptr<engine::DisplayObjectContainer>& layer, const std::any& parameter,
              const Callback& okFunction, const Callback& cancelFunction) override;
    void dispose() override;

    std::vector<engine::Ptr<engine::DisplayObject>> listTabButton() override;
    std::vector<TabReference> listTabReference() override;

private:
    // Redraws the current tab's panel from the store.
    void refresh();
    void onSelectTab(engine::Event& event);

    engine::Connection update_;
};

}  // namespace game::view::achievement
