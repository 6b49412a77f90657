/*
 * Checks the registration form while the player types and sends the request once the check passes.
 * Field changes, the first show and a submit all go through runCheck(), which copies the three
 * inputs into Field values, lets the static check() judge them and writes the trimmed texts, marks
 * and message back. The result is kept in canRegister and lastMessage_, which submit() reads right
 * after a fresh run. Placeholders are ordinary field text here, so a field counts as untouched
 * when its text equals its placeholder; the focus handlers remove and restore that text.
 */
#include "client/game/view/login/UserRegisterDlg.h"

#include "client/Main.h"
#include "client/com/components/Scale9Button.h"
#include "client/com/utils/RollTips.h"
#include "client/com/utils/StringUtil.h"
#include "client/game/common/Config.h"
#include "client/game/net/message/ConnectMessage.h"
#include "client/game/view/login/UserLoginDlg.h"
#include "client/game/view/login/Verification.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/app/Application.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Utf8.h"

namespace game::view::login {

using common::Config;

// The rules run in a fixed order and share one message: length first, then matching passwords, the
// mail form and finally untouched or empty fields. It needs no widgets, since the texts come in
// through the fields and the lookup.
UserRegisterDlg::Check UserRegisterDlg::check(std::array<Field, 3>& fields, bool debugRuntime, bool mailRule,
                                              const Lookup& text) {
    Check c;
    for (int i = 0; i < 3; ++i) {
        auto& f = fields[i];
        f.text = com::utils::StringUtil::trim(f.text);
        // Length is counted in code points after trimming, so "abc12 " has 5 and fails the minimum
        // of 6. A debug runtime skips this rule, and a placeholder's text is measured like any
        // other.
        if (!debugRuntime && engine::utf8::codePointCount(f.text) < static_cast<std::size_t>(MIN_LENGTH))
            c.message = text("passwordRule");
        c.markVisible[i] = !f.placeholder;
        c.markFailed[i] = !c.message.empty();
    }
    if (c.message.empty()) {
        // If just one password field is still on its placeholder, that placeholder text takes part
        // in the comparison, so the repeat cannot simply be left out. "abc123" against "abc124"
        // marks both fields as failed.
        if (!fields[1].placeholder || !fields[2].placeholder) {
            if (fields[1].text != fields[2].text) c.message = text("passwordNoMatch");
            c.markFailed[1] = c.markFailed[2] = !c.message.empty();
        } else {
            c.canRegister = false;
        }
    }
    // This replaces an earlier message, so a malformed address is reported ahead of a short or
    // mismatched password.
    if (mailRule && !fields[0].placeholder && !Verification::isMail(fields[0].text))
        c.message = text("notinputMail");
    // Empty texts can get this far when the debug runtime has skipped the length rule.
    if (c.message.empty() &&
        (fields[0].placeholder || fields[1].placeholder || fields[0].text.empty() || fields[1].text.empty()))
        c.message = text("userNotNull") + "    " + text("passwordNotNull");
    if (!c.message.empty()) c.canRegister = false;
    return c;
}

std::string UserRegisterDlg::placeholderOf(int index) const {
    return getLangue(index == 0 ? defaultUserTips : index == 1 ? "inputUser1" : "inputUser2");
}

// Returns 0 for the user field, 1 for the password and 2 for the repeat, or -1 for another target,
// which the callers ignore.
int UserRegisterDlg::indexOf(const engine::EventDispatcher* target) const {
    const auto all = inputs();
    for (int i = 0; i < 3; ++i)
        if (target == all[i].get()) return i;
    return -1;
}

void UserRegisterDlg::init() {
    for (const auto& b : {bgImage0, bgImage1, bgImage2}) b->setAlpha(0.5f);
    userRegistTitle->setText(getLangue("Register"));
    ok_Scale9Button->setText(getLangue("Game_SignUp"));
    cancel_Scale9Button->setText(getLangue("CANCEL"));
    const bool google = Config::isGoogle();
    // Must be set before the loop below, because placeholderOf(0) reads it; runCheck() later
    // compares against the same key.
    defaultUserTips = google ? "inputMail" : "inputUser0";
    txt_tip->setText(google ? getLangue("userRule1") : std::string());
    int i = 0;
    for (const auto& f : inputs()) {
        f->setMaxChars(MAX_CHARS);
        f->setRestrict(RESTRICT);
        f->returnKeyLabel = i < 2 ? "next" : "go";
        f->softKeyboardType = i == 0 ? "contact" : "number";
        f->setText(placeholderOf(i));
        ++i;
    }
}

void UserRegisterDlg::addListenerHandler() {
    Dialog::addListenerHandler();
    addViewListener(ok_Scale9Button, "triggered", delegate(&UserRegisterDlg::onOk));
    addViewListener(cancel_Scale9Button, "triggered", delegate(&UserRegisterDlg::onCancel));
    for (const auto& f : inputs()) {
        addViewListener(f, "change", delegate(&UserRegisterDlg::onFieldChange));
        addViewListener(f, engine::TextInput::FOCUS_IN, delegate(&UserRegisterDlg::onFocusIn));
        addViewListener(f, engine::TextInput::FOCUS_OUT, delegate(&UserRegisterDlg::onFocusOut));
        addViewListener(f, engine::TextInput::ENTER, delegate(&UserRegisterDlg::onEnter));
    }
}

void UserRegisterDlg::show() {
    setToCenter();
    runCheck();
}

void UserRegisterDlg::runCheck() {
    // Writing a trimmed text back can raise "change", which leads here again; the flag ends that
    // inner call at once.
    if (checking_) return;
    checking_ = true;
    const auto all = inputs();
    const engine::Ptr<engine::Image> tags[3] = {tag0, tag1, tag2};
    std::array<Field, 3> fields;
    // The comparison uses the raw text, before check() trims it.
    for (int i = 0; i < 3; ++i) fields[i] = {all[i]->text(), all[i]->text() == placeholderOf(i)};
    bool debug = false;
    // A set override wins over the device. With neither an override nor a running app, debug stays
    // false and the length rule applies.
    if (isDebugRuntime)
        debug = isDebugRuntime();
    else if (Main* main = Main::current())
        debug = main->app().device().debugRuntime();
    const bool google = Config::isGoogle();
    const Check c = check(fields, debug, google, [this](const std::string& k) { return getLangue(k); });
    for (int i = 0; i < 3; ++i) {
        // Writing just the changed texts avoids needless updates of the field being typed in.
        if (all[i]->text() != fields[i].text) all[i]->setText(fields[i].text);
        // Placeholders stay readable; a password field is masked once it holds something else.
        all[i]->setDisplayAsPassword(i > 0 && !fields[i].placeholder);
        tags[i]->setVisible(c.markVisible[i]);
        tags[i]->setTexture(viewBase::LayoutKit::texture(c.markFailed[i] ? FAILED_MARK : PASSED_MARK));
    }
    canRegister = c.canRegister;
    lastMessage_ = c.message;
    txt_error->setText(c.message);
    checking_ = false;
}

void UserRegisterDlg::submit() {
    // Run again so that canRegister and lastMessage_ match the current texts, whichever event came
    // last.
    runCheck();
    if (!canRegister) {
        com::utils::RollTips::add(lastMessage_);
        return;
    }
    // The repeat field is not sent; the check has already found it equal to the password.
    net::message::ConnectMessage::sendRegisterHandler(UserLoginDlg::normalise(input_user->text()),
                                                      UserLoginDlg::normalise(input_pwd1->text()));
}

void UserRegisterDlg::onOk(engine::Event&) {
    submit();
}

void UserRegisterDlg::onCancel(engine::Event&) {
    close();
}

void UserRegisterDlg::onFieldChange(engine::Event&) {
    runCheck();
}

void UserRegisterDlg::onFocusIn(engine::Event& e) {
    const int i = indexOf(e.currentTarget());
    if (i < 0) return;
    const auto all = inputs();
    // Clearing the placeholder keeps it from being mixed with what the player types.
    if (all[i]->text() == placeholderOf(i)) all[i]->setText("");
    all[i]->selectAll();
}

void UserRegisterDlg::onFocusOut(engine::Event& e) {
    const int i = indexOf(e.currentTarget());
    if (i < 0) return;
    const auto all = inputs();
    if (all[i]->text().empty()) all[i]->setText(placeholderOf(i));
}

// Enter walks from user to password to repeat, and on the last field submits just as OK does.
void UserRegisterDlg::onEnter(engine::Event& e) {
    const int i = indexOf(e.currentTarget());
    if (i == 0)
        input_pwd1->setFocus();
    else if (i == 1)
        input_pwd2->setFocus();
    else if (i == 2)
        submit();
}

}  // namespace game::view::login
