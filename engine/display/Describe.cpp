/*
 * Builds the text recursively: an unnamed object adds its index and its parent's description,
 * until an ancestor has a name or no parent.
 */
#include "engine/display/Describe.h"

#include "engine/display/ClassName.h"
#include "engine/display/DisplayObjectContainer.h"

namespace engine {

std::string describe(const DisplayObject& o) {
    std::string s = classNameOf(o);
    if (!o.name().empty()) return s + " '" + o.name() + "'";
    if (const DisplayObjectContainer* p = o.parent())
        return s + " (child " + std::to_string(p->getChildIndex(&o)) + " of " + describe(*p) + ")";
    return s;
}

}  // namespace engine
