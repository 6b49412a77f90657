/*
 * Runs a one-line notice through a clipped bar. A subclass hands the moving object to setMover(),
 * then scroll() sets the text, shows the bar and tweens the mover to the left. onReset() returns
 * everything to the idle state, and serves both before a new run and at the end of one.
 */
#include "client/game/view/viewBase/ZRUIMessageNoticeBase.h"

#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Constants.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "engine/anim/Juggler.h"

namespace game::view::viewBase {

ZRUIMessageNoticeBase::ZRUIMessageNoticeBase() {
    const auto width =
        static_cast<float>(common::Constants::virtualWidth > 0 ? common::Constants::virtualWidth : 960);
    bgImage = WidgetLayout::scale9("ui_dicengying02_jiemian", 0, 0, width, BAR_HEIGHT);
    bgImage->setAlpha(0.5f);
    bgImage->setTouchable(false);
    addChild(bgImage);
    txt_noticeTxt = WidgetLayout::text(0, 0, width, BAR_HEIGHT, 32, 0xFFCC00, engine::HAlign::Left);
    txt_noticeTxt->setName("txt_noticeTxt");
    // This is a copy, so the changes count only once setFormat() hands it back.
    auto format = txt_noticeTxt->format();
    format.bold = true;
    format.multiline = false;
    txt_noticeTxt->setFormat(format);
    setClipRect(engine::Rectangle{0, 0, width, BAR_HEIGHT});
    setTouchable(false);
    setAlpha(0);
    // Centres the bar by its scaled width: with a width of 960 and a scale of 0.5, x is (960 -
    // 480) / 2 = 240.
    setPosition((width - bgImage->width() * static_cast<float>(common::Constants::scale)) / 2, 90);
}

// The constructor does not add the text to the strip, so it gets there only through the mover. The
// pointer must not be null.
void ZRUIMessageNoticeBase::setMover(engine::Ptr<engine::DisplayObject> m, float x) {
    mover = std::move(m);
    startX_ = x;
    mover->setX(x);
    addChild(mover);
}

// Needs a mover once a juggler exists. Without a juggler the text just stands at its start
// position and `done` is not called.
void ZRUIMessageNoticeBase::scroll(const std::string& html, std::function<void()> done) {
    onReset();
    txt_noticeTxt->setText(html);
    // The field grows to its text, so the whole line goes by.
    txt_noticeTxt->setBoxSize(std::max(txt_noticeTxt->textBounds().width + 8, 1.0f), BAR_HEIGHT);
    setAlpha(1);
    isTween = true;
    if (!com::view::ViewRuntime::hasJuggler()) return;
    // Measured after the text and box are set, because the mover holds the field. A mover 640 wide
    // ends at x = -640, just past the left edge; the duration is fixed, so longer texts move
    // faster.
    const float width = mover->getBounds(mover.get()).width;
    engine::TweenOptions o;
    o.properties = {{"x", -width}};
    // A weak pointer keeps the tween from holding the strip alive; if the strip is gone, `done` is
    // skipped too.
    std::weak_ptr<engine::DisplayObject> self = weak_from_this();
    o.onComplete = [self, done = std::move(done)] {
        auto s = std::static_pointer_cast<ZRUIMessageNoticeBase>(self.lock());
        if (!s) return;
        // Resets before calling `done`, so that `done` may start the next scroll without having it
        // cancelled here.
        s->onReset();
        if (done) done();
    };
    com::view::ViewRuntime::juggler().tween(mover, SCROLL_SECONDS, o);
}

void ZRUIMessageNoticeBase::onReset() {
    setAlpha(0);
    isTween = false;
    if (!mover) return;
    // The tween has to go first, or it would move the mover away from its start again.
    if (com::view::ViewRuntime::hasJuggler()) com::view::ViewRuntime::juggler().removeTweens(mover.get());
    mover->setX(startX_);
}

}  // namespace game::view::viewBase
