#pragma once
#include <SDL2/SDL_keycode.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/display/EnterFrameEvent.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/ui/TextEditModel.h"

namespace engine {

// An editable text field, single- or multi-line, with a caret, a selection, a character limit, a restrict
// pattern ("0-9a-zA-Z@."), password masking (one mask per code point) and a prompt shown while empty and
// unfocused. Keys come in as SDL key codes through onKeyDown and typed text as UTF-8 through onTextInput
// (the focus manager forwards both to the focused input). A touch on the input asks for the focus;
// without a FocusManager on the stage the input takes it itself.
// Events: "change" (text changed, by typing or by setText), "enter" (return in a single-line input),
// "focusIn", "focusOut".
class TextInput : public Sprite {
public:
    static constexpr const char* ENTER = "enter";
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";
    // Bubbling request a FocusManager answers; the input focuses itself when nobody does.
    static constexpr const char* REQUEST_FOCUS = "requestFocus";
    static constexpr float CARET_BLINK = 0.5f;

    TextInput(Ptr<FontRegistry> fonts, float width, float height, TextFormat format = {});
    static Ptr<TextInput> create(Ptr<FontRegistry> fonts, float width, float height, TextFormat format = {});

    const std::string& text() const { return model_.text(); }
    // Not limited by maxChars or restrict. Dispatches "change" when the text differs.
    void setText(std::string_view text);
    const std::string& prompt() const { return prompt_; }
    void setPrompt(std::string prompt);
    void setPromptColor(std::uint32_t rgb);

    // In 16-bit text units; 0: none.
    std::size_t maxChars() const { return model_.maxChars(); }
    void setMaxChars(std::size_t n) { model_.setMaxChars(n); }
    const std::string& restrict() const { return model_.restrict().pattern(); }
    // Empty: any character.
    void setRestrict(std::string_view pattern) { model_.setRestrict(pattern); }
    bool displayAsPassword() const { return password_; }
    void setDisplayAsPassword(bool on);
    void setMaskChar(std::string mask);
    bool multiline() const { return model_.multiline(); }
    void setMultiline(bool on);
    bool isEditable() const { return editable_; }
    void setEditable(bool on) { editable_ = on; }

    const TextFormat& format() const { return field_->format(); }
    void setFormat(TextFormat format);
    void setFontSize(float size);
    void setColor(std::uint32_t rgb);
    // Kept for the platform keyboard ("default", "contact", "number", ...; "next", "go", ...); a desktop
    // keyboard ignores them.
    std::string softKeyboardType = "default";
    std::string returnKeyLabel = "default";

    // Code point indices.
    std::size_t selectionBeginIndex() const;
    std::size_t selectionEndIndex() const;
    void selectRange(std::size_t beginIndex, std::size_t endIndex);
    void selectAll();
    std::string selectedText() const { return model_.selectedText(); }

    bool hasFocus() const { return focused_; }
    // Asks the stage's focus manager, or takes the focus itself when there is none.
    void setFocus();
    void clearFocus();

    // Typed text (IME composition done). Ignored without the focus. Returns whether it was used.
    bool onTextInput(std::string_view utf8);
    // SDL key code and KMOD_ flags. Ignored without the focus. Returns whether the key was used.
    bool onKeyDown(SDL_Keycode key, std::uint16_t mods = 0);

    void setSize(float width, float height);
    float width() const override { return boxW_ * scaleX(); }
    float height() const override { return boxH_ * scaleY(); }
    void setWidth(float value) override { setSize(value, boxH_); }
    void setHeight(float value) override { setSize(boxW_, value); }
    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point local, bool forTouch = true) override;

    // The shown text (masked in password mode) and the caret's place in the input's space.
    const std::string& shownText() const { return field_->text(); }
    Rectangle caretRect();
    bool caretVisible() const { return caret_->visible(); }

private:
    friend class FocusManager;
    void applyFocus(bool on);
    void onTouch(TouchEvent& e);
    void onEnterFrame(EnterFrameEvent& e);
    void edited(bool changed);
    void refresh();
    // The box, narrowed on a single line so that no glyph shows cut at its edges.
    Rectangle wholeGlyphClip();
    // The caret's x in the text field for a code point index (single line) and the index nearest x.
    std::size_t indexAt(Point local);

    TextEditModel model_;
    Ptr<FontRegistry> fonts_;
    Ptr<Sprite> clip_;
    Ptr<TextField> field_;
    Ptr<TextField> promptField_;
    Ptr<Quad> selection_;
    Ptr<Quad> caret_;
    std::string prompt_;
    std::string mask_ = "*";
    bool password_ = false;
    bool editable_ = true;
    bool focused_ = false;
    float boxW_ = 0, boxH_ = 0;
    float scrollX_ = 0;
    double blink_ = 0;
};

}  // namespace engine
