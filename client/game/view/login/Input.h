#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/signal/ScopedConnection.h"
#include "engine/signal/Signal.h"

namespace engine {
class TextInput;
class Event;
}  // namespace engine

namespace game::view::login {

// Gives a text-input field a placeholder shown as its text, two colours and focus handling, and judges
// the text by the password or the user-name rule on focus out and on every change. Its listeners go
// with it.
class Input {
public:
    Input() = default;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Wires the field; throws engine::Error when no field was set.
    void StartFactory(const std::string& returnKeyLabel, std::function<void()> enterKeyCallback = {});
    void setFocus();
    // False exactly when the field's text equals the placeholder.
    bool findText() const;

    engine::Ptr<engine::TextInput> input;
    bool isPassword = true;
    float size = 32;
    std::uint32_t color = 0xFFFFCC;
    int max = 16;
    int min = 6;
    std::string defaultText;
    std::uint32_t defaultColor = 0x999999;
    bool showDefaultText = true;
    int index = 0;
    bool passMatch = true;
    // True while the field counts as showing its placeholder.
    bool _isFocus = false;

    engine::Signal<int> onChangeError;
    engine::Signal<int> onChangeRight;
    engine::Signal<int> onRegainDefault;

private:
    void focusIn();
    void focusOut();

    std::function<void()> enter_;
    std::vector<engine::ScopedConnection> connections_;
};

}  // namespace game::view::login
