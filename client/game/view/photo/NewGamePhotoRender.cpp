#include "client/game/view/photo/NewGamePhotoRender.h"

#include "client/game/common/Res.h"
#include "client/game/data/GamePhotoData.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::photo {

using L = viewBase::WidgetLayout;

NewGamePhotoRender::NewGamePhotoRender() {
    setSize(SIZE, SIZE);
    // Drawn at the frame's own size, then the whole cell scaled down to SIZE: the picture inset by 6.
    constexpr float FRAME = 120, INSET = 6 * FRAME / SIZE;
    potoBg = L::button("ui_touxiangdi01_01", 0, 0, FRAME, FRAME);
    potoBg->setScale(SIZE / FRAME);
    addChild(potoBg);
    imagePh = L::image("ui_pvp_renwutouxiang1", INSET, INSET, FRAME - 2 * INSET, FRAME - 2 * INSET);
    mask = L::image("ui_touxiangdi01_02", 0, 0, FRAME, FRAME);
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
