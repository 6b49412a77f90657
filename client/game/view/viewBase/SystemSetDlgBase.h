#pragma once
#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/Dialog.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace game::view::viewBase {

// The player's own page: version row, avatar with VIP badge, nickname and guild rows, the sound switch,
// four buttons in a grid and the player-code row.
class SystemSetDlgBase : public com::dialog::Dialog {
public:
    SystemSetDlgBase();

    engine::Ptr<engine::Button> ico_hero, btn_offMusic;
    engine::Ptr<engine::Image> head, mask;
    engine::Ptr<engine::TextField> txt_vip, name_01, txt_name, txt_association, txt_association_Name,
        txt_des7, txt_code, text_version_number, text_number;
    engine::Ptr<com::components::Scale9Button> change_Scale9Button, redemption_Scale9Button,
        feed_Scale9Button, out_Scale9Button;

    void dispose() override;
};

}  // namespace game::view::viewBase
