#pragma once
#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_video.h>

#include <cstdint>
#include <string_view>

#include "engine/display/KeyboardEvent.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"
#include "engine/signal/ScopedConnection.h"
#include "engine/ui/TextInput.h"

namespace engine {

// The keyboard focus of one stage. A touch on a TextInput focuses it, a touch anywhere else blurs it.
// The app forwards SDL text input with onTextInput (Application::onTextInput). Keys: with
// `listenToStageKeys` the manager hears the stage's "keyDown" events (runtime key codes, as the
// Application sends them) and prevents the default action of the keys it uses; without it, the app
// calls onKeyDown with SDL key codes. Do not do both. With a window, focusing
// starts SDL text input (the soft keyboard on a phone) and blurring stops it.
class FocusManager {
public:
    explicit FocusManager(Stage& stage, SDL_Window* window = nullptr, bool listenToStageKeys = true);
    ~FocusManager();
    FocusManager(const FocusManager&) = delete;
    FocusManager& operator=(const FocusManager&) = delete;

    // The focused input, or null.
    Ptr<TextInput> focus() const;
    // Null blurs. An input that is not on this manager's stage is refused.
    void setFocus(const Ptr<TextInput>& input);
    void clearFocus() { setFocus(nullptr); }

    bool onTextInput(std::string_view utf8);
    bool onKeyDown(SDL_Keycode key, std::uint16_t mods = 0);

private:
    void onStageTouch(Event& e);
    void onFocusRequest(Event& e);
    void onStageKey(Event& e);
    void setTextInputActive(bool on);

    Stage* stage_;
    SDL_Window* window_;
    WeakPtr<TextInput> focused_;
    bool textInputActive_ = false;
    ScopedConnection touch_, request_, keys_, focusOut_;
};

}  // namespace engine
