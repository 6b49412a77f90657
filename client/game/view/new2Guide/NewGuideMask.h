#pragma once
#include <array>

#include "client/com/view/View.h"
#include "engine/display/Quad.h"

namespace game::view::new2Guide {

// Four black rectangles at half alpha around a hole: they take every touch, so only the hole lets a
// tap through to the screen below.
class NewGuideMask : public com::view::View {
public:
    NewGuideMask();
    // The hole in design units; it is kept inside the screen.
    void setMaskRect(int x, int y, int width, int height);
    // The hole as last set, kept inside the screen.
    const engine::Rectangle& hole() const { return hole_; }

    const std::array<engine::Ptr<engine::Quad>, 4>& rects() const {
        return rects_;
    }  // top, left, right, bottom

private:
    std::array<engine::Ptr<engine::Quad>, 4> rects_;
    engine::Rectangle hole_;
};

}  // namespace game::view::new2Guide
