/*
 * Shows one dialogue line at a time with a portrait, typing the text out by a repeating timer.
 * setData() stops any earlier typing, shows the first character and starts the timer; typeTick()
 * stops it once the text is complete. A tap during typing completes the line, and a tap after that
 * calls onNext.
 */
#include "client/game/view/new2Guide/NewGuideStory.h"

#include <algorithm>

#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Constants.h"

namespace game::view::new2Guide {

namespace {
// Length in bytes of the UTF-8 character that starts at text[i].
std::size_t charLength(const std::string& text, std::size_t i) {
    // A lead byte of 0xE5 gives 3. The min() keeps a cut-off last character inside the text.
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return std::min(n, text.size() - i);
}
}  // namespace

NewGuideStory::NewGuideStory() {
    using game::common::Constants;
    setName("NewGuideStory");
    addClickDuz([this](com::view::Clickable&) { onTap(); });
    content_ = std::make_shared<engine::Sprite>();
    content_->setTouchable(false);
    for (const auto& part :
         {engine::Ptr<engine::DisplayObject>(bgButton), engine::Ptr<engine::DisplayObject>(nameTxt),
          engine::Ptr<engine::DisplayObject>(captionTxt)})
        content_->addChild(part);
    addChild(content_);
    bgButton->setPivotX(bgButton->width() / 2);
    bgButton->setPivotY(bgButton->height() / 2);
    // The pivot moved to the centre, so y gains half the height to keep the button in place.
    bgButton->setY(bgButton->y() + bgButton->height() / 2);
    if (Constants::scale < 1) {
        width_ = static_cast<float>(Constants::virtualWidth);
    } else {
        const auto s = static_cast<float>(Constants::scale);
        content_->setScale(1 / s);
        content_->setY((Constants::FullScreenHeight - Constants::virtualHeight) / s);
        width_ = static_cast<float>(Constants::FullScreenWidth);
    }
    // Resting position that keepClearOf() returns to.
    bottomY_ = content_->y();
}

void NewGuideStory::keepClearOf(const engine::Rectangle& hole) {
    constexpr float gap = 8;
    // Back to rest first, so lifts do not add up and the box is measured unlifted. A box from 400
    // to 600 and a hole starting at 500 give min(108, 400), a lift of 108.
    content_->setY(bottomY_);
    const auto box = bgButton->getBounds(this);
    if (hole.isEmpty() || box.intersection(hole).isEmpty()) return;
    // As high as needed to clear the hole, but never above the top of the screen.
    const float lift = std::min(box.bottom() - hole.top() + gap, box.top());
    if (lift > 0) content_->setY(bottomY_ - lift);
}

void NewGuideStory::setData(const std::shared_ptr<game::data::NewDialogData>& line) {
    if (!line) return;
    right_ = line->align == 1;
    placeSide(right_, width_);
    stopTyping();
    if (!line->photo.empty()) {
        if (auto texture = getTexture(line->photo)) {
            if (!portrait_) portrait_ = std::make_shared<engine::Image>(texture);
            portrait_->setTexture(texture);
            portrait_->readjustSize();
            content_->addChildAt(portrait_, 0);
            const float w = portrait_->width(), h = portrait_->height();
            // Left portraits are mirrored and then extend leftwards from x, so x = w makes them
            // cover 0 to w.
            portrait_->setScaleX(right_ ? 1.f : -1.f);
            portrait_->setX(right_ ? width_ - w : w);
            portrait_->setY(515 - h);
        }
    }
    text_ = line->text;
    shown_ = 0;
    complete_ = text_.empty();
    captionTxt->setText("");
    nameTxt->setText(line->name);
    if (complete_) return;
    typeTick();
    if (!complete_) {
        typing_ = delayCall([this] { typeTick(); }, TYPE_INTERVAL);
        // The timer repeats until stopTyping() cancels it.
        typing_->setRepeatCount(0);
    }
}

void NewGuideStory::typeTick() {
    if (complete_) {
        shown_ = text_.size();
    } else {
        shown_ += charLength(text_, shown_);
        if (shown_ >= text_.size()) complete_ = true;
    }
    captionTxt->setText(text_.substr(0, shown_));
    if (shown_ >= text_.size()) stopTyping();
}

void NewGuideStory::stopTyping() {
    if (typing_) typing_->cancel();
    typing_.reset();
}

void NewGuideStory::onTap() {
    // typing_ is tested as well: after a first tap complete_ is already true while the text still
    // waits for the next tick.
    if (!complete_ || typing_) {
        complete_ = true;  // the next tick shows the whole line
        return;
    }
    if (onNext) onNext();
}

void NewGuideStory::dispose() {
    stopTyping();
    onNext = {};
    if (portrait_) portrait_->dispose();
    NewGuideStoryBase::dispose();
}

}  // namespace game::view::new2Guide
