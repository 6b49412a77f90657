#pragma once
#include "engine/display/DisplayObject.h"

namespace game::view::comm {

// The looping selection clip "effect_012" for a 98 x 98 item cell, centred on it; without the clip's art,
// the selection glow around the cell. It takes no touches.
class SelectionClip {
public:
    SelectionClip() = delete;
    static engine::Ptr<engine::DisplayObject> create();
    // Puts the marker over the 98 x 98 cell whose top-left corner is (x, y) in the marker's new parent.
    static void place(engine::DisplayObject& marker, float x, float y);
    // Takes the shared marker off `holder` when that cell holds it; another cell keeps it.
    static void releaseFrom(const engine::DisplayObject& holder, engine::DisplayObject* marker);
};

}  // namespace game::view::comm
