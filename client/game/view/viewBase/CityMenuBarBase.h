#pragma once
#include "client/com/view/View.h"
#include "engine/display/Button.h"
#include "engine/display/Scale9Image.h"

namespace game::view::viewBase {

// The fold-out menu bar: a tall band with five buttons in a column.
class CityMenuBarBase : public com::view::View {
public:
    CityMenuBarBase();

    engine::Ptr<engine::Scale9Image> bg_btn;
    engine::Ptr<engine::Button> btn_xingyun, btn_pic, btn_reward, btn_mail, btn_bag;
};

}  // namespace game::view::viewBase
