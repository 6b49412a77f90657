#pragma once
#include <cstdint>

#include "client/game/view/viewBase/ArenaCreateNameRenderBase.h"

namespace game::view::arena {

// The arena portrait cell, 84 × 84: a framed button that shows portrait number `picture`. Its data is
// a row of the picture table; a tap raises "triggered", which bubbles to the cell.
class ArenaCreateNameRender : public viewBase::ArenaCreateNameRenderBase {
public:
    std::int32_t picture() const { return picture_; }
    void setPicture(std::int32_t n);
    // The row of the picture table with this id; an id that is not there leaves the portrait as it was.
    void setPhotoId(std::int32_t id);

protected:
    void onDataChanged() override;

private:
    std::int32_t picture_ = 0;
};

}  // namespace game::view::arena
