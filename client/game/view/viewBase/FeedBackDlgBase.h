#pragma once
#include "client/com/components/Scale9Button.h"
#include "client/com/components/TabButton.h"
#include "client/com/dialog/TabDialog.h"
#include "engine/display/Button.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The feedback form: two kind tabs, the text area's place, two tip lines, submit and close.
class FeedBackDlgBase : public com::dialog::TabDialog {
public:
    FeedBackDlgBase();

    engine::Ptr<com::components::TabButton> tab_1, tab_2;
    engine::Ptr<engine::TextField> infoTxt, tips1, tips2;
    engine::Ptr<com::components::Scale9Button> submit_Scale9Button;
    engine::Ptr<engine::Button> closeBtn;

    void dispose() override;
};

}  // namespace game::view::viewBase
