/*
 * Declares the server-selection panel with its size and the controls its constructor fills. Code
 * that works on the controls must include their own headers, since this one leaves their types
 * incomplete.
 */
#pragma once
#include "client/com/dialog/Dialog.h"
#include "engine/core/Ptr.h"

namespace engine {
// Forward declarations are enough because the members are pointers.
class Image;
class Scale9Image;
class Sprite;
class TextField;
}  // namespace engine
namespace com::components {
class Scale9Button;
}

namespace game::view::viewBase {

// The server-selection panel, 550 × 174: the selected server's row and the login and register buttons.
class SelectServerDlgBase : public com::dialog::Dialog {
public:
    static constexpr float WIDTH = 550;
    static constexpr float HEIGHT = 174;
    SelectServerDlgBase();

    engine::Ptr<engine::Scale9Image> bgImage0;
    engine::Ptr<engine::Scale9Image> bgImage1;
    engine::Ptr<engine::Sprite> BgServer;
    engine::Ptr<engine::TextField> txt_des;
    engine::Ptr<engine::TextField> txt_servername;
    engine::Ptr<engine::TextField> text_change;
    engine::Ptr<com::components::Scale9Button> login_Scale9Button;
    engine::Ptr<com::components::Scale9Button> registered_Scale9Button;
    // Hidden after construction; both stand in the same place.
    engine::Ptr<engine::Image> tag_new;
    engine::Ptr<engine::Image> tag_hot;
};

}  // namespace game::view::viewBase
