#pragma once
#include <array>

#include "client/com/dialog/Dialog.h"
#include "engine/core/Ptr.h"

namespace engine {
class Image;
class Scale9Image;
class TextField;
class TextInput;
}  // namespace engine
namespace com::components {
class Scale9Button;
}

namespace game::view::viewBase {

// The registration dialog: user name, password and repeated password with their marks.
class UserRegisterDlgBase : public com::dialog::Dialog {
public:
    static constexpr float WIDTH = 580;
    static constexpr float HEIGHT = 450;
    UserRegisterDlgBase();

    engine::Ptr<engine::Scale9Image> ui_tipstanchukuangdi01_jiemian029;
    // Decoration: the line under the title, the line over the buttons and two corner studs.
    engine::Ptr<engine::Scale9Image> ui_zhuangshixianquan02_jiemian45342;
    engine::Ptr<engine::Scale9Image> ui_zhuangshixianquan01_jiemian6889;
    engine::Ptr<engine::Scale9Image> ui_zhuangshixianquan01_jiemian68187;
    engine::Ptr<engine::Scale9Image> ui_zhuangshixianquan01_jiemian68248;
    engine::Ptr<engine::Scale9Image> bgImage0;
    engine::Ptr<engine::Scale9Image> bgImage1;
    engine::Ptr<engine::Scale9Image> bgImage2;
    engine::Ptr<engine::Image> tag0;
    engine::Ptr<engine::Image> tag1;
    engine::Ptr<engine::Image> tag2;
    engine::Ptr<com::components::Scale9Button> cancel_Scale9Button;
    engine::Ptr<com::components::Scale9Button> ok_Scale9Button;
    engine::Ptr<engine::TextField> txt_tip;
    engine::Ptr<engine::TextInput> input_user;
    engine::Ptr<engine::TextInput> input_pwd1;
    engine::Ptr<engine::TextInput> input_pwd2;
    engine::Ptr<engine::TextField> txt_error;
    engine::Ptr<engine::TextField> userRegistTitle;

    // The user name, password and repeated password inputs, in that order.
    std::array<engine::Ptr<engine::TextInput>, 3> inputs() const {
        return {input_user, input_pwd1, input_pwd2};
    }

    void dispose() override;
};

}  // namespace game::view::viewBase
