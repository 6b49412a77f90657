#include "client/game/view/sweep/SweepResultItemRender.h"

#include "client/game/common/Res.h"
#include "client/game/data/Goods.h"
#include "client/game/view/viewBase/LayoutKit.h"

namespace game::view::sweep {

using viewBase::LayoutKit;

SweepResultItemRender::SweepResultItemRender() {
    btn_bg = std::make_shared<engine::Button>(LayoutKit::texture("ui_daojukuangdi"));
    btn_bg->setWidth(SIZE);
    btn_bg->setHeight(SIZE);
    btn_bg->setTouchable(false);
    icon = LayoutKit::image("ui_daojukuangdi", 5, 5);
    icon->setWidth(89);
    icon->setHeight(89);
    icon->setVisible(false);
    quality = LayoutKit::image(common::Res::getQualityToolTextures(1), 0, 0);
    quality->setWidth(SIZE);
    quality->setHeight(SIZE);
    text_num = LayoutKit::text(50, 68, 44, 26, 18, 0xffffff);
    for (const auto& o : std::initializer_list<engine::Ptr<engine::DisplayObject>>{icon, quality, text_num})
        btn_bg->contents()->addChild(o);
    addChild(btn_bg);
}

void SweepResultItemRender::setItem(const std::shared_ptr<::game::data::Goods>& item) {
    if (!item) return;
    icon->setTexture(LayoutKit::texture(item->picture));
    icon->setVisible(true);
    quality->setTexture(LayoutKit::texture(common::Res::getQualityToolTextures(item->quality)));
}

}  // namespace game::view::sweep
