/*
 * Passes content changes on to the scroller's view port and invalidates the layout each time, so
 * that the content's extent is measured again.
 */
#include "engine/ui/ScrollContainer.h"

namespace engine {

Ptr<DisplayObject> ScrollContainer::addContent(const Ptr<DisplayObject>& child) {
    invalidate();
    return viewPort()->addChild(child);
}

Ptr<DisplayObject> ScrollContainer::removeContent(const DisplayObject* child, bool dispose) {
    invalidate();
    return viewPort()->removeChild(child, dispose);
}

void ScrollContainer::removeAllContent(bool dispose) {
    invalidate();
    viewPort()->removeChildren(0, -1, dispose);
}

}  // namespace engine
