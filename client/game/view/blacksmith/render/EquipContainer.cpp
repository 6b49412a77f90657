#include "client/game/view/blacksmith/render/EquipContainer.h"

#include "client/game/common/Res.h"
#include "client/game/data/Goods.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::blacksmith::render {

using L = viewBase::WidgetLayout;

EquipContainer::EquipContainer() {
    btnBg = L::button("ui_daojukuangdi", 0, 0, SIZE, SIZE);
    btnBg->setName("btnBg");
    addChild(btnBg);
    icon = L::image("ui_daojukuangdi", (SIZE - 89) / 2, (SIZE - 89) / 2, 89, 89);
    icon->setName("icon");
    icon->setVisible(false);
    quality = L::image(common::Res::getQualityToolTextures(0), 0, 0, SIZE, SIZE);
    quality->setName("quality");
    ad = L::image("ui_zengjia02_anniu", 0, 0);
    ad->setPosition((SIZE - ad->width()) / 2, (SIZE - ad->height()) / 2);
    ad->setName("ad");
    txt = L::text(4, 62, 88, 30, 20, 0x00FF00, engine::HAlign::Right);
    txt->setName("txt");
    for (const auto& part :
         std::initializer_list<engine::Ptr<engine::DisplayObject>>{icon, quality, ad, txt}) {
        part->setTouchable(false);
        btnBg->contents()->addChild(part);
    }
}

void EquipContainer::setItem(const std::shared_ptr<data::Goods>& item, bool withLevel) {
    item_ = item;
    icon->setVisible(item != nullptr);
    ad->setVisible(item == nullptr);
    quality->setTexture(L::texture(common::Res::getQualityToolTextures(item ? item->quality : 0)));
    if (item) icon->setTexture(L::texture(item->picture));
    txt->setText(item && withLevel && item->level > 0 ? "+ " + std::to_string(item->level) : "");
}

}  // namespace game::view::blacksmith::render
