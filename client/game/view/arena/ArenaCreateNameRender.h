#pragma once
#include <cstdint>

#include "engine/core/Ptr.h"
#include "engine/ui/ListItemRenderer.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game::view::arena {

// The arena portrait cell, 84 × 84: a framed button that shows portrait number `picture`. Its data is
// a row of the picture table; a tap raises "triggered", which bubbles to the cell.
class ArenaCreateNameRender : public engine::ListItemRenderer {
public:
    static constexpr float SIZE = 84;
    ArenaCreateNameRender();

    engine::Ptr<engine::Button> ico_hero;
    engine::Ptr<engine::Image> head;
    engine::Ptr<engine::Image> mask;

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
