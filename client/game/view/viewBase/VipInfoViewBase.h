#pragma once
#include "client/com/view/View.h"
#include "engine/display/Button.h"
#include "engine/ui/List.h"

namespace game::view::viewBase {

// The benefits pager's layout: one page's list between a left and a right arrow.
class VipInfoViewBase : public com::view::View {
public:
    VipInfoViewBase();

    engine::Ptr<engine::Button> btn_left;
    engine::Ptr<engine::Button> btn_right;
    engine::Ptr<engine::List> list_vip;
};

}  // namespace game::view::viewBase
