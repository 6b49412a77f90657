/*
 * Keeps at most one text input of a stage focused and passes keys and typed text to it. Touches
 * outside it, focus requests and direct calls all end in setFocus, which blurs the old input,
 * focuses the new one and switches SDL text input to match. The focused input is held weakly and
 * is also asked whether it still has the focus, so focus() gives null once it is destroyed or
 * blurred. Stage keys are translated to SDL codes before they take the same path as direct
 * onKeyDown calls.
 */
#include "engine/ui/FocusManager.h"

#include <SDL2/SDL.h>

namespace engine {

namespace {
// Runtime key codes (as the stage's keyboard events carry them) of the keys an input uses.
SDL_Keycode sdlKeyOf(std::uint32_t code) {
    switch (code) {
        case 8:
            return SDLK_BACKSPACE;
        case 13:
            return SDLK_RETURN;
        case 35:
            return SDLK_END;
        case 36:
            return SDLK_HOME;
        case 37:
            return SDLK_LEFT;
        case 39:
            return SDLK_RIGHT;
        case 46:
            return SDLK_DELETE;
        default:
            // SDL names letter keys by their lower-case character: 65 ('A') becomes 97 ('a').
            if (code >= 'A' && code <= 'Z') return static_cast<SDL_Keycode>(code - 'A' + 'a');
            return SDLK_UNKNOWN;
    }
}
}  // namespace

FocusManager::FocusManager(Stage& stage, SDL_Window* window, bool listenToStageKeys)
    : stage_(&stage), window_(window) {
    touch_ = stage.addEventListener(Event::TOUCH, [this](Event& e) { onStageTouch(e); });
    request_ = stage.addEventListener(TextInput::REQUEST_FOCUS, [this](Event& e) { onFocusRequest(e); });
    if (listenToStageKeys)
        keys_ = stage.addEventListener(Event::KEY_DOWN, [this](Event& e) { onStageKey(e); });
}

FocusManager::~FocusManager() {
    // The input may outlive the manager, and this handler captures the manager.
    focusOut_.disconnect();
    setTextInputActive(false);
}

Ptr<TextInput> FocusManager::focus() const {
    Ptr<TextInput> f = focused_.lock();
    return f && f->hasFocus() ? f : nullptr;
}

void FocusManager::setFocus(const Ptr<TextInput>& input) {
    Ptr<TextInput> old = focused_.lock();
    // A refused input leaves the present focus as it is.
    if (input && input->stage() != stage_) return;
    // The same input passes this check when it has lost its focus meanwhile, and is then focused
    // anew.
    if (old == input && (!input || input->hasFocus())) return;
    // Disconnected before the blur, so that a focusOut from the old input does not stop SDL text
    // input on the way from one field to the next.
    focusOut_.disconnect();
    focused_.reset();
    if (old) old->applyFocus(false);
    if (input) {
        focused_ = input;
        // An input that loses its focus by itself (taken off the stage, clearFocus) is forgotten.
        focusOut_ = input->addEventListener(TextInput::FOCUS_OUT, [this](Event&) {
            focused_.reset();
            setTextInputActive(false);
        });
        // Runs after focused_ and the listener are set, so that an input giving up its focus
        // during this call is noticed.
        input->applyFocus(true);
    }
    // Asks focus() instead of assuming success, since the input may not have kept the focus.
    setTextInputActive(focus() != nullptr);
    if (window_ && input && input->hasFocus()) {
        // Tells the platform where the field is, so that IME candidates appear next to it.
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        if (stage_->stageWidth() > 0 && stage_->stageHeight() > 0) {
            // Scales stage units to window units: a window 1280 wide over a stage 640 wide gives
            // sx = 2, so x = 50 becomes 100.
            float sx = static_cast<float>(ww) / stage_->stageWidth(),
                  sy = static_cast<float>(wh) / stage_->stageHeight();
            Rectangle b = input->getBounds(nullptr);
            SDL_Rect r{static_cast<int>(b.x * sx), static_cast<int>(b.y * sy), static_cast<int>(b.width * sx),
                       static_cast<int>(b.height * sy)};
            SDL_SetTextInputRect(&r);
        }
    }
}

void FocusManager::setTextInputActive(bool on) {
    // Calls SDL only on a real change; without a window it does nothing.
    if (!window_ || on == textInputActive_) return;
    textInputActive_ = on;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void FocusManager::onStageTouch(Event& e) {
    auto& touchEvent = e.as<TouchEvent>();
    if (touchEvent.touches().empty()) return;
    const Touch& t = touchEvent.touches().front();
    if (t.phase() != TouchPhase::Began) return;
    Ptr<TextInput> f = focus();
    if (!f) return;
    // Walks up from the touched object, so a touch on a child of the input counts as a touch on
    // the input.
    for (DisplayObject* n = t.target(); n; n = n->parent())
        if (n == f.get()) return;
    clearFocus();
}

void FocusManager::onFocusRequest(Event& e) {
    auto* input = dynamic_cast<TextInput*>(e.target());
    if (!input) return;
    e.stopPropagation();
    // setFocus needs an owning pointer, while the event gives only a bare one.
    auto shared = std::dynamic_pointer_cast<TextInput>(input->shared_from_this());
    setFocus(shared);
}

void FocusManager::onStageKey(Event& e) {
    auto* key = dynamic_cast<KeyboardEvent*>(&e);
    if (!key) return;
    SDL_Keycode k = sdlKeyOf(key->keyCode());
    if (k == SDLK_UNKNOWN) return;
    // KMOD_CTRL, KMOD_SHIFT and KMOD_ALT each hold the left and right bits together, so a receiver
    // should test them with & and not ==.
    std::uint16_t mods = (key->ctrlKey() ? KMOD_CTRL : 0) | (key->shiftKey() ? KMOD_SHIFT : 0) |
                         (key->altKey() ? KMOD_ALT : 0);
    // Keys the input did not use keep their default action.
    if (onKeyDown(k, mods)) key->preventDefault();
}

bool FocusManager::onTextInput(std::string_view utf8) {
    // The strong pointer keeps the input alive during the call, even if its handlers drop it.
    Ptr<TextInput> f = focus();
    return f && f->onTextInput(utf8);
}

bool FocusManager::onKeyDown(SDL_Keycode key, std::uint16_t mods) {
    Ptr<TextInput> f = focus();
    return f && f->onKeyDown(key, mods);
}

}  // namespace engine
