/*
 * Shows a server notice in the message dialog. The key is looked up first, so a code without one
 * returns before an empty dialog opens.
 */
#include "client/game/dialog/MsgTipsDlg.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/singleton/Singleton.h"
#include "client/com/utils/ShowLoader.h"
#include "client/game/dialog/MsgDialog.h"
#include "client/game/net/message/ConnectMessage.h"

namespace game::dialog {

std::shared_ptr<MsgTipsDlg> MsgTipsDlg::instance() {
    return com::singleton::Singleton::getInstance<MsgTipsDlg>();
}

std::string MsgTipsDlg::keyOf(int code) {
    return net::message::ConnectMessage::noticeKey(code);
}

void MsgTipsDlg::tips(int code) const {
    const std::string key = keyOf(code);
    if (key.empty()) return;
    auto dialog = com::dialog::DialogMgr::instance()->open<MsgDialog>();
    if (!dialog) return;
    // These two codes also take down the loader; for the other codes it is left as it is.
    if (code == 1009 || code == 1010) com::utils::ShowLoader::remove();
    dialog->setText(com::langue::Langue::getLangue(key));
}

}  // namespace game::dialog
