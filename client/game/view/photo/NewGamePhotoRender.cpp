#include "client/game/view/photo/NewGamePhotoRender.h"

#include "client/game/common/Res.h"
#include "client/game/data/GamePhotoData.h"
#include "client/game/view/viewBase/LayoutKit.h"

namespace game::view::photo {

NewGamePhotoRender::NewGamePhotoRender() {
    // Picture and frame press with the button.
    for (const auto& i : {imagePh, mask}) {
        i->setTouchable(false);
        potoBg->contents()->addChild(i);
    }
}

void NewGamePhotoRender::onDataChanged() {
    const auto* row = std::any_cast<std::shared_ptr<game::data::GamePhotoData>>(&data());
    if (!row || !*row) return;
    auto same = game::data::GamePhotoData::hashMapPhoto.getValue((*row)->id);
    if (!same) return;
    imagePh->setTexture(viewBase::LayoutKit::texture(common::Res::getRolePhotos(same->picture)));
}

}  // namespace game::view::photo
