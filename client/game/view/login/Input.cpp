/*
 * Shows the placeholder as the field's real text and tracks in _isFocus whether it is still there.
 * The public settings must be filled in before StartFactory, which applies them to the field and
 * connects the listeners. Verdicts leave through the signals, which carry index so that one
 * handler can tell several inputs apart.
 */
#include "client/game/view/login/Input.h"

#include "client/game/view/login/Verification.h"
#include "engine/core/Error.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Utf8.h"

namespace game::view::login {

void Input::StartFactory(const std::string& returnKeyLabel, std::function<void()> enterKeyCallback) {
    if (!input) throw engine::Error("Input.StartFactory: no text-input field");
    _isFocus = showDefaultText;
    input->setFontSize(size);
    if (showDefaultText) {
        input->setColor(defaultColor);
        input->setText(defaultText);
    } else {
        input->setColor(color);
        input->setText("");
    }
    input->setMaxChars(static_cast<std::size_t>(max));
    input->returnKeyLabel = returnKeyLabel;
    enter_ = std::move(enterKeyCallback);
    // Drops the connections of an earlier call, so that a second StartFactory does not make each
    // event run its handler twice.
    connections_.clear();
    connections_.emplace_back(
        input->addEventListener(engine::TextInput::FOCUS_IN, [this](engine::Event&) { focusIn(); }));
    connections_.emplace_back(
        input->addEventListener(engine::TextInput::FOCUS_OUT, [this](engine::Event&) { focusOut(); }));
    connections_.emplace_back(input->addEventListener("change", [this](engine::Event&) { focusOut(); }));
    connections_.emplace_back(input->addEventListener(engine::TextInput::ENTER, [this](engine::Event&) {
        if (enter_) enter_();
    }));
}

void Input::setFocus() {
    if (input) input->setFocus();
}

bool Input::findText() const {
    return input && input->text() != defaultText;
}

void Input::focusIn() {
    // Only the placeholder is wiped; text the user typed survives when focus returns.
    if (showDefaultText && _isFocus) {
        _isFocus = false;
        input->setText("");
        input->setColor(color);
    }
}

void Input::focusOut() {
    if (!input) return;
    // An emptied field counts as a placeholder again and reports onRegainDefault instead of a
    // verdict.
    if (showDefaultText && !_isFocus && input->text().empty()) {
        _isFocus = true;
        input->setColor(defaultColor);
        onRegainDefault.dispatch(index);
        return;
    }
    input->setColor(color);
    const std::string& t = input->text();
    // Counts code points, not bytes: with min at 6, two three-byte characters are too short
    // although they take six bytes.
    const bool longEnough = engine::utf8::codePointCount(t) >= static_cast<std::size_t>(min);
    const bool pass = !_isFocus && longEnough &&
                      (passMatch ? Verification::specialUnicodes(t) : Verification::specialSign(t));
    if (pass)
        onChangeRight.dispatch(index);
    else
        onChangeError.dispatch(index);
}

}  // namespace game::view::login
