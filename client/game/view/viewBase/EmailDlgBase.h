#pragma once
#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/TabDialog.h"
#include "engine/display/Button.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/ui/List.h"

namespace game::view::viewBase {

// The mailbox: the mail list at the left; the title, sender, body, three attachment slots and the
// action button at the right.
class EmailDlgBase : public com::dialog::TabDialog {
public:
    EmailDlgBase();

    engine::Ptr<engine::Button> btn_close;
    engine::Ptr<engine::List> list_mail;
    engine::Ptr<engine::Scale9Image> bgImage0, grid;
    engine::Ptr<engine::TextField> txt_des1, txt_name, txt_des2, txt_sender, txt_des;
    engine::Ptr<engine::Sprite> goods0, goods1, goods2;
    engine::Ptr<com::components::Scale9Button> get__Scale9Button;

    void dispose() override;
};

}  // namespace game::view::viewBase
