#pragma once
#include "client/game/view/viewBase/VipInfoViewBase.h"

namespace game::view::vip {

// The VIP benefits pager: one page per VIP level, opened at the player's level, with arrows to the
// previous and the next page.
class VipInfoView : public viewBase::VipInfoViewBase {
public:
    void init() override;
    void addListenerHandler() override;

    int page() const;

private:
    void onLeft(engine::Event& event);
    void onRight(engine::Event& event);
};

}  // namespace game::view::vip
