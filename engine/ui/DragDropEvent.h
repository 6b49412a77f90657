#pragma once
#include "engine/core/Ptr.h"
#include "engine/display/Event.h"
#include "engine/display/EventClasses.h"
#include "engine/geom/Point.h"
#include "engine/ui/DragData.h"

namespace engine {

class DisplayObject;

// Sent by the DragDropManager: dragStart and dragComplete to the source, dragEnter, dragMove, dragExit
// and dragDrop to the drop target under the finger. Not bubbling: a target listens on itself (a
// container that listens catches drags over all of its children).
class DragDropEvent : public Event {
public:
    static constexpr const char* DRAG_START = "dragStart";
    static constexpr const char* DRAG_COMPLETE = "dragComplete";
    static constexpr const char* DRAG_ENTER = "dragEnter";
    static constexpr const char* DRAG_MOVE = "dragMove";
    static constexpr const char* DRAG_EXIT = "dragExit";
    static constexpr const char* DRAG_DROP = "dragDrop";

    DragDropEvent(std::string type, Ptr<DragData> data, bool isDropped, Point local, DisplayObject* source)
        : Event(std::move(type), false),
          data_(std::move(data)),
          dropped_(isDropped),
          local_(local),
          source_(source) {}

    const Ptr<DragData>& dragData() const { return data_; }
    // dragComplete: whether a target took the drop.
    bool isDropped() const { return dropped_; }
    // The finger in the space of the object that hears the event.
    float localX() const { return local_.x; }
    float localY() const { return local_.y; }
    DisplayObject* dragSource() const { return source_; }

private:
    Ptr<DragData> data_;
    bool dropped_;
    Point local_;
    DisplayObject* source_;
};

// Listeners of the drag types must take a DragDropEvent (or Event).
inline const bool dragDropEventDeclared = EventClasses::declare<DragDropEvent>(
    {DragDropEvent::DRAG_START, DragDropEvent::DRAG_COMPLETE, DragDropEvent::DRAG_ENTER,
     DragDropEvent::DRAG_MOVE, DragDropEvent::DRAG_EXIT, DragDropEvent::DRAG_DROP});

}  // namespace engine
