#pragma once
#include <functional>
#include <string>

#include "client/com/dialog/Dialog.h"
#include "client/game/view/viewBase/TipPanelRechargeBase.h"
#include "client/game/view/viewBase/TipPanelVerifyBase.h"

namespace game::dialog {

// A dialog that can carry a recharge prompt and a confirmation panel. No screen of this edition opens
// it; some remove it by class.
class TipPanelDlg : public com::dialog::Dialog {
public:
    using Handler = std::function<void(engine::Event&)>;

    TipPanelDlg();

    engine::Ptr<view::viewBase::TipPanelRechargeBase> createRecharge();
    // The buttons run the handlers and do not close the dialog themselves.
    engine::Ptr<view::viewBase::TipPanelVerifyBase> createVerify(const std::string& caption, Handler okDuz,
                                                                 Handler cancelDuz);
};

}  // namespace game::dialog
