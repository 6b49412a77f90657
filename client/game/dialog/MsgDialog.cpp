/*
 * Shows one message with an OK button, and the text on display doubles as the dialog's state. onOk
 * compares it with the built-in texts to choose between reconnecting, logging out, leaving the app
 * or running the caller's callback. Losing the connection turns the waiting text into the retry
 * text, and pressing OK turns it back while a new attempt runs. Both sides of each comparison come
 * from builtIn, so the language must not change while such a text is shown.
 */
#include "client/game/dialog/MsgDialog.h"

#include <any>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/utils/RollTips.h"
#include "client/com/utils/ShowLoader.h"
#include "client/game/common/Config.h"
#include "client/game/data/Val.h"
#include "client/game/net/message/ConnectMessage.h"
#include "client/sdk/AccountManager.h"

namespace game::dialog {

namespace {
// any_cast needs the exact type: a std::string, a const char* or an int is converted; anything
// else, such as a long or an empty any, gives an empty text.
std::string anyToText(const std::any& value) {
    if (const auto* s = std::any_cast<std::string>(&value)) return *s;
    if (const auto* c = std::any_cast<const char*>(&value)) return *c ? *c : "";
    if (const auto* i = std::any_cast<int>(&value)) return std::to_string(*i);
    return "";
}
}  // namespace

std::string MsgDialog::builtIn(const std::string& name) {
    return data::Val::getlange(name, common::Config::Device_Lan);
}

MsgDialog::MsgDialog() {
    enableTween = true;
    ok_Scale9Button->setText(builtIn("OK"));
}

std::string MsgDialog::text() const {
    return contentTxt->text();
}

void MsgDialog::setText(const std::string& value) {
    contentTxt->setText(value);
    // The waiting text hides the button, so a second attempt cannot be started while one is
    // running.
    ok_Scale9Button->setVisible(value != builtIn("connect_tips"));
}

void MsgDialog::show() {
    const std::string shown = text();
    // A shutdown or login-elsewhere notice stays up: a later show must not replace it, because its
    // OK leads to logout.
    if (shown == builtIn("ServerClose") || shown == builtIn("elsewhereLogin")) return;
    setText(anyToText(_parameter));
    setToCenter();
}

void MsgDialog::addListenerHandler() {
    addViewListener(ok_Scale9Button, engine::Event::TRIGGERED, delegate(&MsgDialog::onOk));
}

void MsgDialog::onOk(engine::Event&) {
    // Keeps the dialog alive until this method ends, since the callbacks below may close it and
    // drop the last other reference.
    auto hold = shared_from_this();
    const std::string shown = text();
    // The callback can outlive the dialog, so it holds a weak pointer and checks the text again
    // before closing.
    if (shown == builtIn("connect_again")) {
        // Without automatic re-login nothing else ends the waiting text: the dialog goes once connected.
        std::weak_ptr<MsgDialog> weak = std::static_pointer_cast<MsgDialog>(hold);
        auto connected = [weak] {
            com::utils::ShowLoader::remove();
            com::utils::RollTips::addLangue("connect_ok");
            auto self = weak.lock();
            if (self && !self->isDisposed() && !net::message::ConnectMessage::isAutoLogin &&
                self->text() == builtIn("connect_tips"))
                self->close();
        };
        if (hooks.connect)
            hooks.connect(connected);
        else
            net::message::ConnectMessage::connect(connected);
        setText(builtIn("connect_tips"));
        return;
    }
    // The first logout handler that is set wins: the dialog's own, then the connection's, and
    // closing all dialogs is the fallback. The normal callback is not run.
    if (shown == builtIn("ServerClose") || shown == builtIn("elsewhereLogin")) {
        if (hooks.logout)
            hooks.logout();
        else if (net::message::ConnectMessage::hooks.logout)
            net::message::ConnectMessage::hooks.logout();
        else
            com::dialog::DialogMgr::instance()->closeAllDialog();
        return;
    }
    if (shown == builtIn("update_data")) sdk::AccountManager::exitApp();
    // Checked again after each outside call, as either may already have disposed of the dialog.
    if (isDisposed()) return;
    if (_okFunction) _okFunction(_parameter);
    if (!isDisposed()) close();
}

engine::Ptr<MsgDialog> MsgDialog::showText(const std::string& text, const Callback& okFunction) {
    return com::dialog::DialogMgr::instance()->open<MsgDialog>(text, okFunction);
}

bool MsgDialog::isOpen() {
    return com::dialog::DialogMgr::instance()->isShow<MsgDialog>();
}

// Returns true when an open message dialog already covers the loss, so the caller need not open
// one. Texts other than the waiting one stay as they are.
bool MsgDialog::connectionLost() {
    auto dialog = com::dialog::DialogMgr::instance()->getDlg<MsgDialog>();
    if (!dialog || !isOpen()) return false;
    if (dialog->text() == builtIn("connect_tips")) dialog->setText(builtIn("connect_again"));
    return true;
}

void MsgDialog::remove() {
    com::dialog::DialogMgr::instance()->deleteDlg<MsgDialog>();
}

}  // namespace game::dialog
