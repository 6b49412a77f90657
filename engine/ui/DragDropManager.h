#pragma once
#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"
#include "engine/signal/ScopedConnection.h"
#include "engine/ui/DragData.h"
#include "engine/ui/DragDropEvent.h"

namespace engine {

// Drag and drop on one stage. startDrag is called from a source's touch handling while a finger is down;
// the avatar then follows the finger (on top of the stage, not touchable) and the drop target under it —
// the nearest object, up from what the finger is over, that listens for "dragEnter" — hears dragEnter,
// dragMove and dragExit. A target that wants the drag calls acceptDrag(itself) while it hears dragEnter or
// dragMove. When the finger lifts over a target that accepted, that target hears dragDrop; the source
// hears dragComplete in every case, with isDropped telling which. The Escape key or cancelDrag() ends the
// drag without a drop. Sources and targets are held weakly.
class DragDropManager {
public:
    explicit DragDropManager(Stage& stage);
    ~DragDropManager();
    DragDropManager(const DragDropManager&) = delete;
    DragDropManager& operator=(const DragDropManager&) = delete;

    // `pointer` is the finger in stage coordinates; the avatar (may be null) is placed at pointer + offset.
    // A drag still running is cancelled first.
    void startDrag(const Ptr<DisplayObject>& source, Point pointer, Ptr<DragData> data,
                   Ptr<DisplayObject> avatar = nullptr, float offsetX = 0, float offsetY = 0);
    void startDrag(const Ptr<DisplayObject>& source, const Touch& touch, Ptr<DragData> data,
                   Ptr<DisplayObject> avatar = nullptr, float offsetX = 0, float offsetY = 0) {
        startDrag(source, {touch.globalX(), touch.globalY()}, std::move(data), std::move(avatar), offsetX,
                  offsetY);
    }
    // Honoured only for the current target.
    void acceptDrag(const DisplayObject* target);
    void cancelDrag();

    bool isDragging() const { return dragging_; }
    const Ptr<DragData>& dragData() const { return data_; }
    Ptr<DisplayObject> dragSource() const { return source_.lock(); }
    Ptr<DisplayObject> dropTarget() const { return target_.lock(); }
    const Ptr<DisplayObject>& avatar() const { return avatar_; }

private:
    void onTouch(Event& e);
    void onFrame(Event& e);
    void onKey(Event& e);
    void moveTo(Point pointer);
    DisplayObject* targetAt(Point pointer) const;
    void send(DisplayObject& to, const char* type, bool dropped);
    void finish(bool drop);

    Stage* stage_;
    bool dragging_ = false;
    WeakPtr<DisplayObject> source_;
    WeakPtr<DisplayObject> target_;
    bool accepted_ = false;
    Ptr<DragData> data_;
    Ptr<DisplayObject> avatar_;
    Point offset_, pointer_;
    ScopedConnection touch_, frame_, key_;
};

}  // namespace engine
