/*
 * Shows one text field inside a scroller and sizes it to its wrapped text. Setters only mark the
 * layout dirty and invalidate; relayout() does the work when the scroller measures its content.
 * Before each frame, auto-scroll moves the vertical position through the scroller's ordinary
 * setter.
 */
#include "engine/ui/ScrollText.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The text is laid out in a box this tall, then the box is cut to the text.
constexpr float kTallBox = 1 << 20;
}  // namespace

ScrollText::ScrollText(Ptr<FontRegistry> fonts, float width, float height, TextFormat format) {
    format.multiline = true;
    // Top alignment is forced because relayout() takes the bottom of the text bounds as the text's
    // height, which in a tall box holds only for text that starts at the top.
    format.vAlign = VAlign::Top;
    field_ = TextField::create(std::move(fonts), width, height, "", format);
    field_->setTouchable(false);
    viewPort()->addChild(field_);
    setHorizontalScrollPolicy(ScrollPolicy::Off);
    setSize(width, height);
}

Ptr<ScrollText> ScrollText::create(Ptr<FontRegistry> fonts, float width, float height, TextFormat format) {
    return std::make_shared<ScrollText>(std::move(fonts), width, height, std::move(format));
}

void ScrollText::setText(std::string text) {
    field_->setText(std::move(text));
    layoutDirty_ = true;
    invalidate();
}

void ScrollText::setFormat(TextFormat format) {
    format.multiline = true;
    format.vAlign = VAlign::Top;
    field_->setFormat(std::move(format));
    layoutDirty_ = true;
    invalidate();
}

void ScrollText::setMarkupEnabled(bool on) {
    field_->setMarkupEnabled(on);
    layoutDirty_ = true;
    invalidate();
}

void ScrollText::setPadding(float padding) {
    padding_ = std::max(0.f, padding);
    layoutDirty_ = true;
    invalidate();
}

void ScrollText::relayout() {
    float w = std::max(1.f, viewWidth() - 2 * padding_);
    // The text is measured again only for a new width or a marked change; a view that changed in
    // height alone keeps the measured height.
    if (field_->boxWidth() != w || layoutDirty_) {
        field_->setBoxSize(w, kTallBox);
        textHeight_ = field_->text().empty() ? 0 : std::ceil(field_->textBounds().bottom());
        field_->setBoxSize(w, std::max(textHeight_, 1.f));
    }
    field_->setPosition(padding_, padding_);
    layoutDirty_ = false;
}

void ScrollText::measureContent(float& width, float& height) {
    relayout();
    width = viewWidth();
    // A text 300 high with padding 10 makes 320, so a view 200 high can scroll by 120.
    height = textHeight_ + 2 * padding_;
}

void ScrollText::beforeFrame(double seconds) {
    // Setting the position would end a running throw or bounce, so auto-scroll waits until the
    // finger is gone and the motion is over.
    if (autoScroll_ <= 0 || isPressing() || isScrolling()) return;
    float max = maxVerticalScrollPosition();
    if (max <= 0) return;
    float pos = verticalScrollPosition();
    if (pos >= max) {
        // The wait adds up frame by frame at the end of the text and is reset just before the jump
        // to the top.
        pause_ += seconds;
        if (pause_ >= autoScrollPause) {
            pause_ = 0;
            setVerticalScrollPosition(0);
        }
        return;
    }
    setVerticalScrollPosition(std::min(max, pos + autoScroll_ * static_cast<float>(seconds)));
}

}  // namespace engine
