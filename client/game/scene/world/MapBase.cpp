/*
 * Stacks one page per row in a tall container behind a fixed clip window and turns pages by moving
 * the container. A subclass has to set lineDatas and index_ before it calls show(), which fills
 * the pages and rests the container at -index_ * PITCH. Swipes and arrows both end in
 * changePage(), which slides or bounces while moving_ locks out further turns. A tapped stage lays
 * the panel over the map through openStage(), and closeStage() undoes that.
 */
#include "client/game/scene/world/MapBase.h"

#include <algorithm>

#include "client/com/mobileLib/Gesture.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/data/MainLineData.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/manager/ZRGlobalDef.h"
#include "engine/anim/Juggler.h"

namespace game::scene::world {

int MapBase::swipeDistance() {
    return com::mobileLib::Gesture::MAX_DRAG_DIST();
}

void MapBase::init() {
    setName(mapKind());
    _closeButton = btn_close;
    figthView->setVisible(false);
    maskMap->setTouchable(false);
    isCache = true;
    bg->setTouchable(true);
    clip_ = std::make_shared<engine::Sprite>();
    clip_->setName("mapClip");
    clip_->setPosition(44, 42);
    clip_->setClipRect(engine::Rectangle{0, 0, MapItemRender::PAGE_W, PITCH});
    container_ = std::make_shared<engine::Sprite>();
    container_->setName("pageContainer");
    clip_->addChild(container_);
    // Inserted at the mask's own index, so the mask draws over the pages; being untouchable, it
    // still lets taps through to them.
    addChildAt(clip_, getChildIndex(maskMap.get()));
    // The arrows' home position from the layout. placeArrows() moves them later and has to measure
    // from here each time, or the shifts would add up.
    arrowX_ = lastBtn->x();
}

void MapBase::addListenerHandler() {
    Dialog::addListenerHandler();
    addViewListener(std::static_pointer_cast<engine::EventDispatcher>(shared_from_this()),
                    engine::Event::TOUCH, delegate(&MapBase::onTouch));
    addViewListener(lastBtn, engine::Event::TRIGGERED, delegate(&MapBase::onArrow));
    addViewListener(nextBtn, engine::Event::TRIGGERED, delegate(&MapBase::onArrow));
    addViewListener(figthView->btn_close, engine::Event::TRIGGERED, delegate(&MapBase::onPanelClose));
    addContextListener("8_1", delegate(&MapBase::onStageTapped));
}

void MapBase::show() {
    // hide() leaves the panel as it is, so a stage still open from the last showing is closed
    // before the pages are refilled.
    closeStage();
    const int count = static_cast<int>(lineDatas.size());
    // The inner max keeps the upper bound at 0 for an empty list, as std::clamp needs ordered
    // bounds. With 5 rows, an index of 7 becomes 4.
    index_ = std::clamp(index_, 0, std::max(0, count - 1));
    for (int k = 0; k < count; ++k) {
        if (k >= static_cast<int>(pages_.size())) pages_.push_back(std::make_shared<MapItemRender>());
        auto page = pages_[static_cast<std::size_t>(k)];
        page->setData(lineDatas[static_cast<std::size_t>(k)]);
        page->index = k;
        page->setName("page_" + std::to_string(k));
        page->setY(static_cast<float>(k) * PITCH);
        container_->addChild(page);
    }
    container_->setY(-static_cast<float>(index_) * PITCH);
    // At rest only the current page is visible; changePage() shows the neighbour for the length of
    // a slide.
    for (const auto& p : pages_) p->setVisible(p->index == index_);
    repaintStrip();
    setToCenter();
}

void MapBase::repaintStrip() {
    mapItem->setMapIndex(index_, static_cast<int>(lineDatas.size()), lineDatas, mapKind());
    placeArrows();
}

void MapBase::placeArrows() {
    if (index_ < 0 || index_ >= static_cast<int>(pages_.size())) return;
    const auto& name = pages_[static_cast<std::size_t>(index_)]->pointname();
    // The title bar stands at most a few units left of and above its name field and is 247 x 61.
    constexpr float kGap = 6, kBarW = 247, kBarH = 61, kBarLeft = 3, kBarUp = 9;
    for (const auto& arrow : {lastBtn, nextBtn}) {
        float x = arrowX_;
        if (name) {
            // The box covers every place the bar may take: the left edge assumes the full shift of
            // 3 and the right edge none. With the clip at 44 and a name at x 59, it runs from 100
            // to 350.
            const float barX = clip_->x() + name->x() - kBarLeft, barY = clip_->y() + name->y() - kBarUp;
            const float barR = barX + kBarW + kBarLeft, barB = barY + kBarH + kBarUp;
            const bool across = x < barR + kGap && x + arrow->width() > barX - kGap && arrow->y() < barB &&
                                arrow->y() + arrow->height() > barY;
            if (across) {
                // The nearer side of the bar that leaves the arrow inside the map.
                const float minX = clip_->x(), maxX = clip_->x() + MapItemRender::PAGE_W - arrow->width();
                const float left = barX - kGap - arrow->width(), right = barR + kGap;
                const bool leftFits = left >= minX, rightFits = right <= maxX;
                // Continuing with a box from 100 to 350: an arrow 40 wide at home on 330 could go
                // to 54 or 356, and 356 is nearer, provided it fits. If neither side fits, the
                // arrow stays at home.
                if (leftFits && (!rightFits || arrowX_ - left <= right - arrowX_))
                    x = left;
                else if (rightFits)
                    x = right;
            }
        }
        arrow->setX(x);
    }
}

void MapBase::changePage(const std::string& type) {
    // A turn during a tween is dropped, so the container is at rest whenever a new target is
    // worked out from index_.
    if (moving_) return;
    const float rest = -static_cast<float>(index_) * PITCH;
    const int last = static_cast<int>(lineDatas.size()) - 1;
    if (type == "down") {
        if (index_ <= 0) {
            bounce(170);
        } else {
            --index_;
            pages_[static_cast<std::size_t>(index_)]->setVisible(true);
            // From page 2, resting at -1020, "down" slides to -510 and hides page 2 once it is out
            // of the window. Page 1 was made visible first, so it is seen moving in.
            slide(rest + PITCH, index_ + 1);
        }
    } else {
        // With no rows, last is -1, so this direction bounces as well and no page is touched.
        if (index_ >= last) {
            bounce(-170);
        } else {
            ++index_;
            pages_[static_cast<std::size_t>(index_)]->setVisible(true);
            slide(rest - PITCH, index_ - 1);
        }
    }
    repaintStrip();
}

void MapBase::slide(float to, int hideIndex) {
    moving_ = true;
    // The tween may finish after the map is gone. The weak pointer is tried first, and the members
    // are used only if the map still exists.
    std::weak_ptr<engine::DisplayObject> self = shared_from_this();
    engine::TweenOptions o;
    o.properties = {{"y", to}};
    o.onComplete = [self, this, hideIndex] {
        if (!self.lock()) return;
        moving_ = false;
        if (hideIndex >= 0 && hideIndex < static_cast<int>(pages_.size()))
            pages_[static_cast<std::size_t>(hideIndex)]->setVisible(false);
    };
    tween(container_, SLIDE, o);
}

void MapBase::bounce(float by) {
    moving_ = true;
    // The live position can serve as the resting place because changePage() lets no bounce start
    // during another movement. moving_ is released after the way back, not at the turning point.
    const float rest = container_->y();
    std::weak_ptr<engine::DisplayObject> self = shared_from_this();
    engine::TweenOptions out;
    out.properties = {{"y", rest + by}};
    out.onComplete = [self, this, rest] {
        if (!self.lock()) return;
        engine::TweenOptions back;
        back.properties = {{"y", rest}};
        std::weak_ptr<engine::DisplayObject> again = shared_from_this();
        back.onComplete = [again, this] {
            if (again.lock()) moving_ = false;
        };
        tween(container_, BOUNCE, back);
    };
    tween(container_, BOUNCE, out);
}

void MapBase::onTouch(engine::TouchEvent& event) {
    const engine::Touch* touch = event.getTouch(this);
    if (!touch) return;
    // Swiping may start only while it is allowed; a press ends whenever its touch ends (a tap on a point
    // opens the stage panel, which forbids swiping, before its touch ends).
    const bool allowed = bg->touchable();
    // Milliseconds, to match SWIPE_TIME. Without a juggler the time stays 0, so the distance alone
    // decides whether a press was a swipe.
    const double now =
        com::view::ViewRuntime::hasJuggler() ? com::view::ViewRuntime::juggler().elapsedTime() * 1000 : 0;
    if (touch->phase() == engine::TouchPhase::Began && allowed && !pressed_) {
        pressed_ = true;
        pressY_ = touch->globalY();
        pressTime_ = now;
    } else if (touch->phase() == engine::TouchPhase::Ended && pressed_) {
        pressed_ = false;
        const float dy = touch->globalY() - pressY_;
        // A swipe must be both long enough and shorter than a second. The page follows the finger:
        // a downward movement brings in the previous chapter from above.
        if (std::abs(dy) > static_cast<float>(swipeDistance()) && now - pressTime_ < SWIPE_TIME)
            changePage(dy > 0 ? "down" : "up");
    }
    if (allowed) event.stopPropagation();
}

void MapBase::onArrow(engine::Event& event) {
    changePage(event.currentTarget() == lastBtn.get() ? "down" : "up");
}

void MapBase::onStageTapped(engine::Event& event) {
    if (const auto* row = event.dataAs<std::shared_ptr<data::MainLineData>>()) openStage(*row);
}

void MapBase::openStage(std::shared_ptr<data::MainLineData> row) {
    figthView->setVisible(true);
    // This is also the flag onTouch() reads to decide whether a swipe may start, so closeStage()
    // has to set it back.
    bg->setTouchable(false);
    for (const auto& b : {lastBtn, nextBtn, btn_close}) b->setVisible(false);
    // Drawn as one cached picture of the shown page while the panel covers it.
    container_->setClipRect(
        engine::Rectangle{0, static_cast<float>(index_) * PITCH, MapItemRender::PAGE_W, PITCH});
    // The clip just set is in the container's own space: for page 2 it starts at y 1020, although
    // the container itself sits at -1020.
    container_->flatten();
    figthView->setData(std::move(row));
}

void MapBase::closeStage() {
    figthView->setVisible(false);
    bg->setTouchable(true);
    for (const auto& b : {lastBtn, nextBtn, btn_close}) b->setVisible(true);
    container_->unflatten();
    container_->setClipRect(std::nullopt);
}

void MapBase::onPanelClose(engine::Event&) {
    closeStage();
}

void MapBase::hide() {
    // After the opener's close function, if any: opened without one (the way back from a battle) the town
    // would stay paused.
    manager::ZRFunctionManager::executeFunction(manager::ZRGlobalDef::PLAY_CITY_ANIMATABLE);
}

void MapBase::dispose() {
    // Pages are kept through hide() and reused by the next show(); they are let go only here.
    for (auto& p : pages_) p->dispose();
    pages_.clear();
    MainMapDialogBase::dispose();
}

}  // namespace game::scene::world
