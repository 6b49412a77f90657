#include "client/game/view/widget/GoodsGuideGrid.h"

#include "client/game/common/Res.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::widget {

using L = viewBase::WidgetLayout;

GoodsGuideGrid::GoodsGuideGrid() = default;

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
