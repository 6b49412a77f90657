#pragma once

namespace game::dialog {

// Puts the common dialogs in place: registers them with the dialog manager by their short names
// ("MsgDialog", "ResignDlg", "NoticeDlg", "TipPanelDlg", "ZRFastBuyComponent") and makes the message
// dialog the one the connection opens (reconnect texts, server notices) in place of its stand-in,
// the confirm dialog the controllers' question box and the app's own questions (the back key).
// Hooks already set by someone else are kept.
class CommonDialogs {
public:
    CommonDialogs() = delete;
    static void install();
};

}  // namespace game::dialog
