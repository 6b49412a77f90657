#pragma once
#include "client/game/view/viewBase/SinglePhotoViewBase.h"

namespace game::view::photo {

// One avatar cell: the picture between the frame's back and front, pressing as one button.
class NewGamePhotoRender : public viewBase::SinglePhotoViewBase {
public:
    NewGamePhotoRender();

protected:
    void onDataChanged() override;
};

}  // namespace game::view::photo
