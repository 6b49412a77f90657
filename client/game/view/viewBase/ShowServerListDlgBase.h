#pragma once
#include "client/com/dialog/Dialog.h"
#include "engine/core/Ptr.h"

namespace engine {
class List;
class Scale9Image;
class TextField;
}  // namespace engine

namespace game::view::viewBase {

// The server list dialog, 886 × 577: the recent servers in one row and the full list below.
class ShowServerListDlgBase : public com::dialog::Dialog {
public:
    static constexpr float WIDTH = 886;
    static constexpr float HEIGHT = 577;
    ShowServerListDlgBase();

    engine::Ptr<engine::Scale9Image> bgImage;
    engine::Ptr<engine::TextField> txt_des1;
    engine::Ptr<engine::List> list_login;
    engine::Ptr<engine::TextField> txt_des2;
    engine::Ptr<engine::List> list_server;
};

}  // namespace game::view::viewBase
