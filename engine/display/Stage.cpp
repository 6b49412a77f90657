/*
 * Turns pointer changes, key presses, passing time and draw requests into events and rendering for
 * the display tree. A press or hover target is remembered between calls as a weak reference and
 * resolved again before each dispatch, since listeners may remove or destroy nodes. Frame
 * listeners sit in a vector that gives their order and a set that gives fast membership tests; the
 * two must change together.
 */
#include "engine/display/Stage.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/display/EnterFrameEvent.h"
#include "engine/display/KeyboardEvent.h"
#include "engine/display/TouchEvent.h"

namespace engine {

Stage::Stage(float width, float height) : width_(width), height_(height) {
    setName("stage");
    onStage_ = true;
}

Stage::~Stage() {
    // Nodes can outlive the stage, so their pointers back to it are cleared first.
    for (DisplayObject* n : enterFrameOrder_) n->enterFrameStage_ = nullptr;
    enterFrameOrder_.clear();
    enterFrameSet_.clear();
    // Children that outlive the stage are no longer on it; no events at this point.
    std::vector<Ptr<DisplayObject>> nodes;
    for (auto& c : children_) collectSubtree(c, nodes);
    for (auto& n : nodes) n->onStage_ = false;
}

void Stage::setStageSize(float width, float height) {
    width_ = width;
    height_ = height;
}

DisplayObject* Stage::hitTest(Point local, bool forTouch) {
    if (!visible() || (forTouch && !touchable())) return nullptr;
    if (DisplayObject* hit = DisplayObjectContainer::hitTest(local, forTouch)) return hit;
    return Rectangle{0, 0, width_, height_}.contains(local) ? this : nullptr;
}

Stage::TargetRef Stage::refTo(DisplayObject* node) const {
    TargetRef r;
    r.raw = node;
    // The stage need not be owned by a shared pointer, so it is identified by address alone and
    // its weak reference stays empty.
    if (node && node != this) r.weak = node->weak_from_this();
    return r;
}

DisplayObject* Stage::resolve(const TargetRef& ref, Ptr<DisplayObject>& hold) const {
    if (!ref.raw) return nullptr;
    if (ref.raw == this) return ref.raw;
    // For nodes the raw address is not followed; a destroyed node fails to lock and gives null.
    hold = ref.weak.lock();
    if (!hold || hold->isDisposed()) return nullptr;
    return hold.get();
}

void Stage::dispatchTouch(DisplayObject* target, TouchPhase phase, DisplayObject* touchTarget) {
    TouchEvent e({Touch(touchId_, phase, last_, previous_, touchTarget, elapsed_)}, ctrl_, shift_);
    target->dispatchEvent(e);
}

void Stage::processTouch(TouchPhase phase, float x, float y, bool ctrl, bool shift) {
    previous_ = last_;
    last_ = {x, y};
    ctrl_ = ctrl;
    shift_ = shift;
    // Without a running press, movement counts as hovering.
    if ((phase == TouchPhase::Moved || phase == TouchPhase::Stationary) && !pressActive_)
        phase = TouchPhase::Hover;
    switch (phase) {
        case TouchPhase::Began: {
            // A new press starts with no movement: after a pointer last seen at (10, 10), a press
            // at (50, 60) reports zero, not (40, 50).
            previous_ = last_;
            ++touchId_;
            DisplayObject* hit = hitTest(last_);
            pressActive_ = hit != nullptr;
            press_ = refTo(hit);
            Ptr<DisplayObject> hold;
            // Resolving fills `hold`, which keeps the target alive even if a listener removes it
            // from the tree.
            if (DisplayObject* t = resolve(press_, hold)) dispatchTouch(t, phase, t);
            break;
        }
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
        case TouchPhase::Ended: {
            if (!pressActive_) break;
            // Cleared before the dispatch, so isPressed() is already false for listeners of the
            // Ended phase.
            if (phase == TouchPhase::Ended) pressActive_ = false;
            Ptr<DisplayObject> hold;
            DisplayObject* t = resolve(press_, hold);
            if (!t) {
                // The target is gone, so the press ends without an event and later moves become
                // hovers.
                pressActive_ = false;
                break;
            }
            dispatchTouch(t, phase, t);
            break;
        }
        case TouchPhase::Hover: {
            // The arrow unless a control under the pointer asks for another (one removed under it cannot).
            cursor_ = Cursor::Auto;
            DisplayObject* hit = hitTest(last_);
            Ptr<DisplayObject> holdOld, holdNew;
            DisplayObject* old = resolve(hover_, holdOld);
            // Stored before any dispatch, so a listener that calls processTouch again compares
            // against the new target.
            hover_ = refTo(hit);
            DisplayObject* now = resolve(hover_, holdNew);
            // The old target receives a touch aimed at the new one, possibly null. That lets it
            // see that the pointer left, unless the new target lies inside it.
            if (old && old != now) dispatchTouch(old, phase, now);
            if (now) dispatchTouch(now, phase, now);
            break;
        }
    }
}

// The hover target is kept, so the next hover can still notify it.
void Stage::cancelTouch() {
    pressActive_ = false;
    press_ = {};
}

void Stage::advanceTime(double seconds) {
    // The clock runs even when nobody listens for frames.
    elapsed_ += seconds;
    if (enterFrameOrder_.empty()) return;
    // Weak references, not addresses: a node destroyed during the frame and another made at its address
    // is not the node this frame was meant for.
    std::vector<std::pair<DisplayObject*, std::weak_ptr<DisplayObject>>> snapshot;
    snapshot.reserve(enterFrameOrder_.size());
    // Listeners may register or unregister nodes, which would invalidate iteration over the vector
    // itself. Nodes registered during the frame wait for the next one.
    for (DisplayObject* n : enterFrameOrder_)
        snapshot.emplace_back(n, n == this ? std::weak_ptr<DisplayObject>() : n->weak_from_this());
    EnterFrameEvent e(seconds);
    for (auto& [n, weak] : snapshot) {
        Ptr<DisplayObject> hold;
        if (n != this) {
            hold = weak.lock();
            if (hold.get() != n) continue;  // destroyed by an earlier listener
        }
        if (!enterFrameSet_.contains(n)) continue;  // unregistered by an earlier listener
        // One event object serves all the nodes, so a listener stopping propagation must not
        // affect the next node.
        e.resetPropagation();
        // One failing listener must not starve the others of their frames.
        try {
            n->dispatchEvent(e);
        } catch (const std::exception& ex) {
            log::error(std::string("enterFrame: ") + ex.what());
        } catch (...) {
            log::error("enterFrame: a listener threw a value that is not a std::exception");
        }
    }
}

// The stage has no parent to inherit from, so the starting state comes from its own properties,
// with Normal as the fallback blend mode.
void Stage::render(RenderSupport& support) {
    if (!visible()) return;
    RenderState s;
    s.matrix = transformationMatrix();
    s.alpha = alpha();
    s.blend = blendMode().value_or(BlendMode::Normal);
    s.filter = filter();
    render(support, s);
}

bool Stage::processKey(bool down, std::uint32_t keyCode, bool ctrl, bool shift, bool alt) {
    KeyboardEvent e(down ? Event::KEY_DOWN : Event::KEY_UP, keyCode, ctrl, shift, alt);
    dispatchEvent(e);
    return e.isDefaultPrevented();
}

void Stage::registerEnterFrame(DisplayObject* node) {
    // Registering a node twice keeps its first place in the order.
    if (enterFrameSet_.insert(node).second) enterFrameOrder_.push_back(node);
}

void Stage::unregisterEnterFrame(DisplayObject* node) {
    // The linear search through the vector runs only for a node that was registered.
    if (enterFrameSet_.erase(node)) std::erase(enterFrameOrder_, node);
}

}  // namespace engine
