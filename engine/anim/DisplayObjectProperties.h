#pragma once
#include "engine/anim/PropertyTable.h"
#include "engine/display/DisplayObject.h"

namespace engine {

// The tweenable properties of every display object: x, y, scaleX, scaleY, scale, rotation, alpha,
// pivotX, pivotY, width, height.
const PropertyTable<DisplayObject>& displayObjectProperties();

// The table a tween uses for T: T::tweenProperties() when T (or a base) declares it, else the display
// object table for display objects.
template <class T>
const auto& tweenPropertiesOf() {
    if constexpr (requires { T::tweenProperties(); })
        return T::tweenProperties();
    else if constexpr (std::is_base_of_v<DisplayObject, T>)
        return displayObjectProperties();
    else
        static_assert(sizeof(T) == 0, "this class has no tween property table: declare tweenProperties()");
}

}  // namespace engine
