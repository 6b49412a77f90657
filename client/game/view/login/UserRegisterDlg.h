#pragma once
#include <array>
#include <functional>
#include <string>

#include "client/game/view/viewBase/UserRegisterDlgBase.h"

namespace game::view::login {

// Registers an account (an e-mail address in the Google editions): the fields are checked as the player
// types, and a passing check sends the registration request.
class UserRegisterDlg : public viewBase::UserRegisterDlgBase {
public:
    static constexpr const char* FAILED_MARK = "ui_kexuanzhuangtai1";
    static constexpr const char* PASSED_MARK = "ui_kexuanzhuangtai2";
    static constexpr int MIN_LENGTH = 6;
    static constexpr int MAX_CHARS = 30;
    static constexpr const char* RESTRICT = "0-9a-zA-Z@.";

    // One field as the check sees it; the check writes the trimmed text back.
    struct Field {
        std::string text;
        bool placeholder = false;  // the field shows its placeholder
    };
    struct Check {
        std::string message;
        bool canRegister = true;
        std::array<bool, 3> markVisible{};
        std::array<bool, 3> markFailed{};
    };
    using Lookup = std::function<std::string(const std::string& key)>;
    // The registration check over user, password and repeat.
    static Check check(std::array<Field, 3>& fields, bool debugRuntime, bool mailRule, const Lookup& text);
    // Set by tests and the app; unset asks the running app.
    inline static std::function<bool()> isDebugRuntime;

    std::string defaultUserTips = "inputUser0";
    bool canRegister = false;

    void init() override;
    void addListenerHandler() override;
    void show() override;
    // Runs the check on the fields and shows its result.
    void runCheck();
    void submit();

private:
    void onOk(engine::Event& e);
    void onCancel(engine::Event& e);
    void onFieldChange(engine::Event& e);
    void onFocusIn(engine::Event& e);
    void onFocusOut(engine::Event& e);
    void onEnter(engine::Event& e);
    std::string placeholderOf(int index) const;
    int indexOf(const engine::EventDispatcher* target) const;
    bool checking_ = false;
    std::string lastMessage_;
};

}  // namespace game::view::login
