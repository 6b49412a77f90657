/*
 * Maps property names to getters and setters of a display object, so that code holding only a name
 * can read and write floats through one shared table.
 */
#include "engine/anim/DisplayObjectProperties.h"

namespace engine {

const PropertyTable<DisplayObject>& displayObjectProperties() {
    using D = DisplayObject;
    // Built on the first call and shared by all later ones, so the returned reference stays valid
    // until the program ends. The lambdas capture nothing; the object is passed in at each use.
    static const auto table =
        PropertyTable<D>()
            .add(
                "x", [](const D& o) { return o.x(); }, [](D& o, float v) { o.setX(v); })
            .add(
                "y", [](const D& o) { return o.y(); }, [](D& o, float v) { o.setY(v); })
            .add(
                "scaleX", [](const D& o) { return o.scaleX(); }, [](D& o, float v) { o.setScaleX(v); })
            .add(
                "scaleY", [](const D& o) { return o.scaleY(); }, [](D& o, float v) { o.setScaleY(v); })
            .add(
                "scale", [](const D& o) { return o.scaleX(); }, [](D& o, float v) { o.setScale(v); })
            .add(
                "rotation", [](const D& o) { return o.rotation(); }, [](D& o, float v) { o.setRotation(v); })
            .add(
                "alpha", [](const D& o) { return o.alpha(); }, [](D& o, float v) { o.setAlpha(v); })
            .add(
                "pivotX", [](const D& o) { return o.pivotX(); }, [](D& o, float v) { o.setPivotX(v); })
            .add(
                "pivotY", [](const D& o) { return o.pivotY(); }, [](D& o, float v) { o.setPivotY(v); })
            .add(
                "width", [](const D& o) { return o.width(); }, [](D& o, float v) { o.setWidth(v); })
            .add(
                "height", [](const D& o) { return o.height(); }, [](D& o, float v) { o.setHeight(v); });
    // "scale" reads back scaleX alone: an object with scaleX 2 and scaleY 3 reports 2.
    return table;
}

}  // namespace engine
