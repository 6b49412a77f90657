#pragma once
#include <functional>
#include <string>

#include "client/game/view/viewBase/MsgDlgBase.h"

namespace game::dialog {

// The one-button message box. What OK does depends on the text shown: the reconnect text starts a
// reconnection, the server-close and elsewhere-login texts log out, the update text quits the app and
// any other text runs the OK callback and closes.
class MsgDialog : public view::viewBase::MsgDlgBase {
public:
    // The reconnection (ConnectMessage::connect when unset) and the logout (the connection
    // controller's logout hook when unset, else every dialog closes).
    struct Hooks {
        std::function<void(std::function<void()> onConnected)> connect;
        std::function<void()> logout;
    };
    inline static Hooks hooks;

    MsgDialog();

    std::string text() const;
    void setText(const std::string& value);

    void show() override;
    void addListenerHandler() override;
    std::any getViewGuideDisplay(const std::string&) override { return ok_Scale9Button; }

    // Opens the dialog with `text` (the open instance, unchanged, when it is open).
    static engine::Ptr<MsgDialog> showText(const std::string& text, const Callback& okFunction = {});
    static bool isOpen();
    // The connection was lost again: a dialog waiting for its reconnection offers it once more.
    // Returns whether the dialog is open.
    static bool connectionLost();
    static void remove();

    // What a tap on OK does.
    void onOk(engine::Event& event);

    // The built-in text of that name in the edition's language.
    static std::string builtIn(const std::string& name);
};

}  // namespace game::dialog
