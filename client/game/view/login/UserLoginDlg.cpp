/*
 * Runs the account login dialog, from prefilled fields to the handling of the server's reply. The
 * init step wires two Input helpers to the text fields, restores the stored account and may log in
 * at once when server selection has asked for it. The OK button, the "go" key and the automatic
 * path all end in login(), which checks the placeholders and the connection before it puts the
 * credentials in Constants and sends the request. The reply arrives later as context event "11000"
 * and decides the status line and the removal of the loader.
 */
#include "client/game/view/login/UserLoginDlg.h"

#include <algorithm>
#include <cctype>

#include "client/com/components/Scale9Button.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/utils/StringUtil.h"
#include "client/game/common/Config.h"
#include "client/game/common/Constants.h"
#include "client/game/data/Val.h"
#include "client/game/dialog/MsgDialog.h"
#include "client/game/net/GameSocket.h"
#include "client/game/net/data/s/SQOTALogin.h"
#include "client/game/net/message/ConnectMessage.h"
#include "client/game/net/message/Message.h"
#include "client/game/utils/LocalShareManager.h"
#include "client/game/view/login/SelectServerDlg.h"
#include "client/game/view/login/UserRegisterDlg.h"
#include "engine/display/Scale9Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/TextInput.h"

namespace game::view::login {

using common::Config;
using common::Constants;

// Text after a second ":" is dropped: "bob:123:x" gives "bob" and "123", while "bob" alone gives
// "bob" and an empty password. A name or password that itself contains ":" therefore does not
// survive the split.
std::pair<std::string, std::string> UserLoginDlg::splitAccount(const std::string& stored) {
    const auto first = stored.find(':');
    if (first == std::string::npos) return {stored, {}};
    const auto second = stored.find(':', first + 1);
    return {stored.substr(0, first),
            stored.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1)};
}

// Registration passes its name and password through this function too, so a change here alters
// both requests together.
std::string UserLoginDlg::normalise(const std::string& text) {
    std::string out = text;
    // Taking the character as unsigned char matters, because std::tolower is undefined for
    // negative values, which bytes above 127 can be where char is signed.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return com::utils::StringUtil::trim(out);
}

void UserLoginDlg::init() {
    userImage->setAlpha(0.5f);
    passwordImage->setAlpha(0.5f);
    userTitleTxt->setText(getLangue("userLoginTitle"));
    back_Scale9Button->setText(getLangue("CANCEL"));
    ok_Scale9Button->setText(getLangue("Game_Login"));
    const bool google = Config::isGoogle();
    text_des->setText(google ? getLangue("userRule_game_number") : std::string());

    userField = std::make_unique<Input>();
    userField->input = userInput;
    userField->passMatch = false;
    userField->defaultText = getLangue("inputUser0");
    // Both fields take what the registration accepts.
    userField->max = UserRegisterDlg::MAX_CHARS;
    // "next" moves on to the password field, which is created just below; the lambda reads the
    // member when it runs, not now.
    userField->StartFactory("next", [this] { passwordField->setFocus(); });
    passwordField = std::make_unique<Input>();
    passwordField->input = psw1Input;
    passwordField->defaultText = getLangue("inputUser1");
    passwordField->max = UserRegisterDlg::MAX_CHARS;
    passwordField->StartFactory("go", [this] { login(); });
    userInput->softKeyboardType = "contact";
    psw1Input->softKeyboardType = "number";

    // A stored account replaces what the fields show; with no string or an empty one they stay as
    // the setup above left them.
    const engine::Value saved =
        utils::LocalShareManager::getInstance()->get(utils::LocalShareManager::USER_PWD);
    if (saved.isString() && !saved.asString().empty()) {
        const auto [user, password] = splitAccount(saved.asString());
        userInput->setText(user);
        psw1Input->setText(password);
    }
    psw1Input->setDisplayAsPassword(true);
    // The flag is static and outlives the dialog, so it is cleared before the attempt; otherwise
    // each later login dialog would log in by itself. This comes last because login() reads the
    // fields filled above.
    if (isAutoLogin) {
        isAutoLogin = false;
        login();
    }
}

void UserLoginDlg::addListenerHandler() {
    Dialog::addListenerHandler();
    addViewListener(ok_Scale9Button, "triggered", delegate(&UserLoginDlg::onOk));
    addViewListener(back_Scale9Button, "triggered", delegate(&UserLoginDlg::onBack));
    addContextListener("11000", delegate(&UserLoginDlg::onLoginReply));
}

void UserLoginDlg::show() {
    setToCenter();
}

void UserLoginDlg::showStatus(const std::string& key) {
    auto f = userTipTxt->format();
    f.color = ERROR_COLOR;
    userTipTxt->setFormat(f);
    userTipTxt->setText(getLangue(key));
}

// Stops at the first failed check, so an untouched name field is reported before an untouched
// password field.
void UserLoginDlg::login() {
    // A field still on its placeholder is named on the status line; one emptied by hand is left to the
    // login request, which tips "userPwdNotNull".
    if (!userField->findText()) {
        showStatus("userNotNull");
        return;
    }
    if (!passwordField->findText()) {
        showStatus("passwordNotNull");
        return;
    }
    // The connection is tested before Constants is written, so an attempt while offline leaves the
    // previous credentials in place.
    if (!net::GameSocket::instance()->connected()) {
        dialog::MsgDialog::showText(data::Val::getlange("connect_again", Config::Device_Lan));
        return;
    }
    // login() on ConnectMessage takes no arguments, so both values must be stored before the call.
    Constants::username = normalise(userInput->text());
    Constants::password = normalise(psw1Input->text());
    net::message::ConnectMessage::login();
}

void UserLoginDlg::onOk(engine::Event&) {
    login();
}

void UserLoginDlg::onBack(engine::Event&) {
    close();
    com::dialog::DialogMgr::instance()->open<SelectServerDlg>({}, {}, {}, OPEN_MODE_TRANSLUCENCE, 0, 0);
}

// Codes 21 and 22 explain the refusal on the status line; 11, 23 and 127 just take the loader
// away. Other codes leave the loader and the dialog untouched here, and a body of another type is
// ignored.
void UserLoginDlg::onLoginReply(engine::Event& e) {
    auto m = net::message::Message::messageOf<net::data::s::SQOTALogin>(e.data());
    if (!m) return;
    switch (static_cast<int>(m->status)) {
        case 21:
            showStatus("securityCodeNoAcount");
            com::utils::ShowLoader::remove();
            break;
        case 22:
            showStatus("pswUserError");
            com::utils::ShowLoader::remove();
            break;
        case 11:
        case 23:
        case 127:
            com::utils::ShowLoader::remove();
            break;
        default:
            break;
    }
}

}  // namespace game::view::login
