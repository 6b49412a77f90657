#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ptr.h"
#include "engine/display/EventDispatcher.h"
#include "engine/display/RenderState.h"
#include "engine/geom/Matrix.h"
#include "engine/geom/Point.h"
#include "engine/geom/Rectangle.h"
#include "engine/render/RenderSupport.h"

namespace engine {

class DisplayObjectContainer;
class Stage;

// A node of the display list. Nodes are made with std::make_shared (engine::Ptr); a container holds its
// children strongly and a child knows its parent by a plain pointer that the parent clears when it lets
// the child go, so parent() is never dangling. Only the Stage may live outside a shared_ptr.
// dispose() removes every event listener and marks the node disposed; deferred work (tweens, delayed
// calls) checks isDisposed() and never calls into a disposed node.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    ~DisplayObject() override;

    float x() const { return x_; }
    float y() const { return y_; }
    float pivotX() const { return pivotX_; }
    float pivotY() const { return pivotY_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // Radians, kept in [-pi, pi].
    float rotation() const { return rotation_; }
    float alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    bool touchable() const { return touchable_; }
    const std::string& name() const { return name_; }

    void setX(float v);
    void setY(float v);
    void setPosition(float x, float y);
    void setPivotX(float v);
    void setPivotY(float v);
    void setScaleX(float v);
    void setScaleY(float v);
    void setScale(float v);
    void setRotation(float radians);
    // Clamped to [0, 1].
    void setAlpha(float v);
    void setVisible(bool v) { visible_ = v; }
    // A non-touchable container hides its whole subtree from touches.
    void setTouchable(bool v) { touchable_ = v; }
    void setName(std::string n) { name_ = std::move(n); }

    // Size of the bounds in the parent's space. The setters scale the object to reach that size
    // (objects with a size of their own, such as Scale9Image, resize instead).
    virtual float width() const;
    virtual float height() const;
    virtual void setWidth(float value);
    virtual void setHeight(float value);

    // Null means inherit the parent's mode.
    const std::optional<BlendMode>& blendMode() const { return blendMode_; }
    void setBlendMode(std::optional<BlendMode> mode) { blendMode_ = mode; }
    // A colour matrix applied to this object and everything under it.
    const std::optional<ColorMatrix>& filter() const { return filter_; }
    void setFilter(std::optional<ColorMatrix> filter) { filter_ = std::move(filter); }

    DisplayObjectContainer* parent() const { return parent_; }
    // The topmost ancestor (this when it has no parent): what Starling calls `base`, not Starling's
    // `root` (the stage's first child).
    DisplayObject* root();
    const DisplayObject* root() const;
    // The stage this object is connected to, or null.
    Stage* stage() const;

    // Local space to parent space.
    const Matrix& transformationMatrix() const;
    // Local space to `targetSpace`'s local space; null means global (stage) space. Throws when the two
    // objects are not in one tree.
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    // The axis-aligned box around this object in `targetSpace` (null: global space).
    virtual Rectangle getBounds(const DisplayObject* targetSpace) const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    // The object at `local` (a point in this object's space), or null. For touches, invisible,
    // non-touchable and fully transparent objects are skipped.
    virtual DisplayObject* hitTest(Point local, bool forTouch = true);

    void removeFromParent(bool dispose = false);
    virtual void dispose();
    bool isDisposed() const { return disposed_; }

    // True while the object has received addedToStage and not yet removedFromStage.
    bool isOnStage() const { return onStage_; }

    // Draws the object with `state`, its own local-to-stage state (the container computes it).
    virtual void render(RenderSupport& support, const RenderState& state);
    // Worth drawing: visible, not transparent, not squashed to nothing.
    bool hasVisibleArea() const { return visible_ && alpha_ > 0 && scaleX_ != 0 && scaleY_ != 0; }
    // The render state of this object under a parent drawn with `parentState`.
    RenderState childState(const RenderState& parentState) const;

    // Bubbling events travel up the parent chain as it stood when the dispatch began.
    void dispatchEvent(Event& event) override;

protected:
    // Bounds of the local rectangle `local` in `targetSpace`.
    Rectangle boundsOfRect(const Rectangle& local, const DisplayObject* targetSpace) const;
    void listenersChanged(const std::string& type) override;
    virtual Stage* asStage() const { return nullptr; }

private:
    friend class DisplayObjectContainer;
    friend class Stage;

    Matrix toGlobal() const;
    void updateEnterFrameRegistration();

    float x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true, touchable_ = true;
    std::string name_;
    std::optional<BlendMode> blendMode_;
    std::optional<ColorMatrix> filter_;
    DisplayObjectContainer* parent_ = nullptr;
    mutable Matrix matrix_;
    mutable bool matrixDirty_ = false;
    bool disposed_ = false;
    bool onStage_ = false;
    Stage* enterFrameStage_ = nullptr;  // the stage whose enterFrame registry lists this node
};

}  // namespace engine
