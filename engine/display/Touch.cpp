/*
 * Converts a touch's stage positions into an object's space and tells whether the touch concerns
 * that object.
 */
#include "engine/display/Touch.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"

namespace engine {

Point Touch::getLocation(const DisplayObject* space) const {
    return space ? space->globalToLocal(global_) : global_;
}

Point Touch::getPreviousLocation(const DisplayObject* space) const {
    return space ? space->globalToLocal(previous_) : previous_;
}

Point Touch::getMovement(const DisplayObject* space) const {
    // Subtracting after conversion cancels the position of the space, while its rotation and scale
    // still count.
    Point now = getLocation(space), before = getPreviousLocation(space);
    return {now.x - before.x, now.y - before.y};
}

bool Touch::isTouching(const DisplayObject* object) const {
    if (!object || !target_) return false;
    if (object == target_) return true;
    // Only a container can have the target below it.
    auto* c = dynamic_cast<const DisplayObjectContainer*>(object);
    return c && c->isAncestorOf(target_);
}

}  // namespace engine
