#pragma once
#include "client/com/view/View.h"
#include "client/game/view/city/CityActiveBar.h"
#include "client/game/view/city/CityMenuBar.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The town HUD: menu bar, task button, activity bar, portrait with its frames, VIP badge, fold button.
class CityIconBase : public com::view::View {
public:
    CityIconBase();

    engine::Ptr<city::CityMenuBar> cityMenubar;
    engine::Ptr<engine::Button> btn_strategy;
    engine::Ptr<city::CityActiveBar> cityAticveBar;
    engine::Ptr<engine::Image> bg1;
    engine::Ptr<engine::Button> ico_hero;
    engine::Ptr<engine::Image> bg2;
    engine::Ptr<engine::Button> btn_vip;
    engine::Ptr<engine::TextField> txt_vip;
    engine::Ptr<engine::Button> btn_tcouh;
};

}  // namespace game::view::viewBase
