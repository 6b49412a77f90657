#pragma once
#include "client/game/view/viewBase/MsgDlgBase.h"

namespace game::view::viewBase {

// The question box: the message box's frame, a question and two buttons.
class ResignDlgBase : public com::dialog::Dialog {
public:
    ResignDlgBase();

    engine::Ptr<engine::TextField> txt_info;
    engine::Ptr<com::components::Scale9Button> ok_Scale9Button;
    engine::Ptr<com::components::Scale9Button> close_Scale9Button;
};

}  // namespace game::view::viewBase
