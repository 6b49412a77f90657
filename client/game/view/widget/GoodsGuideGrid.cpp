#include "client/game/view/widget/GoodsGuideGrid.h"

#include "client/game/common/Res.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::widget {

using L = viewBase::WidgetLayout;

GoodsGuideGrid::GoodsGuideGrid() : Clickable(true) {
    but_bg = L::button("ui_daojukuangdi", 0, 0, 98, 98);
    ico_equip = L::image("icon_20001", 4, 4, 90, 90);
    ico_quality = L::image("ui_daojukuang01", 0, 0, 98, 98);
    hun = L::image("ui_yingxionghun_tubiao_02", 0, 0);
    hun->setVisible(false);
    txt_level = L::text(0, 2, 98, 24, 18, 0xFFFFFF, engine::HAlign::Center);
    txt_name = L::text(-10, 100, 118, 30, 20, 0xFFFFFF, engine::HAlign::Center);
    addChild(but_bg);
    for (const auto& c :
         std::initializer_list<engine::Ptr<engine::DisplayObject>>{ico_equip, ico_quality, hun, txt_level}) {
        c->setTouchable(false);
        addChild(c);
    }
    addChild(txt_name);
    registerField("but_bg", but_bg);
    registerField("txt_name", txt_name);
    registerField("txt_level", txt_level);
}

void GoodsGuideGrid::showIcon(const game::data::Goods& item) {
    const bool soul = item.type > 30000 && item.type < 40000;
    auto hero = soul ? game::data::HeroData::hero.getValue(item.type) : nullptr;
    ico_equip->setTexture(L::texture(hero ? common::Res::getHeroIconTextures(hero->show) : item.picture));
    hun->setVisible(soul);
    ico_quality->setTexture(L::texture(common::Res::getQualityToolTextures(item.quality)));
}

void GoodsGuideGrid::setData(const std::shared_ptr<game::data::Goods>& material) {
    if (!material) return;
    data_ = material;
    const bool enough = material->pile >= material->need_FusionCount;
    txt_name->setText(std::to_string(material->pile) + "/" + std::to_string(material->need_FusionCount));
    txt_name->setColor(enough ? 0x00FF00 : 0xFF0000);
    txt_level->setText("");
    showIcon(*material);
}

}  // namespace game::view::widget
