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
    DialogMgr::registerDialog<MsgDialog>("MsgDialog");
    DialogMgr::registerDialog<ResignDlg>("ResignDlg");
    DialogMgr::registerDialog<NoticeDlg>("NoticeDlg");
    DialogMgr::registerDialog<TipPanelDlg>("TipPanelDlg");
    DialogMgr::registerDialog<view::component::ZRFastBuyComponent>("ZRFastBuyComponent");

    auto& socket = net::GameSocket::hooks;
    if (!socket.isMessageDialogOpen) socket.isMessageDialogOpen = [] { return MsgDialog::connectionLost(); };
    if (!socket.openMessageDialog)
        socket.openMessageDialog = [](const std::string& text) { MsgDialog::showText(text); };
    if (!socket.removeMessageDialog) socket.removeMessageDialog = [] { MsgDialog::remove(); };
    auto& game = net::message::GameMessage::hooks;
    if (!game.confirm)
        game.confirm = [](const std::string& text, std::function<void()> ok, std::function<void()> close) {
            ResignDlg::ask(text, std::move(ok), std::move(close));
        };
    if (!sdk::AccountManager::confirm)
        sdk::AccountManager::confirm = [](const std::string& message, std::function<void()> onOk,
                                          const std::string& okLabel, std::function<void()> onCancel,
                                          const std::string& cancelLabel) {
            auto dialog = ResignDlg::ask(message, std::move(onOk), std::move(onCancel));
            if (!dialog) return false;
            if (!okLabel.empty()) dialog->ok_Scale9Button->setText(okLabel);
            if (!cancelLabel.empty()) dialog->close_Scale9Button->setText(cancelLabel);
            return true;
        };
    auto& connect = net::message::ConnectMessage::hooks;
    if (!connect.showNoticeCode)
        connect.showNoticeCode = [](int code) { MsgTipsDlg::instance()->tips(code); };
}

}  // namespace game::dialog
