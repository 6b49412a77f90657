/*
 * Turns a row or id of the picture table into a portrait number, and that number into the texture
 * the cell shows.
 */
#include "client/game/view/arena/ArenaCreateNameRender.h"

#include "client/game/data/GamePhotoData.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/display/Image.h"

namespace game::view::arena {

using viewBase::LayoutKit;

void ArenaCreateNameRender::setPicture(std::int32_t n) {
    picture_ = n;
    // The number completes the texture name: 3 gives "ui_pvp_renwutouxiang3".
    head->setTexture(LayoutKit::texture("ui_pvp_renwutouxiang" + std::to_string(n)));
}

void ArenaCreateNameRender::setPhotoId(std::int32_t id) {
    if (auto row = data::GamePhotoData::hashMapPhoto.getValue(id)) setPicture(row->picture);
}

void ArenaCreateNameRender::onDataChanged() {
    // Data of another type or a null row leaves the portrait unchanged.
    if (const auto* row = std::any_cast<std::shared_ptr<data::GamePhotoData>>(&data()); row && *row)
        setPhotoId((*row)->id);
}

}  // namespace game::view::arena
