/*
 * Draws an item tile from a Goods row; the constructor moves the picture, frame and number into
 * the button's contents, and onDataChanged sets the textures.
 */
#include "client/game/view/sweep/SweepResultItemRender.h"

#include "client/game/common/Res.h"
#include "client/game/data/Goods.h"
#include "client/game/view/viewBase/LayoutKit.h"

namespace game::view::sweep {

using viewBase::LayoutKit;

SweepResultItemRender::SweepResultItemRender() {
    for (const auto& o : std::initializer_list<engine::Ptr<engine::DisplayObject>>{icon, quality, text_num})
        btn_bg->contents()->addChild(o);
}

void SweepResultItemRender::onDataChanged() {
    const auto* item = std::any_cast<std::shared_ptr<data::Goods>>(&data());
    // Hidden first, so a tile that gets no item does not keep showing the previous picture.
    icon->setVisible(false);
    if (!item || !*item) return;
    icon->setTexture(LayoutKit::texture((*item)->picture));
    icon->setVisible(true);
    quality->setTexture(LayoutKit::texture(common::Res::getQualityToolTextures((*item)->quality)));
}

}  // namespace game::view::sweep
