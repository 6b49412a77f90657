/*
 * Implements what the nodes of the display tree share: placement, conversion between coordinate
 * spaces, inherited render state and event dispatch. Setters only store values and mark the local
 * matrix dirty; transformationMatrix() rebuilds it on demand, and the conversions, bounds and
 * render state are built from it. Anything global is found by walking parent_ up to the topmost
 * node. A node also keeps its entry in the stage's enterFrame registry in step with its listeners
 * and with onStage_, which the container code sets.
 */
#include "engine/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/display/ColorMatrices.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"

namespace engine {

DisplayObject::~DisplayObject() {
    // The registry refers to this node by plain pointer, so the entry has to go before the node
    // does.
    if (enterFrameStage_) enterFrameStage_->unregisterEnterFrame(this);
}

void DisplayObject::setX(float v) {
    x_ = v;
    matrixDirty_ = true;
}
void DisplayObject::setY(float v) {
    y_ = v;
    matrixDirty_ = true;
}
void DisplayObject::setPosition(float x, float y) {
    x_ = x;
    y_ = y;
    matrixDirty_ = true;
}
void DisplayObject::setPivotX(float v) {
    pivotX_ = v;
    matrixDirty_ = true;
}
void DisplayObject::setPivotY(float v) {
    pivotY_ = v;
    matrixDirty_ = true;
}
void DisplayObject::setScaleX(float v) {
    scaleX_ = v;
    matrixDirty_ = true;
}
void DisplayObject::setScaleY(float v) {
    scaleY_ = v;
    matrixDirty_ = true;
}
void DisplayObject::setScale(float v) {
    scaleX_ = scaleY_ = v;
    matrixDirty_ = true;
}
void DisplayObject::setRotation(float radians) {
    constexpr float pi = std::numbers::pi_v<float>;
    // Infinity and NaN skip the wrapping and are stored as they are. A finite angle is first cut
    // to within one turn and then shifted by a turn if needed: 3/2 pi becomes -1/2 pi.
    if (std::isfinite(radians)) {
        radians = std::fmod(radians, 2 * pi);
        if (radians > pi) radians -= 2 * pi;
        if (radians < -pi) radians += 2 * pi;
    }
    rotation_ = radians;
    matrixDirty_ = true;
}
void DisplayObject::setAlpha(float v) {
    alpha_ = std::clamp(v, 0.0f, 1.0f);
}

float DisplayObject::width() const {
    return getBounds(parent_).width;
}
float DisplayObject::height() const {
    return getBounds(parent_).height;
}

void DisplayObject::setWidth(float value) {
    // Measures the width at scale 1 first, so the old scale does not matter: an object 50 wide at
    // scale 1 that is set to 100 gets scale 2. With a measured width of 0 the scale stays 1, which
    // avoids a division by zero.
    setScaleX(1);
    float w = width();
    if (w != 0) setScaleX(value / w);
}
void DisplayObject::setHeight(float value) {
    setScaleY(1);
    float h = height();
    if (h != 0) setScaleY(value / h);
}

DisplayObject* DisplayObject::root() {
    DisplayObject* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}
const DisplayObject* DisplayObject::root() const {
    const DisplayObject* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}
Stage* DisplayObject::stage() const {
    // asStage() returns null for ordinary nodes, so a tree whose topmost node is not a stage
    // yields null.
    return root()->asStage();
}

const Matrix& DisplayObject::transformationMatrix() const {
    if (matrixDirty_) {
        matrixDirty_ = false;
        float cos = 1, sin = 0;
        if (rotation_ != 0) {
            cos = std::cos(rotation_);
            sin = std::sin(rotation_);
        }
        Matrix m;
        m.a = cos * scaleX_;
        m.b = sin * scaleX_;
        m.c = -sin * scaleY_;
        m.d = cos * scaleY_;
        // Places the pivot exactly at (x, y) in the parent: with x = 100, pivotX = 10, scaleX = 2
        // and no rotation, tx is 80, and the local point 10 lands on 2 * 10 + 80 = 100.
        m.tx = x_ - pivotX_ * m.a - pivotY_ * m.c;
        m.ty = y_ - pivotX_ * m.b - pivotY_ * m.d;
        matrix_ = m;
    }
    return matrix_;
}

Matrix DisplayObject::toGlobal() const {
    Matrix m = transformationMatrix();
    // The order matters: the node's own transform applies first, then each ancestor's from the
    // inside out.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = m.concat(p->transformationMatrix());
    return m;
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    // The cheap cases come first: the same space, global space, the parent and a direct child. The
    // null test has to precede those that read targetSpace. Other targets go through global space,
    // which has a meaning only when both nodes share a root.
    if (targetSpace == this) return Matrix::identity();
    if (targetSpace == nullptr) return toGlobal();
    if (targetSpace == parent_) return transformationMatrix();
    if (targetSpace->parent_ == this) return targetSpace->transformationMatrix().inverted();
    if (root() != targetSpace->root())
        throw Error("display object '" + name_ + "': target space '" + targetSpace->name_ +
                    "' is in another tree");
    return toGlobal().concat(targetSpace->toGlobal().inverted());
}

Rectangle DisplayObject::boundsOfRect(const Rectangle& r, const DisplayObject* targetSpace) const {
    Matrix m = getTransformationMatrix(targetSpace);
    // A rotated rectangle is no longer axis-aligned, so all four corners are needed: 10 x 20
    // turned by a quarter becomes 20 x 10.
    Point p[4] = {m.transform(r.x, r.y), m.transform(r.right(), r.y), m.transform(r.x, r.bottom()),
                  m.transform(r.right(), r.bottom())};
    float l = p[0].x, t = p[0].y, rt = p[0].x, b = p[0].y;
    for (auto& q : p) {
        l = std::min(l, q.x);
        rt = std::max(rt, q.x);
        t = std::min(t, q.y);
        b = std::max(b, q.y);
    }
    return {l, t, rt - l, b - t};
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    // A plain node has no content, so its box is the empty rectangle at its transformed origin.
    return boundsOfRect({}, targetSpace);
}

Point DisplayObject::localToGlobal(Point local) const {
    return toGlobal().transform(local);
}
Point DisplayObject::globalToLocal(Point global) const {
    return toGlobal().inverted().transform(global);
}

DisplayObject* DisplayObject::hitTest(Point local, bool forTouch) {
    if (!visible_ || (forTouch && (!touchable_ || alpha_ <= 0))) return nullptr;
    return getBounds(this).contains(local) ? this : nullptr;
}

void DisplayObject::removeFromParent(bool dispose) {
    if (parent_)
        parent_->removeAt(parent_->indexOf(this), dispose);
    else if (dispose)
        this->dispose();
}

void DisplayObject::dispose() {
    disposed_ = true;
    removeEventListeners();
}

void DisplayObject::render(RenderSupport&, const RenderState&) {}

RenderState DisplayObject::childState(const RenderState& parentState) const {
    RenderState s;
    // Local coordinates pass through this node's matrix and then the parent's. Alpha multiplies
    // down the tree, so 0.5 under 0.5 draws at 0.25, while a blend mode set here replaces the
    // inherited one.
    s.matrix = transformationMatrix().concat(parentState.matrix);
    s.alpha = parentState.alpha * alpha_;
    s.blend = blendMode_.value_or(parentState.blend);
    if (filter_ && parentState.filter)
        s.filter = ColorMatrices::concat(*parentState.filter, *filter_);
    else
        s.filter = filter_ ? filter_ : parentState.filter;
    return s;
}

void DisplayObject::dispatchEvent(Event& event) {
    Ptr<DisplayObject> self = weak_from_this().lock();  // a listener may drop the last reference
    if (!event.bubbles() || !parent_) {
        EventDispatcher::dispatchEvent(event);
        return;
    }
    // Takes the path before any listener runs, since listeners may move or remove nodes. `hold`
    // keeps the nodes on it alive until the loop ends; a node that no shared_ptr owns, as a stage
    // may be, adds nothing to it.
    std::vector<DisplayObject*> chain;
    std::vector<Ptr<DisplayObject>> hold;
    for (DisplayObject* n = this; n; n = n->parent_) {
        chain.push_back(n);
        if (auto p = n->weak_from_this().lock()) hold.push_back(std::move(p));
    }
    event.setTarget(this);
    for (DisplayObject* n : chain) {
        n->invokeListeners(event);
        // Checked between nodes, so stopping the propagation keeps the event from the ancestors
        // further up.
        if (event.isPropagationStopped()) break;
    }
}

void DisplayObject::listenersChanged(const std::string& type) {
    if (type == Event::ENTER_FRAME) updateEnterFrameRegistration();
}

void DisplayObject::updateEnterFrameRegistration() {
    // The wanted stage is null unless the node is on stage and has a listener. Callers that change
    // onStage_ must therefore do so before calling this. Leaving the old registry before joining
    // the new one keeps the node in one registry at most.
    Stage* want = onStage_ && hasEventListener(Event::ENTER_FRAME) ? stage() : nullptr;
    if (want == enterFrameStage_) return;
    if (enterFrameStage_) enterFrameStage_->unregisterEnterFrame(this);
    enterFrameStage_ = want;
    if (want) want->registerEnterFrame(this);
}

}  // namespace engine
