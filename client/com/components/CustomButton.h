/*
 * Declares a button that keeps its content in an inner sprite and its press state in a few private
 * fields. The touch listener exists only while the button is enabled, and onTouch moves pressed_
 * through begin, drag and release. The overrides redirect child access to the inner sprite, so
 * code that walks or edits children by index meets the content and not the sprite that wraps it.
 */
#pragma once
#include <functional>
#include <string_view>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Sprite.h"
#include "engine/display/TouchEvent.h"
#include "engine/geom/Rectangle.h"
#include "engine/signal/Connection.h"

namespace com::components {

// A button that is a container: what a layout puts in goes into the inner content sprite, which shrinks
// while pressed. A press plays "UI_click"; a release on the button sends "triggered" (bubbling). The child
// operations other than addChild/addChildAt act on the content sprite.
class CustomButton : public engine::DisplayObjectContainer {
public:
    // Margin handed to the drag test, in the global coordinates of the touch, around the bounds
    // stored at the press.
    static constexpr float MAX_DRAG_DIST = 50;
    static constexpr float scaleWhenDown = 0.9f;
    static constexpr float alphaWhenDisabled = 0.5f;

    CustomButton();
    ~CustomButton() override;

    bool enabled() const { return enabled_; }
    // A change in either direction cancels a running press; disabling also fades the content to
    // alphaWhenDisabled and drops the touch listener.
    void setEnabled(bool value);
    bool isPressed() const { return pressed_; }

    // Ignores touches while disabled, even when it is called directly and not through the
    // listener.
    void onTouch(engine::TouchEvent& event);

    void addQuiackChild(const engine::Ptr<engine::DisplayObject>& child);
    engine::Ptr<engine::DisplayObject> addQuiackChildAt(const engine::Ptr<engine::DisplayObject>& child,
                                                        int index);
    // Unlike removeChild, this does not hand back the removed child.
    void removeQuickChild(const engine::Ptr<engine::DisplayObject>& child, bool dispose = false);
    void clearChild(bool dispose = false);

    using engine::DisplayObjectContainer::removeChild;
    engine::Ptr<engine::DisplayObject> removeChild(const engine::DisplayObject* child,
                                                   bool dispose = false) override;
    engine::Ptr<engine::DisplayObject> removeChildAt(int index, bool dispose = false) override;
    void removeChildren(int begin = 0, int end = -1, bool dispose = false) override;
    engine::Ptr<engine::DisplayObject> getChildAt(int index) const override;
    int getChildIndex(const engine::DisplayObject* child) const override;
    engine::Ptr<engine::DisplayObject> getChildByName(std::string_view name) const override;
    void setChildIndex(const engine::DisplayObject* child, int index) override;
    void swapChildren(const engine::DisplayObject* a, const engine::DisplayObject* b) override;
    void swapChildrenAt(int a, int b) override;
    void sortChildren(const std::function<bool(const engine::Ptr<engine::DisplayObject>&,
                                               const engine::Ptr<engine::DisplayObject>&)>& less) override;
    bool contains(const engine::DisplayObject* object) const override;
    int numChildren() const override;

protected:
    // Created in the constructor and used without a null check by the forwarding methods, so a
    // subclass must not clear it.
    engine::Ptr<engine::Sprite> mContents;

private:
    void resetContents();

    bool enabled_ = true;
    // True from a touch's begin until its release, a drag too far away or a change of enabled;
    // Moved and Ended are ignored without it.
    bool pressed_ = false;
    // Meaningful only while pressed_ is true; each new press overwrites it.
    engine::Rectangle pressBounds_;
    // Held so that setEnabled and the destructor can remove exactly this listener.
    engine::Connection touch_;
};

}  // namespace com::components
