#pragma once
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/display/Cursor.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Touch.h"

namespace engine {

// The root of the display list and the main loop's entry for touches, keys, frames and drawing.
// The stage may live on the stack or in a unique_ptr; everything under it is shared.
// Touches: single touch. Began goes to the object under the pointer, and Moved/Stationary/Ended go to
// that same object until the press ends (also if it moved meanwhile); Hover goes to the object under
// the pointer, and the previous hover target gets one more event without a touch of its own (hover
// out). A touch over no child but inside the stage area targets the stage.
// enterFrame: the stage keeps a registry of the nodes on it that listen for "enterFrame" (nodes add
// and remove themselves as listeners or stage membership change) and calls them in registration order;
// an exception from one listener is logged and the others still get their frame.
class Stage : public DisplayObjectContainer {
public:
    Stage(float width, float height);
    ~Stage() override;

    float stageWidth() const { return width_; }
    float stageHeight() const { return height_; }
    void setStageSize(float width, float height);

    // A pointer change at (x, y) in stage coordinates.
    void processTouch(TouchPhase phase, float x, float y, bool ctrl = false, bool shift = false);
    // Drops a running press without an Ended phase (window lost focus, say).
    void cancelTouch();
    // Broadcasts enterFrame with the passed time.
    void advanceTime(double seconds);
    using DisplayObjectContainer::render;
    void render(RenderSupport& support);
    // Sends "keyDown" (down) or "keyUp" to the stage's listeners; returns true when one of them
    // prevented the default action.
    bool processKey(bool down, std::uint32_t keyCode, bool ctrl = false, bool shift = false,
                    bool alt = false);

    DisplayObject* hitTest(Point local, bool forTouch = true) override;

    // The pointer that controls ask for on desktops (each hover starts from the arrow); the main loop
    // shows it.
    Cursor cursor() const { return cursor_; }
    void setCursor(Cursor cursor) { cursor_ = cursor; }

    // Seconds passed through advanceTime.
    double elapsed() const { return elapsed_; }
    bool isPressed() const { return pressActive_; }
    std::size_t enterFrameListenerCount() const { return enterFrameOrder_.size(); }

    // Kept up by DisplayObject.
    void registerEnterFrame(DisplayObject* node);
    void unregisterEnterFrame(DisplayObject* node);

protected:
    Stage* asStage() const override { return const_cast<Stage*>(this); }

private:
    // A touch target: the stage itself, or a shared node held weakly.
    struct TargetRef {
        DisplayObject* raw = nullptr;
        WeakPtr<DisplayObject> weak;
    };
    TargetRef refTo(DisplayObject* node) const;
    // The target if it is still there and not disposed; `hold` keeps it alive.
    DisplayObject* resolve(const TargetRef& ref, Ptr<DisplayObject>& hold) const;
    void dispatchTouch(DisplayObject* target, TouchPhase phase, DisplayObject* touchTarget);

    float width_, height_;
    double elapsed_ = 0;
    Cursor cursor_ = Cursor::Auto;
    bool pressActive_ = false;
    TargetRef press_;
    TargetRef hover_;
    Point last_{}, previous_{};
    int touchId_ = 0;
    bool ctrl_ = false, shift_ = false;
    std::vector<DisplayObject*> enterFrameOrder_;
    std::unordered_set<const DisplayObject*> enterFrameSet_;
};

}  // namespace engine
