#pragma once
#include <memory>
#include <string>
#include <utility>

#include "client/game/view/login/Input.h"
#include "client/game/view/viewBase/UserLoginDlgBase.h"

namespace game::view::login {

// Logs in with an account of the game server: the fields are prefilled from "user_data", checked for
// their placeholders, and sent (lower-cased and trimmed) as the signed login request.
class UserLoginDlg : public viewBase::UserLoginDlgBase {
public:
    // Set by server selection: the next login dialog clears it and logs in at once.
    inline static bool isAutoLogin = false;
    static constexpr std::uint32_t ERROR_COLOR = 0xFF0000;

    // "name:password" split at ":" into its first two pieces (the second empty when there is none).
    static std::pair<std::string, std::string> splitAccount(const std::string& stored);
    // Lower case (ASCII) and trimmed.
    static std::string normalise(const std::string& text);

    void init() override;
    void addListenerHandler() override;
    void show() override;
    // OK, or "go" on the password field.
    void login();

    std::unique_ptr<Input> userField;
    std::unique_ptr<Input> passwordField;

private:
    void onOk(engine::Event& e);
    void onBack(engine::Event& e);
    void onLoginReply(engine::Event& e);
    void showStatus(const std::string& key);
};

}  // namespace game::view::login
