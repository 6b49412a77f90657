#include "client/game/view/photo/NewGamePhotoRender.h"

#include "client/game/common/Res.h"
#include "client/game/data/GamePhotoData.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::photo {

using L = viewBase::WidgetLayout;

NewGamePhotoRender::NewGamePhotoRender() {
    setSize(SIZE, SIZE);
    potoBg = L::button("ui_touxiangdi01_01", 0, 0, SIZE, SIZE);
    addChild(potoBg);
    imagePh = L::image("ui_pvp_renwutouxiang1", 6, 6, SIZE - 12, SIZE - 12);
    mask = L::image("ui_touxiangdi01_02", 0, 0, SIZE, SIZE);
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
