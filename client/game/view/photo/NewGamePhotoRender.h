#pragma once
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/ui/ListItemRenderer.h"

namespace game::view::photo {

// One avatar cell: the picture between the frame's back and front, pressing as one button.
class NewGamePhotoRender : public engine::ListItemRenderer {
public:
    static constexpr float SIZE = 84;

    NewGamePhotoRender();

    engine::Ptr<engine::Button> potoBg;
    engine::Ptr<engine::Image> imagePh, mask;

protected:
    void onDataChanged() override;
};

}  // namespace game::view::photo
