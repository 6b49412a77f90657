/*
 * Edits a UTF-8 string under two byte offsets, the caret and the anchor; when they are equal there
 * is no selection. Positions from callers pass through snap() and edits step by whole code points,
 * so neither offset ends up inside a character. insert() filters and trims its input before it
 * touches the text, while setText() skips both steps.
 */
#include "engine/ui/TextEditModel.h"

#include <algorithm>

#include "engine/ui/Utf8.h"

namespace engine {

void TextEditModel::setText(std::string_view text) {
    text_ = utf8::sanitize(text);
    caret_ = anchor_ = text_.size();
}

// UTF-8 continuation bytes look like 10xxxxxx, so the loop backs up to a lead byte: in "é" (C3 A9)
// offset 1 becomes 0. The end of the text is a valid position and is not read.
std::size_t TextEditModel::snap(std::size_t pos) const {
    pos = std::min(pos, text_.size());
    while (pos > 0 && pos < text_.size() && (static_cast<unsigned char>(text_[pos]) & 0xC0) == 0x80) --pos;
    return pos;
}

void TextEditModel::setSelection(std::size_t anchor, std::size_t caret) {
    anchor_ = snap(anchor);
    caret_ = snap(caret);
}

std::string TextEditModel::selectedText() const {
    return text_.substr(selectionBegin(), selectionEnd() - selectionBegin());
}

void TextEditModel::eraseSelection() {
    // Both ends are read before anything changes, since they are computed from caret_ and anchor_.
    std::size_t b = selectionBegin(), e = selectionEnd();
    text_.erase(b, e - b);
    caret_ = anchor_ = b;
}

bool TextEditModel::insert(std::string_view typed) {
    std::string clean = utf8::sanitize(typed);
    std::string accepted;
    std::size_t pos = 0;
    while (pos < clean.size()) {
        std::size_t start = pos;
        char32_t cp = utf8::decode(clean, pos);
        // decode() has already moved pos past the "\r", so a following "\n" is handled by the next
        // round.
        if (cp == U'\r') {
            // "\r\n" and a lone "\r" are one line break.
            if (pos < clean.size() && clean[pos] == '\n') continue;
            cp = U'\n';
        }
        if (cp == U'\n') {
            if (multiline_) accepted += '\n';
            continue;
        }
        if (cp < 0x20 || cp == 0x7F) continue;
        if (!restrict_.accepts(cp)) continue;
        // Copies the original bytes of the code point, so nothing has to be encoded again.
        accepted.append(clean, start, pos - start);
    }
    // Nothing typable replaces nothing: the selection stays.
    if (accepted.empty()) return false;
    if (maxChars_ > 0) {
        // The selection is about to be replaced, so its units count as free: with a limit of 10, a
        // full field and 4 units selected, room is 4. Text from setText() may exceed the limit,
        // hence the test before the unsigned subtraction.
        std::size_t kept = utf8::utf16Length(text_) - utf8::utf16Length(selectedText());
        std::size_t room = kept >= maxChars_ ? 0 : maxChars_ - kept;
        std::size_t used = 0, cut = 0;
        pos = 0;
        while (pos < accepted.size()) {
            char32_t cp = utf8::decode(accepted, pos);
            std::size_t units = cp >= 0x10000 ? 2 : 1;
            // Stops at the first code point that does not fit instead of trying shorter ones after
            // it.
            if (used + units > room) break;
            used += units;
            cut = pos;
        }
        accepted.resize(cut);
        // A full field keeps its selection rather than losing it to an insert that adds nothing.
        if (accepted.empty()) return false;
    }
    eraseSelection();
    text_.insert(caret_, accepted);
    caret_ = anchor_ = caret_ + accepted.size();
    return true;
}

bool TextEditModel::backspace() {
    if (hasSelection()) {
        eraseSelection();
        return true;
    }
    if (caret_ == 0) return false;
    std::size_t from = utf8::prevBoundary(text_, caret_);
    text_.erase(from, caret_ - from);
    caret_ = anchor_ = from;
    return true;
}

bool TextEditModel::deleteForward() {
    if (hasSelection()) {
        eraseSelection();
        return true;
    }
    if (caret_ >= text_.size()) return false;
    std::size_t to = utf8::nextBoundary(text_, caret_);
    text_.erase(caret_, to - caret_);
    return true;
}

void TextEditModel::moveTo(std::size_t pos, bool extend) {
    caret_ = snap(pos);
    if (!extend) anchor_ = caret_;
}

void TextEditModel::moveLeft(bool extend) {
    // A plain arrow key collapses the selection to its edge without stepping further.
    if (hasSelection() && !extend) return moveTo(selectionBegin(), false);
    moveTo(utf8::prevBoundary(text_, caret_), extend);
}

void TextEditModel::moveRight(bool extend) {
    if (hasSelection() && !extend) return moveTo(selectionEnd(), false);
    moveTo(utf8::nextBoundary(text_, caret_), extend);
}

void TextEditModel::moveHome(bool extend) {
    std::size_t pos = caret_;
    if (multiline_) {
        // Starts before the caret so that a break right at it is not taken for the line's start:
        // in "ab\ncd", caret 2 goes to 0 and caret 4 to 3. At caret 0 the subtraction would wrap.
        auto nl = caret_ == 0 ? std::string::npos : text_.rfind('\n', caret_ - 1);
        pos = nl == std::string::npos ? 0 : nl + 1;
    } else {
        pos = 0;
    }
    moveTo(pos, extend);
}

void TextEditModel::moveEnd(bool extend) {
    std::size_t pos = text_.size();
    if (multiline_) {
        auto nl = text_.find('\n', caret_);
        if (nl != std::string::npos) pos = nl;
    }
    moveTo(pos, extend);
}

std::string TextEditModel::displayText(bool password, std::string_view mask) const {
    if (!password) return text_;
    std::string out;
    std::size_t n = utf8::codePointCount(text_);
    out.reserve(n * mask.size());
    for (std::size_t i = 0; i < n; ++i) out.append(mask);
    return out;
}

std::size_t TextEditModel::displayCaret(bool password, std::string_view mask) const {
    if (!password) return caret_;
    // Counts in bytes of the mask: two code points before the caret and a three-byte mask give 6.
    return utf8::codePointCount(std::string_view(text_).substr(0, caret_)) * mask.size();
}

}  // namespace engine
