/*
 * Runs one drag at a time, driven by the stage's touch, frame and key events. startDrag sets up
 * the state and makes the first moveTo, later touches repeat moveTo as the finger travels, and
 * finish ends the drag with or without a drop. Handlers run inside send and may cancel the drag,
 * so the state is changed before an event goes out and dragging_ is checked again after it.
 */
#include "engine/ui/DragDropManager.h"

#include "engine/core/Error.h"
#include "engine/display/KeyboardEvent.h"

namespace engine {

namespace {
constexpr std::uint32_t kEscape = 27;  // runtime key code
}

DragDropManager::DragDropManager(Stage& stage) : stage_(&stage) {
    touch_ = stage.addEventListener(Event::TOUCH, [this](Event& e) { onTouch(e); });
    frame_ = stage.addEventListener(Event::ENTER_FRAME, [this](Event& e) { onFrame(e); });
    key_ = stage.addEventListener(Event::KEY_DOWN, [this](Event& e) { onKey(e); });
}

DragDropManager::~DragDropManager() {
    if (avatar_) avatar_->removeFromParent();
}

void DragDropManager::startDrag(const Ptr<DisplayObject>& source, Point pointer, Ptr<DragData> data,
                                Ptr<DisplayObject> avatar, float offsetX, float offsetY) {
    if (!source) throw Error("DragDropManager::startDrag: null source");
    // Comes before the fields are overwritten, so the old source and target hear the end of their
    // drag with their own data.
    if (dragging_) cancelDrag();
    dragging_ = true;
    source_ = source;
    target_.reset();
    accepted_ = false;
    // Handlers get a DragData even when the caller passed none, so a target has somewhere to write
    // its answer.
    data_ = data ? std::move(data) : std::make_shared<DragData>();
    avatar_ = std::move(avatar);
    offset_ = {offsetX, offsetY};
    if (avatar_) {
        // Otherwise the hit test in targetAt could find the avatar under the finger instead of the
        // target below it.
        avatar_->setTouchable(false);
        stage_->addChild(avatar_);
        // Above a pop-up layer that moved itself over the avatar when it arrived.
        stage_->setChildIndex(avatar_.get(), stage_->numChildren() - 1);
    }
    send(*source, DragDropEvent::DRAG_START, false);
    // A dragStart handler may have cancelled the drag already.
    if (dragging_) moveTo(pointer);
}

void DragDropManager::acceptDrag(const DisplayObject* target) {
    if (dragging_ && target && target_.lock().get() == target) accepted_ = true;
}

void DragDropManager::cancelDrag() {
    if (dragging_) finish(false);
}

void DragDropManager::send(DisplayObject& to, const char* type, bool dropped) {
    // Keeps the source alive while the event, which holds a bare pointer to it, is dispatched.
    Ptr<DisplayObject> source = source_.lock();
    Point local = to.globalToLocal(pointer_);
    DragDropEvent e(type, data_, dropped, local, source.get());
    to.dispatchEvent(e);
}

DisplayObject* DragDropManager::targetAt(Point pointer) const {
    // The walk stops below the stage, so the stage itself is never a target. Objects that listen
    // for other drag types but not dragEnter are passed over.
    for (DisplayObject* n = stage_->hitTest(pointer); n && n != stage_; n = n->parent())
        if (!n->isDisposed() && n->hasEventListener(DragDropEvent::DRAG_ENTER)) return n;
    return nullptr;
}

void DragDropManager::moveTo(Point pointer) {
    pointer_ = pointer;
    if (avatar_) avatar_->setPosition(pointer.x + offset_.x, pointer.y + offset_.y);
    DisplayObject* hit = targetAt(pointer);
    // Strong pointers keep both objects alive while their handlers run, even if one takes them off
    // the stage.
    Ptr<DisplayObject> now = hit ? hit->shared_from_this() : nullptr;
    Ptr<DisplayObject> old = target_.lock();
    if (old != now) {
        target_.reset();
        // Acceptance belongs to one visit: a target that is left and entered again must accept
        // again.
        accepted_ = false;
        if (old && !old->isDisposed()) send(*old, DragDropEvent::DRAG_EXIT, false);
        if (!dragging_) return;
        if (now) {
            target_ = now;
            send(*now, DragDropEvent::DRAG_ENTER, false);
        }
    }
    // Follows dragEnter at once, so a new target hears both at the same position. Nothing is sent
    // if a handler ended the drag or changed the target.
    if (dragging_ && now && target_.lock() == now) send(*now, DragDropEvent::DRAG_MOVE, false);
}

void DragDropManager::finish(bool drop) {
    Ptr<DisplayObject> target = target_.lock();
    Ptr<DisplayObject> source = source_.lock();
    // Worked out before the fields are cleared. A target that accepted still hears dragExit when
    // the drag is cancelled, because drop is false then.
    bool dropped = drop && target && accepted_ && !target->isDisposed();
    // Cleared before the events, so that a handler calling cancelDrag does not end the same drag
    // twice.
    dragging_ = false;
    target_.reset();
    accepted_ = false;
    if (avatar_) avatar_->removeFromParent();
    avatar_ = nullptr;
    if (target && !target->isDisposed())
        send(*target, dropped ? DragDropEvent::DRAG_DROP : DragDropEvent::DRAG_EXIT, dropped);
    if (source && !source->isDisposed()) send(*source, DragDropEvent::DRAG_COMPLETE, dropped);
    source_.reset();
    // A new drag may have started from a handler.
    if (!dragging_) data_ = nullptr;
}

void DragDropManager::onTouch(Event& e) {
    if (!dragging_) return;
    auto& te = e.as<TouchEvent>();
    if (te.touches().empty()) return;
    const Touch& t = te.touches().front();
    Point p{t.globalX(), t.globalY()};
    switch (t.phase()) {
        case TouchPhase::Moved:
            // The event that started the drag reaches the stage after the source: seen already.
            if (!(p == pointer_)) moveTo(p);
            break;
        case TouchPhase::Ended:
            // The finger may lift away from its last reported position; the target there must be
            // entered, and may accept, before finish decides on the drop.
            if (!(p == pointer_)) moveTo(p);
            if (dragging_) finish(true);
            break;
        default:
            break;
    }
}

void DragDropManager::onFrame(Event&) {
    // The finger lifted where the stage could not tell us (the source left the stage meanwhile).
    if (dragging_ && !stage_->isPressed()) finish(false);
}

void DragDropManager::onKey(Event& e) {
    auto* key = dynamic_cast<KeyboardEvent*>(&e);
    // Escape keeps its default action while nothing is dragged.
    if (dragging_ && key && key->keyCode() == kEscape) {
        key->preventDefault();
        cancelDrag();
    }
}

}  // namespace engine
