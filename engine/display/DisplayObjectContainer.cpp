/*
 * Manages the ordered child list of a container and tells nodes when they enter or leave the tree
 * and the stage. Additions go through insertAt() and removals through removeAt(), which keep
 * children_ and each child's parent_ in step. Both dispatch events midway, and listeners may
 * change the tree, so the code holds strong references and checks parent_, indices and onStage_
 * again afterwards. The list order is the drawing order: rendering goes forwards, hit testing
 * backwards.
 */
#include "engine/display/DisplayObjectContainer.h"

#include <algorithm>
#include <string>

#include "engine/core/Error.h"
#include "engine/display/Describe.h"
#include "engine/display/Stage.h"

namespace engine {

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children that are also owned elsewhere survive the container and must not keep a pointer to
    // it.
    for (auto& c : children_) c->parent_ = nullptr;
}

void DisplayObjectContainer::checkIndex(int index, int limit, const char* what) const {
    // `limit` is itself allowed: insertion passes count(), access passes count() - 1. In an empty
    // container the latter is -1, so every index throws.
    if (index < 0 || index > limit)
        throw Error(describe(*this) + ": " + what + " index " + std::to_string(index) + " out of range (" +
                    std::to_string(count()) + " children)");
}

Ptr<DisplayObject> DisplayObjectContainer::addChild(const Ptr<DisplayObject>& child) {
    // A child that is already here does not add to the count, so with three children the last
    // position is 2 for it and 3 for a new one.
    return insertAt(child, count() - (child && child->parent_ == this ? 1 : 0));
}

Ptr<DisplayObject> DisplayObjectContainer::addChildAt(const Ptr<DisplayObject>& child, int index) {
    return insertAt(child, index);
}

Ptr<DisplayObject> DisplayObjectContainer::insertAt(const Ptr<DisplayObject>& child, int index) {
    if (!child) throw Error(describe(*this) + ": addChild of a null object");
    // Starts at this container and walks up, which rejects both the container itself and any of
    // its ancestors; either would close a loop that the walks over parent_ could not leave.
    for (const DisplayObject* n = this; n; n = n->parent_)
        if (n == child.get()) throw Error(describe(*this) + ": cannot add a container into itself");
    if (child->parent_ == this) {
        // Moving a child to the end, as addChild does, names the end by the count.
        moveTo(child.get(), index == count() ? count() - 1 : index);
        return child;
    }
    // Checked before the child leaves its old parent, so a bad index throws with both containers
    // unchanged.
    checkIndex(index, count(), "addChildAt");
    // A reference of its own, as removal drops the old parent's and the caller's `child` may be
    // that very list element.
    Ptr<DisplayObject> keep = child;
    if (keep->parent_) {
        DisplayObjectContainer* old = keep->parent_;
        old->removeAt(old->indexOf(keep.get()), false);
    }
    // A "removed" listener may have changed this container meanwhile.
    index = std::min(index, count());
    children_.insert(children_.begin() + index, keep);
    keep->parent_ = this;
    keep->dispatchEventWith(Event::ADDED, true);
    // An "added" listener may have taken the child away again, in which case the stage notice is
    // not due here.
    if (keep->parent_ == this && isOnStage()) notifyAddedToStage(keep);
    return keep;
}

Ptr<DisplayObject> DisplayObjectContainer::removeChild(const DisplayObject* child, bool dispose) {
    int i = indexOf(child);
    if (i < 0) return nullptr;
    return removeAt(i, dispose);
}

Ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index, bool dispose) {
    return removeAt(index, dispose);
}

Ptr<DisplayObject> DisplayObjectContainer::removeAt(int index, bool dispose) {
    checkIndex(index, count() - 1, "removeChildAt");
    // Keeps the child alive after its list entry is erased, for the disposal and the return value.
    Ptr<DisplayObject> child = children_[static_cast<std::size_t>(index)];
    // Sent while parent_ is still set, so the event can bubble through this container and its
    // ancestors. The stage notice also precedes the unlinking.
    child->dispatchEventWith(Event::REMOVED, true);
    if (child->parent_ == this && child->isOnStage()) notifyRemovedFromStage(child);
    // Listeners may have moved it already.
    if (child->parent_ == this) {
        // Searches again because listeners may have added or removed siblings, which makes `index`
        // stale.
        auto it = std::find(children_.begin(), children_.end(), child);
        if (it != children_.end()) children_.erase(it);
        child->parent_ = nullptr;
    }
    if (dispose) child->dispose();
    return child;
}

void DisplayObjectContainer::removeChildren(int begin, int end, bool dispose) {
    // `end` is inclusive, and a negative or too large one means the last child. In an empty
    // container it becomes -1 and the loop does not run.
    if (end < 0 || end >= count()) end = count() - 1;
    if (begin < 0) begin = 0;
    // Going backwards keeps the lower indices valid: 1 to 3 of five children removes 3, 2 and 1
    // and leaves the first and the last. The count is checked each time because listeners may
    // remove children too.
    for (int i = end; i >= begin; --i)
        if (i < count()) removeAt(i, dispose);
}

Ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    checkIndex(index, count() - 1, "getChildAt");
    return children_[static_cast<std::size_t>(index)];
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    return indexOf(child);
}

int DisplayObjectContainer::indexOf(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

Ptr<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name) const {
    // Looks at direct children only; among equal names the first in the list wins.
    for (auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    moveTo(child, index);
}

void DisplayObjectContainer::moveTo(const DisplayObject* child, int index) {
    int old = indexOf(child);
    if (old < 0) throw Error(describe(*this) + ": setChildIndex of an object that is not a child");
    checkIndex(index, count() - 1, "setChildIndex");
    if (old == index) return;
    Ptr<DisplayObject> c = children_[static_cast<std::size_t>(old)];
    // `index` is the position after the move, as the child is taken out first: moving A to 2 in A
    // B C D gives B C A D. Parent and stage stay the same, so no events are sent.
    children_.erase(children_.begin() + old);
    children_.insert(children_.begin() + index, c);
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    int ia = indexOf(a), ib = indexOf(b);
    if (ia < 0 || ib < 0) throw Error(describe(*this) + ": swapChildren of an object that is not a child");
    std::swap(children_[static_cast<std::size_t>(ia)], children_[static_cast<std::size_t>(ib)]);
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
    checkIndex(a, count() - 1, "swapChildrenAt");
    checkIndex(b, count() - 1, "swapChildrenAt");
    std::swap(children_[static_cast<std::size_t>(a)], children_[static_cast<std::size_t>(b)]);
}

void DisplayObjectContainer::sortChildren(
    const std::function<bool(const Ptr<DisplayObject>&, const Ptr<DisplayObject>&)>& less) {
    // Being stable, the sort leaves children that compare equal in their present drawing order.
    // `less` must be a strict ordering, so it returns false for equal children.
    std::stable_sort(children_.begin(), children_.end(), less);
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    return isAncestorOf(object);
}

bool DisplayObjectContainer::isAncestorOf(const DisplayObject* object) const {
    // The walk starts at the object itself, so a container contains itself; null gives false.
    for (const DisplayObject* n = object; n; n = n->parent_)
        if (n == this) return true;
    return false;
}

Rectangle DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) const {
    // Without children the box is an empty rectangle at the container's own origin. Otherwise it
    // unites the boxes of all children, invisible ones included.
    if (children_.empty()) return boundsOfRect({}, targetSpace);
    Rectangle r = children_.front()->getBounds(targetSpace);
    for (std::size_t i = 1; i < children_.size(); ++i) r = r.united(children_[i]->getBounds(targetSpace));
    return r;
}

DisplayObject* DisplayObjectContainer::hitTest(Point local, bool forTouch) {
    if (!visible() || (forTouch && (!touchable() || alpha() <= 0))) return nullptr;
    // Later children are drawn on top, so they are asked first. The container itself is not a hit:
    // a point that misses all children gives null.
    for (int i = count() - 1; i >= 0; --i) {
        // Guards against a child's hitTest() that shortens the list during the loop.
        if (i >= count()) continue;
        DisplayObject* c = children_[static_cast<std::size_t>(i)].get();
        // The child's matrix leads from its space to this one, so its inverse brings the point
        // into the child's space.
        Point p = c->transformationMatrix().inverted().transform(local);
        if (DisplayObject* hit = c->hitTest(p, forTouch)) return hit;
    }
    return nullptr;
}

void DisplayObjectContainer::renderChildren(RenderSupport& support, const RenderState& state) {
    // Index loop: a custom render must not change the tree, but a stale index must not crash either.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        DisplayObject* c = children_[i].get();
        if (!c->hasVisibleArea()) continue;
        c->render(support, c->childState(state));
    }
}

void DisplayObjectContainer::render(RenderSupport& support, const RenderState& state) {
    renderChildren(support, state);
}

void DisplayObjectContainer::dispose() {
    // Works on a copy because an overridden dispose() may change the list. Children are disposed
    // before the container but stay attached to it.
    auto copy = children_;
    for (auto& c : copy) c->dispose();
    DisplayObject::dispose();
}

void DisplayObjectContainer::collectSubtree(const Ptr<DisplayObject>& node,
                                            std::vector<Ptr<DisplayObject>>& out) {
    // A node comes before its descendants, so parents hear of stage changes first. The strong
    // references keep the nodes alive while the listeners run.
    out.push_back(node);
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(node.get()))
        for (auto& child : c->children_) collectSubtree(child, out);
}

void DisplayObjectContainer::notifyAddedToStage(const Ptr<DisplayObject>& child) {
    std::vector<Ptr<DisplayObject>> nodes;
    collectSubtree(child, nodes);
    for (auto& n : nodes) {
        // A listener called earlier in this loop may have taken the node off the tree, or added it
        // anew so that a nested call has already notified it.
        if (n->onStage_ || !n->stage()) continue;
        // Set before the registration is updated, which reads it, and before the event, so that
        // listeners see the node as on stage.
        n->onStage_ = true;
        n->updateEnterFrameRegistration();
        n->dispatchEventWith(Event::ADDED_TO_STAGE);
    }
}

void DisplayObjectContainer::notifyRemovedFromStage(const Ptr<DisplayObject>& child) {
    auto* childContainer = dynamic_cast<DisplayObjectContainer*>(child.get());
    std::vector<Ptr<DisplayObject>> nodes;
    collectSubtree(child, nodes);
    for (auto& n : nodes) {
        // Skip nodes that a listener moved out of the subtree meanwhile.
        if (!n->onStage_ || !(n == child || (childContainer && childContainer->isAncestorOf(n.get()))))
            continue;
        // The node is still linked to the stage here, so it is this flag that makes the update
        // below drop its enterFrame entry.
        n->onStage_ = false;
        n->updateEnterFrameRegistration();
        n->dispatchEventWith(Event::REMOVED_FROM_STAGE);
    }
}

}  // namespace engine
