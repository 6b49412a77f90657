#pragma once
#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/Dialog.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The message box: a frame, a text and one OK button.
class MsgDlgBase : public com::dialog::Dialog {
public:
    MsgDlgBase();

    engine::Ptr<engine::TextField> contentTxt;
    engine::Ptr<com::components::Scale9Button> ok_Scale9Button;

    // The frame, dividers, ornaments and heading shared with the confirm dialog (600 x 386).
    static void addFrame(engine::DisplayObjectContainer& into);
};

}  // namespace game::view::viewBase
