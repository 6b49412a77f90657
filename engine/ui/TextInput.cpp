/*
 * Turns keys, typed text and touches into edits of the text model and shows the result through
 * text fields, a caret and a selection quad. Handlers change the model first, then refresh()
 * rebuilds the shown text, scroll offset, clip, caret and highlight from it, and edited() adds the
 * change event. The model counts in bytes while glyphs and the public selection calls count in
 * code points, so offsets are converted between the two. The focus gates keyboard input, and
 * scrollX_ links the field's position with caret placement and touch lookup.
 */
#include "engine/ui/TextInput.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/Utf8.h"

namespace engine {

namespace {
// A single line is laid out in a wide box and scrolled under the clip.
constexpr float kSingleLineBox = 8192;
constexpr float kCaretWidth = 2;

// Walks code point by code point; an index past the end gives the size of the string. In "aéb",
// index 2 is byte offset 3.
std::size_t byteOffsetOfIndex(std::string_view s, std::size_t index) {
    std::size_t pos = 0;
    while (index > 0 && pos < s.size()) {
        pos = utf8::nextBoundary(s, pos);
        --index;
    }
    return pos;
}

// SDL's clipboard calls need the video subsystem. Without it, copy and paste do nothing, though
// the keys still count as used.
bool clipboardAvailable() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}
}  // namespace

TextInput::TextInput(Ptr<FontRegistry> fonts, float width, float height, TextFormat format)
    : fonts_(std::move(fonts)) {
    clip_ = std::make_shared<Sprite>();
    addChild(clip_);
    selection_ = std::make_shared<Quad>(1, 1, Color{80, 130, 220, 140});
    selection_->setVisible(false);
    clip_->addChild(selection_);
    // The caller's alignment is replaced. A centred single line would land in the middle of its
    // 8192-wide box, far outside the view.
    format.hAlign = HAlign::Left;
    format.vAlign = format.multiline ? VAlign::Top : VAlign::Center;
    model_.setMultiline(format.multiline);
    field_ = TextField::create(fonts_, width, height, "", format);
    // Glyph indices are compared with code point counts of the plain text, so the field must not
    // interpret any of it as markup.
    field_->setMarkupEnabled(false);
    field_->setTouchable(false);
    clip_->addChild(field_);
    TextFormat promptFormat = format;
    promptFormat.color = 0x999999;
    promptField_ = TextField::create(fonts_, width, height, "", promptFormat);
    promptField_->setMarkupEnabled(false);
    promptField_->setTouchable(false);
    clip_->addChild(promptField_);
    caret_ = std::make_shared<Quad>(kCaretWidth, 1, Color::fromRGB(format.color));
    caret_->setVisible(false);
    caret_->setTouchable(false);
    // Outside the clip, which may stop short of the box edge.
    addChild(caret_);
    // Runs refresh(), which uses the fields and both quads, so they must all exist by now.
    setSize(width, height);
    addEventListener(Event::TOUCH, this, &TextInput::onTouch);
    // Goes straight to applyFocus(), which also ends the frame listener through refresh().
    addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { applyFocus(false); });
}

Ptr<TextInput> TextInput::create(Ptr<FontRegistry> fonts, float width, float height, TextFormat format) {
    return std::make_shared<TextInput>(std::move(fonts), width, height, std::move(format));
}

void TextInput::setSize(float width, float height) {
    boxW_ = std::max(0.f, width);
    boxH_ = std::max(0.f, height);
    // The single-line field keeps its wide box whatever the input's width; only the clip and the
    // scrolling follow the new size.
    field_->setBoxSize(model_.multiline() ? boxW_ : kSingleLineBox, boxH_);
    promptField_->setBoxSize(boxW_, boxH_);
    refresh();
}

Rectangle TextInput::getBounds(const DisplayObject* targetSpace) const {
    // Reports the box rather than the children, whose single-line field is far wider than what is
    // visible.
    return boundsOfRect({0, 0, boxW_, boxH_}, targetSpace);
}

// Answers with the input itself, never a child, so a touch on empty space also reaches onTouch().
// The right and bottom edges lie outside.
DisplayObject* TextInput::hitTest(Point local, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    return local.x >= 0 && local.y >= 0 && local.x < boxW_ && local.y < boxH_ ? this : nullptr;
}

void TextInput::setText(std::string_view text) {
    std::string before = model_.text();
    model_.setText(text);
    // Compared after the model has cleaned the text, so a string that differs only in dropped
    // bytes sends no event.
    edited(before != model_.text());
}

void TextInput::setPrompt(std::string prompt) {
    prompt_ = std::move(prompt);
    refresh();
}

void TextInput::setPromptColor(std::uint32_t rgb) {
    promptField_->setColor(rgb);
}

void TextInput::setDisplayAsPassword(bool on) {
    password_ = on;
    refresh();
}

void TextInput::setMaskChar(std::string mask) {
    mask_ = mask.empty() ? "*" : utf8::sanitize(mask);
    refresh();
}

void TextInput::setMultiline(bool on) {
    model_.setMultiline(on);
    auto f = field_->format();
    f.multiline = on;
    f.vAlign = on ? VAlign::Top : VAlign::Center;
    field_->setFormat(f);
    auto p = promptField_->format();
    p.multiline = on;
    p.vAlign = f.vAlign;
    promptField_->setFormat(p);
    // The field's box width depends on the mode, so the size is applied again; this also
    // refreshes.
    setSize(boxW_, boxH_);
}

void TextInput::setFormat(TextFormat format) {
    format.hAlign = HAlign::Left;
    format.multiline = model_.multiline();
    format.vAlign = format.multiline ? VAlign::Top : VAlign::Center;
    // The prompt takes over the new font settings but keeps its own colour, so that is saved
    // before its format is overwritten.
    std::uint32_t promptColor = promptField_->format().color;
    field_->setFormat(format);
    format.color = promptColor;
    promptField_->setFormat(format);
    caret_->setColor(Color::fromRGB(field_->format().color));
    refresh();
}

void TextInput::setFontSize(float size) {
    auto f = field_->format();
    f.size = size;
    setFormat(f);
}

void TextInput::setColor(std::uint32_t rgb) {
    auto f = field_->format();
    f.color = rgb;
    setFormat(f);
}

std::size_t TextInput::selectionBeginIndex() const {
    return utf8::codePointCount(std::string_view(model_.text()).substr(0, model_.selectionBegin()));
}

std::size_t TextInput::selectionEndIndex() const {
    return utf8::codePointCount(std::string_view(model_.text()).substr(0, model_.selectionEnd()));
}

void TextInput::selectRange(std::size_t beginIndex, std::size_t endIndex) {
    // The first index becomes the anchor and the second the caret, so a begin greater than the end
    // gives a selection with the caret on its left.
    model_.setSelection(byteOffsetOfIndex(model_.text(), beginIndex),
                        byteOffsetOfIndex(model_.text(), endIndex));
    blink_ = 0;
    refresh();
}

void TextInput::selectAll() {
    model_.selectAll();
    refresh();
}

// The input may still be without focus on return, when a handler stopped the request and did not
// grant it; onTouch() checks for that.
void TextInput::setFocus() {
    if (focused_) return;
    Event request(REQUEST_FOCUS, true);
    dispatchEvent(request);
    // A focus manager answers by stopping the request; without one the input focuses itself.
    if (!request.isPropagationStopped()) applyFocus(true);
}

void TextInput::clearFocus() {
    applyFocus(false);
}

void TextInput::applyFocus(bool on) {
    if (focused_ == on) return;
    focused_ = on;
    blink_ = 0;
    // Losing the focus drops the selection but keeps the caret's place.
    if (!on) model_.setSelection(model_.caret(), model_.caret());
    refresh();
    // Sent last, so handlers see the new state and may change the selection themselves. The early
    // return above keeps it to one event per real change.
    dispatchEventWith(on ? FOCUS_IN : FOCUS_OUT);
}

void TextInput::edited(bool changed) {
    // Restarting the blink shows the caret right after each key, even one that changed nothing.
    blink_ = 0;
    refresh();
    if (changed) dispatchEventWith(Event::CHANGE);
}

bool TextInput::onTextInput(std::string_view utf8) {
    if (!focused_ || !editable_) return false;
    // Text that the filter or limit rejects entirely still counts as used.
    edited(model_.insert(utf8));
    return true;
}

bool TextInput::onKeyDown(SDL_Keycode key, std::uint16_t mods) {
    if (!focused_) return false;
    const bool shift = (mods & KMOD_SHIFT) != 0;
    // Ctrl and the GUI key are treated alike, so the shortcuts work with either.
    const bool command = (mods & (KMOD_CTRL | KMOD_GUI)) != 0;
    switch (key) {
        case SDLK_BACKSPACE:
            // A read-only input still consumes the key, without editing.
            if (editable_) edited(model_.backspace());
            return true;
        case SDLK_DELETE:
            if (editable_) edited(model_.deleteForward());
            return true;
        case SDLK_LEFT:
            model_.moveLeft(shift);
            edited(false);
            return true;
        case SDLK_RIGHT:
            model_.moveRight(shift);
            edited(false);
            return true;
        case SDLK_HOME:
            model_.moveHome(shift);
            edited(false);
            return true;
        case SDLK_END:
            model_.moveEnd(shift);
            edited(false);
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (model_.multiline()) {
                if (editable_) edited(model_.insert("\n"));
            } else {
                dispatchEventWith(ENTER);
            }
            return true;
        default:
            break;
    }
    // Plain letters are not used here; they arrive as text through onTextInput().
    if (!command) return false;
    switch (key) {
        case SDLK_a:
            selectAll();
            return true;
        case SDLK_c:
        case SDLK_x:
            // A password never leaves the field.
            if (password_ || !model_.hasSelection()) return true;
            if (clipboardAvailable()) SDL_SetClipboardText(model_.selectedText().c_str());
            // With a selection present, backspace removes exactly that selection.
            if (key == SDLK_x && editable_) edited(model_.backspace());
            return true;
        case SDLK_v:
            if (editable_ && clipboardAvailable() && SDL_HasClipboardText()) {
                // SDL hands over an allocated string that must be released with SDL_free. Pasted
                // text goes through insert(), so the restrict pattern and the limit apply to it.
                char* pasted = SDL_GetClipboardText();
                if (pasted) {
                    edited(model_.insert(pasted));
                    SDL_free(pasted);
                }
            }
            return true;
        default:
            return false;
    }
}

void TextInput::onTouch(TouchEvent& e) {
    const Touch* t = e.getTouch(this, TouchPhase::Began);
    if (!t) return;
    // Measured where the text was shown when touched: taking the focus may scroll it.
    const std::size_t index = indexAt(t->getLocation(this));
    const bool wasFocused = focused_;
    setFocus();
    if (!focused_) return;
    // The tap that gives the focus keeps a selection its focus handlers made (a field that selects its
    // whole text on entry), so typing replaces it; later taps place the caret.
    if (!wasFocused && model_.hasSelection()) {
        blink_ = 0;
        refresh();
        return;
    }
    // Converted only now, because focus handlers may have changed the text; an index beyond it
    // ends up at its end.
    std::size_t offset = byteOffsetOfIndex(model_.text(), index);
    model_.setSelection(offset, offset);
    blink_ = 0;
    refresh();
}

void TextInput::onEnterFrame(EnterFrameEvent& e) {
    if (!focused_) return;
    blink_ += e.passedTime();
    // With a CARET_BLINK of 0.5 the caret shows for the first half of each second: on at 0.2, off
    // at 0.7, on again at 1.1.
    bool on = std::fmod(blink_, 2.0 * CARET_BLINK) < CARET_BLINK;
    caret_->setVisible(on && !model_.hasSelection());
}

std::size_t TextInput::indexAt(Point local) {
    const TextLayoutResult& lay = field_->layout();
    std::size_t count = utf8::codePointCount(model_.text());
    if (lay.lines.empty()) return count;
    // The line under the point (the nearest one above or below the text).
    const TextLine* line = &lay.lines.front();
    for (const TextLine& l : lay.lines)
        if (local.y >= l.y) line = &l;
    // Glyph positions are in the unscrolled field, so the scroll offset is added back.
    float x = local.x + scrollX_;
    std::size_t shown = count;
    bool found = false;
    for (const PlacedGlyph& g : line->glyphs) {
        // The middle of a glyph decides the side: for a glyph at 10 with advance 8, x = 13 goes
        // before it and x = 14 after it.
        if (g.x + g.advance / 2 > x) {
            shown = g.index;
            found = true;
            break;
        }
    }
    if (!found && !line->glyphs.empty()) {
        shown = line->glyphs.back().index + 1;
        // On a line that goes on below, the caret stays before the break.
        if (line != &lay.lines.back() && line->glyphs.back().codepoint == U' ')
            shown = line->glyphs.back().index;
    }
    // Back from mask glyphs to text: with a two-code-point mask, shown index 5 is code point 2.
    // The max avoids dividing by zero when the mask has become empty.
    if (password_) shown /= std::max<std::size_t>(1, utf8::codePointCount(mask_));
    return std::min(count, shown);
}

Rectangle TextInput::wholeGlyphClip() {
    Rectangle clip{0, 0, boxW_, boxH_};
    if (model_.multiline()) return clip;
    const TextLayoutResult& lay = field_->layout();
    if (lay.lines.empty()) return clip;
    const Font& font = *field_->font();
    // A glyph across the left or right edge is hidden whole.
    float left = 0, right = boxW_;
    for (const PlacedGlyph& g : lay.lines.front().glyphs) {
        // Ink can reach beyond the advance on either side, so the wider extent of the two is
        // tested.
        const auto ink = font.ink(g.codepoint, lay.size);
        const float l = g.x + std::min(0.f, ink.left) - scrollX_;
        const float r = g.x + std::max(g.advance, ink.right) - scrollX_;
        // With a box of 100, a glyph spanning -5 to 5 moves the left edge to 5, and one spanning
        // 96 to 104 moves the right edge to 96.
        if (l < 0 && r > 0) left = std::max(left, r);
        if (l < boxW_ && r > boxW_) right = std::min(right, l);
    }
    clip.x = left;
    // A glyph wider than the box crosses both edges and would make this negative.
    clip.width = std::max(0.f, right - left);
    return clip;
}

Rectangle TextInput::caretRect() {
    const TextLayoutResult& lay = field_->layout();
    const TextFormat& f = field_->format();
    float lineH = lay.lineHeight > 0 ? lay.lineHeight : field_->font()->lineHeight(f.size);
    std::string_view text = model_.text();
    std::size_t k = utf8::codePointCount(text.substr(0, model_.caret()));
    // From here on k counts code points of the shown text, as the glyph indices do.
    if (password_) k *= utf8::codePointCount(mask_);
    // Starting values for a layout without lines: a 20-high caret in a 40-high centred box sits at
    // y = 10.
    float x = 0, y = f.vAlign == VAlign::Center ? (boxH_ - lineH) / 2 : 0;
    // At the glyph of the caret's code point; when that one is not drawn (a line break, a space dropped
    // at a wrap), after the glyph before it.
    const PlacedGlyph* before = nullptr;
    const TextLine* beforeLine = nullptr;
    bool placed = false;
    for (const TextLine& line : lay.lines) {
        for (const PlacedGlyph& g : line.glyphs) {
            // Finds the first glyph at or after the caret. In "ab\ncd" the break has no glyph, so
            // caret 2 meets index 3 and is placed after the "b", at the end of the first line.
            if (g.index >= k) {
                if (g.index == k || !before) {
                    x = g.x;
                    y = line.y;
                } else {
                    x = before->x + before->advance;
                    y = beforeLine->y;
                }
                placed = true;
                break;
            }
            before = &g;
            beforeLine = &line;
        }
        if (placed) break;
    }
    // The caret lies behind the last drawn glyph.
    if (!placed && before) {
        x = before->x + before->advance;
        y = beforeLine->y;
        // A line break at the very end puts the caret on the next line.
        if (!text.empty() && model_.caret() == text.size() && text.back() == '\n') {
            x = 0;
            y += lineH;
        }
    } else if (!placed && !lay.lines.empty()) {
        x = lay.lines.front().x;
        y = lay.lines.front().y;
    }
    return {x - scrollX_, y, kCaretWidth, lineH};
}

void TextInput::refresh() {
    // The text comes first, because caretRect() measures the layout it produces.
    field_->setText(model_.displayText(password_, mask_));
    promptField_->setText(prompt_);
    promptField_->setVisible(model_.text().empty() && !prompt_.empty());
    // Keep the caret inside the box on a single line.
    Rectangle c = caretRect();
    // caretRect() has subtracted the scroll offset; adding it back gives the place in the
    // unscrolled line.
    float caretX = c.x + scrollX_;
    if (!model_.multiline() && focused_) {
        // Scrolls just far enough: with a box of 100 and the caret at 150 the offset becomes 52,
        // and the caret shows at 98 with its width of 2 inside.
        if (caretX - scrollX_ > boxW_ - kCaretWidth) scrollX_ = caretX - boxW_ + kCaretWidth;
        if (caretX - scrollX_ < 0) scrollX_ = caretX;
        float textRight = field_->layout().lines.empty() ? 0 : field_->textBounds().right();
        // After a deletion this pulls the line back so that no needless gap stays at the right:
        // text ending at 120 in a box of 100 allows an offset of at most 22.
        scrollX_ = std::clamp(scrollX_, 0.f, std::max(0.f, textRight + kCaretWidth - boxW_));
    } else {
        // Without the focus a line shows from its start.
        scrollX_ = 0;
    }
    field_->setX(-scrollX_);
    clip_->setClipRect(wholeGlyphClip());
    // Measured again, since the scroll offset may have changed above.
    c = caretRect();
    caret_->setNaturalSize(kCaretWidth, c.height);
    caret_->setPosition(c.x, c.y);
    bool blinkOn = std::fmod(blink_, 2.0 * CARET_BLINK) < CARET_BLINK;
    caret_->setVisible(focused_ && !model_.hasSelection() && blinkOn);
    if (focused_ && model_.hasSelection()) {
        // The model exposes no anchor, so it is taken as whichever selection end is not the caret.
        std::size_t caret = model_.caret(), anchor = model_.selectionBegin() == caret
                                                         ? model_.selectionEnd()
                                                         : model_.selectionBegin();
        TextEditModel& m = model_;
        // caretRect() measures only at the model's caret, so the caret is moved to the anchor for
        // a moment and then put back. The order of the arguments in the second call keeps the
        // selection's direction.
        m.setSelection(anchor, anchor);
        Rectangle a = caretRect();
        m.setSelection(anchor, caret);
        float left = std::min(a.x, c.x), right = std::max(a.x, c.x);
        selection_->setNaturalSize(std::max(1.f, right - left), c.height);
        selection_->setPosition(left, std::min(a.y, c.y));
        selection_->setVisible(right > left);
    } else {
        selection_->setVisible(false);
    }
    // Frame events are needed only for blinking, so the listener exists only with the focus; the
    // checks keep repeated refreshes from adding it twice.
    if (focused_ && !hasEventListener(Event::ENTER_FRAME))
        addEventListener(Event::ENTER_FRAME, this, &TextInput::onEnterFrame);
    if (!focused_ && hasEventListener(Event::ENTER_FRAME))
        removeEventListener(Event::ENTER_FRAME, this, &TextInput::onEnterFrame);
}

}  // namespace engine
