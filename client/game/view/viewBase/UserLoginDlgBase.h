/*
 * Declares the login dialog's size and the controls that its constructor creates, kept in public
 * fields for the code that drives the dialog. The control classes are only forward declared, so a
 * source that calls their methods must include their headers itself.
 */
#pragma once
#include "client/com/dialog/Dialog.h"
#include "engine/core/Ptr.h"

namespace engine {
class Scale9Image;
class TextField;
class TextInput;
}  // namespace engine
namespace com::components {
class Scale9Button;
}

namespace game::view::viewBase {

// The account login dialog: user name and password fields, OK and back buttons.
class UserLoginDlgBase : public com::dialog::Dialog {
public:
    // The frame, the lines and the title follow these sizes, but the input boxes and buttons have
    // fixed coordinates and must be moved by hand.
    static constexpr float WIDTH = 560;
    static constexpr float HEIGHT = 380;
    UserLoginDlgBase();

    engine::Ptr<engine::Scale9Image> ui_tipstanchukuangdi01_jiemian029;
    engine::Ptr<engine::Scale9Image> ui_zhuangshixianquan02_jiemian45256;
    engine::Ptr<engine::Scale9Image> ui_zhuangshixianquan01_jiemian82102;
    // A 4 by 4 piece in the top left corner, unlike the two wide lines above.
    engine::Ptr<engine::Scale9Image> ui_zhuangshixianquan01_jiemian82190;
    engine::Ptr<com::components::Scale9Button> ok_Scale9Button;
    engine::Ptr<com::components::Scale9Button> back_Scale9Button;
    engine::Ptr<engine::Scale9Image> userImage;
    engine::Ptr<engine::Scale9Image> passwordImage;
    engine::Ptr<engine::TextInput> userInput;
    engine::Ptr<engine::TextInput> psw1Input;
    engine::Ptr<engine::TextField> userTitleTxt;
    engine::Ptr<engine::TextField> userTipTxt;
    engine::Ptr<engine::TextField> text_des;

    void dispose() override;
};

}  // namespace game::view::viewBase
