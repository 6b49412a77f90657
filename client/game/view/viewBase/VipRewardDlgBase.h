#pragma once
#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/Dialog.h"
#include "engine/ui/List.h"

namespace game::view::viewBase {

// The daily VIP gift: the gift's tiles between two lines and the claim button below.
class VipRewardDlgBase : public com::dialog::Dialog {
public:
    static constexpr float WIDTH = 620;
    static constexpr float HEIGHT = 360;
    VipRewardDlgBase();

    engine::Ptr<engine::List> list_reward;
    engine::Ptr<com::components::Scale9Button> get_Scale9Button;
};

}  // namespace game::view::viewBase
