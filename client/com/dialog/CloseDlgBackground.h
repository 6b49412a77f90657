#pragma once
#include "client/com/view/Clickable.h"
#include "engine/display/Quad.h"

namespace com::dialog {

// A full-screen black rectangle of the given alpha; its click signal reports taps.
class CloseDlgBackground : public com::view::Clickable {
public:
    explicit CloseDlgBackground(float alpha = 0.1f);
    const engine::Ptr<engine::Quad>& rect() const { return rect_; }

private:
    engine::Ptr<engine::Quad> rect_;
};

}  // namespace com::dialog
