#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/ui/RestrictPattern.h"

namespace engine {

// The editable text of a text input: UTF-8 text, caret and selection as byte offsets that always sit on
// code point boundaries, with a character limit and a restrict pattern applied to typed text.
class TextEditModel {
public:
    const std::string& text() const { return text_; }
    // Programmatic text: not limited by maxChars or restrict; malformed UTF-8 bytes are dropped.
    // The caret goes to the end.
    void setText(std::string_view text);

    // Limit in 16-bit text units (a code point above U+FFFF counts two); 0 means none.
    void setMaxChars(std::size_t n) { maxChars_ = n; }
    std::size_t maxChars() const { return maxChars_; }
    void setRestrict(std::string_view pattern) { restrict_ = RestrictPattern(pattern); }
    const RestrictPattern& restrict() const { return restrict_; }
    // Single-line text drops line breaks from typed text; multi-line keeps them as "\n".
    void setMultiline(bool on) { multiline_ = on; }
    bool multiline() const { return multiline_; }

    // Typed or pasted text replaces the selection. Disallowed characters are dropped and the rest is cut
    // to the limit at a code point boundary. Returns whether the text changed.
    bool insert(std::string_view typed);
    // Removes the selection, or else the code point before (backspace) / after (deleteForward) the caret.
    bool backspace();
    bool deleteForward();

    std::size_t caret() const { return caret_; }
    std::size_t selectionBegin() const { return caret_ < anchor_ ? caret_ : anchor_; }
    std::size_t selectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
    bool hasSelection() const { return caret_ != anchor_; }
    std::string selectedText() const;
    // Offsets are clamped to the text and moved back to a code point boundary.
    void setSelection(std::size_t anchor, std::size_t caret);
    void selectAll() { setSelection(0, text_.size()); }
    void moveLeft(bool extend = false);
    void moveRight(bool extend = false);
    void moveHome(bool extend = false);
    void moveEnd(bool extend = false);

    // What a field shows: the text, or one mask character per code point.
    std::string displayText(bool password, std::string_view mask = "*") const;
    // The byte offset of the caret within displayText(password, mask).
    std::size_t displayCaret(bool password, std::string_view mask = "*") const;

private:
    std::size_t snap(std::size_t pos) const;
    void moveTo(std::size_t pos, bool extend);
    void eraseSelection();

    std::string text_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    std::size_t maxChars_ = 0;
    RestrictPattern restrict_;
    bool multiline_ = false;
};

}  // namespace engine
