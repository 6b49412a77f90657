#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine {

// A display object with ordered children (index 0 is drawn first, at the bottom).
// Adding a child that has a parent moves it. The child hears "added" (bubbling) and, when this container
// is on the stage, every node of the child's subtree hears "addedToStage", parents before children and
// siblings in index order. Removal sends "removed" (bubbling) and then "removedFromStage" in the same
// order. A node hears addedToStage and removedFromStage strictly alternately, and addedToStage only
// while it is really connected (a listener that removes a later node spares it the notice).
// Index errors and adding a container into itself throw engine::Error.
class DisplayObjectContainer : public DisplayObject {
public:
    DisplayObjectContainer() = default;
    ~DisplayObjectContainer() override;

    // The child operations are virtual so that a container can route them elsewhere (to an inner
    // content sprite, say). The engine itself (removeFromParent, reparenting, hit tests, drawing,
    // touches) works on the real children and does not go through these overrides.
    virtual Ptr<DisplayObject> addChild(const Ptr<DisplayObject>& child);
    virtual Ptr<DisplayObject> addChildAt(const Ptr<DisplayObject>& child, int index);
    // Returns the removed child, or null when it is not a child of this container.
    virtual Ptr<DisplayObject> removeChild(const DisplayObject* child, bool dispose = false);
    Ptr<DisplayObject> removeChild(const Ptr<DisplayObject>& child, bool dispose = false) {
        return removeChild(child.get(), dispose);
    }
    virtual Ptr<DisplayObject> removeChildAt(int index, bool dispose = false);
    // Removes children [begin, end]; end < 0 means the last child.
    virtual void removeChildren(int begin = 0, int end = -1, bool dispose = false);

    virtual Ptr<DisplayObject> getChildAt(int index) const;
    // -1 when not a child.
    virtual int getChildIndex(const DisplayObject* child) const;
    // The first child with that name, or null.
    virtual Ptr<DisplayObject> getChildByName(std::string_view name) const;
    virtual void setChildIndex(const DisplayObject* child, int index);
    virtual void swapChildren(const DisplayObject* a, const DisplayObject* b);
    virtual void swapChildrenAt(int a, int b);
    // Stable sort; `less` orders the children from bottom to top.
    virtual void sortChildren(
        const std::function<bool(const Ptr<DisplayObject>&, const Ptr<DisplayObject>&)>& less);
    // True for this container itself and every descendant.
    virtual bool contains(const DisplayObject* object) const;
    virtual int numChildren() const { return count(); }
    // The real children, bottom first.
    const std::vector<Ptr<DisplayObject>>& children() const { return children_; }
    // Structural containment (this container or a descendant), whatever contains() was made to do.
    bool isAncestorOf(const DisplayObject* object) const;

    // The union of the children's bounds; an empty container gives its origin as an empty rectangle.
    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point local, bool forTouch = true) override;
    void render(RenderSupport& support, const RenderState& state) override;
    // Disposes the children (they stay attached), then this container.
    void dispose() override;

protected:
    // Draws the children only (used by flattening and clipping).
    void renderChildren(RenderSupport& support, const RenderState& state);

    // The non-virtual core of the child operations.
    int count() const { return static_cast<int>(children_.size()); }
    int indexOf(const DisplayObject* child) const;
    Ptr<DisplayObject> insertAt(const Ptr<DisplayObject>& child, int index);
    Ptr<DisplayObject> removeAt(int index, bool dispose);
    void moveTo(const DisplayObject* child, int index);

private:
    friend class Stage;
    friend class DisplayObject;
    static void collectSubtree(const Ptr<DisplayObject>& node, std::vector<Ptr<DisplayObject>>& out);
    void notifyAddedToStage(const Ptr<DisplayObject>& child);
    void notifyRemovedFromStage(const Ptr<DisplayObject>& child);
    void checkIndex(int index, int limit, const char* what) const;

    std::vector<Ptr<DisplayObject>> children_;
};

}  // namespace engine
