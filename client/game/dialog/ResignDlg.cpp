/*
 * Asks a question with two buttons and passes the answer to one of two signals. ask opens the
 * dialog, sets the question and then adds the one-shot handlers; a button dispatches its signal
 * and closes the dialog afterwards.
 */
#include "client/game/dialog/ResignDlg.h"

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "engine/text/TextMarkup.h"

namespace game::dialog {

using com::langue::Langue;

ResignDlg::ResignDlg() {
    enableTween = true;
    clickBackroundClose();
    // The app's own questions (the back key) may come before the language pack is loaded.
    const auto text = [](const char* key) {
        return Langue::isInited() ? Langue::getLangue(key) : std::string();
    };
    close_Scale9Button->setText(text("signRewardResignMsgCloseText"));
    ok_Scale9Button->setText(text("signRewardResignMsgOKText"));
    std::string info = text("signRewardResignMsgInfoText");
    // Only the first "cost" is replaced, and the 4 is its length; a text without it stays
    // unchanged.
    if (auto at = info.find("cost"); at != std::string::npos) info.replace(at, 4, "0");
    txt_info->setText(info);
    ok_ = ok_Scale9Button->addEventListener(engine::Event::TRIGGERED, this, &ResignDlg::onOKButtonClick);
    cancel_ =
        close_Scale9Button->addEventListener(engine::Event::TRIGGERED, this, &ResignDlg::onCloseButtonClick);
}

ResignDlg::~ResignDlg() {
    ok_.disconnect();
    cancel_.disconnect();
}

void ResignDlg::setText(const std::string& value) {
    onResign.removeAll();
    onClose.removeAll();
    txt_info->setText(value);
}

engine::Ptr<ResignDlg> ResignDlg::ask(const std::string& question, std::function<void()> onOk,
                                      std::function<void()> onCancel) {
    auto dialog = com::dialog::DialogMgr::instance()->open<ResignDlg>();
    if (!dialog) return nullptr;
    dialog->setText(question);
    // Asked again while open: the new question replaces the old one, handlers included, so that one
    // OK never runs a stack of earlier answers.
    dialog->onResign.removeAll();
    dialog->onClose.removeAll();
    // Handlers must be added after setText, which empties both signals.
    if (onOk) dialog->onResign.addOnce(std::move(onOk));
    if (onCancel) dialog->onClose.addOnce(std::move(onCancel));
    return dialog;
}

// The earlier placeholder wins and only that one is filled: "* of {0}" with "5" gives "5 of {0}".
// Without a placeholder the text comes back unchanged.
std::string ResignDlg::fillIn(const std::string& text, const std::string& value) {
    const std::string safe = engine::escapeMarkup(value);
    std::string out = text;
    const auto star = out.find('*');
    const auto brace = out.find("{0}");
    if (star != std::string::npos && (brace == std::string::npos || star < brace))
        out.replace(star, 1, safe);
    else if (brace != std::string::npos)
        out.replace(brace, 3, safe);
    return out;
}

void ResignDlg::show() {
    setToCenter();
}

void ResignDlg::onOKButtonClick(engine::Event&) {
    // A handler may close this dialog and drop the last reference to it, so hold keeps the object
    // alive for the isDisposed check, which then prevents a second close.
    auto hold = shared_from_this();
    onResign.dispatch();
    if (!isDisposed()) close();
}

void ResignDlg::onCloseButtonClick(engine::Event&) {
    auto hold = shared_from_this();
    onClose.dispatch();
    if (!isDisposed()) close();
}

// Handlers are dropped here too, so what they captured is released even if something still holds
// the dialog.
void ResignDlg::dispose() {
    onResign.removeAll();
    onClose.removeAll();
    ok_.disconnect();
    cancel_.disconnect();
    ResignDlgBase::dispose();
}

}  // namespace game::dialog
