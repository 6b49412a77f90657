/*
 * Registers the shared dialogs by name and supplies the app's confirm question when nothing else
 * has.
 */
#include "client/game/dialog/CommonDialogs.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/game/dialog/MsgDialog.h"
#include "client/game/dialog/MsgTipsDlg.h"
#include "client/game/dialog/NoticeDlg.h"
#include "client/game/dialog/ResignDlg.h"
#include "client/game/dialog/TipPanelDlg.h"
#include "client/game/net/GameSocket.h"
#include "client/game/net/message/ConnectMessage.h"
#include "client/game/net/message/GameMessage.h"
#include "client/game/view/component/ZRFastBuyComponent.h"
#include "client/sdk/AccountManager.h"

namespace game::dialog {

void CommonDialogs::install() {
    using com::dialog::DialogMgr;
    // The names are the keys of the registration, so code that opens a dialog by name must use the
    // same spelling.
    DialogMgr::registerDialog<MsgDialog>("MsgDialog");
    DialogMgr::registerDialog<ResignDlg>("ResignDlg");
    DialogMgr::registerDialog<NoticeDlg>("NoticeDlg");
    DialogMgr::registerDialog<TipPanelDlg>("TipPanelDlg");
    DialogMgr::registerDialog<view::component::ZRFastBuyComponent>("ZRFastBuyComponent");

    // The check keeps a handler that is already set, including the one from an earlier install
    // call.
    if (!sdk::AccountManager::confirm)
        sdk::AccountManager::confirm = [](const std::string& message, std::function<void()> onOk,
                                          const std::string& okLabel, std::function<void()> onCancel,
                                          const std::string& cancelLabel) {
            auto dialog = ResignDlg::ask(message, std::move(onOk), std::move(onCancel));
            // False tells the caller that no question was opened.
            if (!dialog) return false;
            // Labels can be set only once the dialog exists; an empty label leaves the dialog's
            // own button text in place.
            if (!okLabel.empty()) dialog->ok_Scale9Button->setText(okLabel);
            if (!cancelLabel.empty()) dialog->close_Scale9Button->setText(cancelLabel);
            return true;
        };
}

}  // namespace game::dialog
