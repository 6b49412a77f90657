#pragma once
#include "engine/ui/Scroller.h"

namespace engine {

// Any children, clipped to the view and scrolled by dragging. The content's size is the extent of the
// children's bounds from the origin, measured again every frame.
class ScrollContainer : public Scroller {
public:
    Ptr<DisplayObject> addContent(const Ptr<DisplayObject>& child);
    Ptr<DisplayObject> removeContent(const DisplayObject* child, bool dispose = false);
    void removeAllContent(bool dispose = false);
    int numContent() const { return viewPort()->numChildren(); }

protected:
    void beforeFrame(double) override { invalidate(); }
};

}  // namespace engine
