#pragma once
#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/Dialog.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The notice board: a large frame, the place of the scrolling text and a close button.
class NoticeDlgBase : public com::dialog::Dialog {
public:
    NoticeDlgBase();

    engine::Ptr<engine::TextField> infoTxt;
    engine::Ptr<com::components::Scale9Button> close_Scale9Button;
};

}  // namespace game::view::viewBase
