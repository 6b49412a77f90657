#pragma once
#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/Dialog.h"
#include "engine/display/Button.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The task dialog: the task tree at the left, the description and targets at the top right, the
// rewards with the action button at the bottom right.
class TaskDialogBase : public com::dialog::Dialog {
public:
    static constexpr float WIDTH = 900;
    static constexpr float HEIGHT = 580;
    TaskDialogBase();

    engine::Ptr<engine::Button> btn_close;
    engine::Ptr<engine::Scale9Image> bgImage0, bgImage1, bgImage2;
    engine::Ptr<engine::TextField> taskContent;
    engine::Ptr<engine::TextField> targetName_1, targetName_2, targetName_3;
    engine::Ptr<com::components::Scale9Button> taskButton_Scale9Button;
};

}  // namespace game::view::viewBase
