#pragma once
#include "client/com/view/View.h"
#include "engine/display/Button.h"
#include "engine/ui/List.h"

namespace game::view::vip {

// The VIP benefits pager: one page per VIP level, opened at the player's level, with arrows to the
// previous and the next page.
class VipInfoView : public com::view::View {
public:
    VipInfoView();
    void init() override;
    void addListenerHandler() override;

    engine::Ptr<engine::Button> btn_left;
    engine::Ptr<engine::Button> btn_right;
    engine::Ptr<engine::List> list_vip;

    int page() const;

private:
    void onLeft(engine::Event& event);
    void onRight(engine::Event& event);
};

}  // namespace game::view::vip
