/*
 * Declares the VIP dialog's dimensions and the controls that its constructor fills in, left public
 * for the code that supplies the data. All positions are set in the source file, where several
 * depend on the constants here.
 */
#pragma once
#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/Dialog.h"
#include "engine/display/Button.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/List.h"

namespace game::view::vip {
// A forward declaration is enough for the pointer member; a source that uses the view must include
// its header.
class VipInfoView;
}

namespace game::view::viewBase {

// The VIP and recharge dialog: the progress strip at the top, the products or the benefits below.
class VipDlgBase : public com::dialog::Dialog {
public:
    static constexpr float WIDTH = 960;
    static constexpr float HEIGHT = 580;
    // The width of a full progress bar: the track runs from 120 to 529, just short of the text
    // that starts at 534.
    static constexpr float TRACK_WIDTH = 409;
    VipDlgBase();

    engine::Ptr<engine::Button> btn_close;
    engine::Ptr<com::components::Scale9Button> btn_look_Scale9Button;
    engine::Ptr<engine::TextField> txt_currlv;
    engine::Ptr<engine::Scale9Image> bg;
    engine::Ptr<engine::Scale9Image> exp_curr;
    engine::Ptr<engine::TextField> exp_curr_txt;
    engine::Ptr<engine::TextField> text_addRecharge;
    engine::Ptr<engine::TextField> diamand;
    engine::Ptr<engine::TextField> text_Canbecome;
    engine::Ptr<engine::TextField> txt_nextlv;
    engine::Ptr<engine::List> list_charge;
    engine::Ptr<vip::VipInfoView> vipInfo;
};

}  // namespace game::view::viewBase
