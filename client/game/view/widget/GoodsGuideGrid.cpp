/*
 * Binds a recipe material to a cell. The list hands over the item in onDataChanged, which keeps it
 * and derives the count text, its colour and the icon from it. Selecting the cell sends the cell
 * itself through the global dispatcher, so a receiver can read the kept material from it.
 */
#include "client/game/view/widget/GoodsGuideGrid.h"

#include "client/com/view/EventType.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/game/common/Res.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::widget {

using L = viewBase::WidgetLayout;

GoodsGuideGrid::GoodsGuideGrid() {
    for (const auto& part : std::initializer_list<engine::Ptr<engine::DisplayObject>>{
             ico_equip, ico_quality, hun, txt_level, txt_name}) {
        part->setTouchable(false);
        but_bg->contents()->addChild(part);
    }
}

// Both ends of the soul range are excluded: 30001 to 39999 count. A soul without a hero row falls
// back to the item's own picture but still gets the soul mark.
void GoodsGuideGrid::showIcon(viewBase::GoodsGuideGridBase& cell, const game::data::Goods& item) {
    const bool soul = item.type > 30000 && item.type < 40000;
    auto hero = soul ? game::data::HeroData::hero.getValue(item.type) : nullptr;
    cell.ico_equip->setTexture(
        L::texture(hero ? common::Res::getHeroIconTextures(hero->show) : item.picture));
    cell.hun->setVisible(soul);
    cell.ico_quality->setTexture(L::texture(common::Res::getQualityToolTextures(item.quality)));
}

void GoodsGuideGrid::onDataChanged() {
    const auto* m = std::any_cast<std::shared_ptr<game::data::Goods>>(&data());
    if (!m || !*m) return;
    material_ = *m;
    // Owning exactly the need is enough: 5/5 is green, 4/5 is red.
    const bool enough = material_->pile >= material_->need_FusionCount;
    txt_name->setText(std::to_string(material_->pile) + "/" + std::to_string(material_->need_FusionCount));
    txt_name->setColor(enough ? 0x00FF00 : 0xFF0000);
    txt_level->setText("");
    showIcon(*this, *material_);
}

void GoodsGuideGrid::onSelectedChanged() {
    if (!isSelected()) return;
    com::view::ViewDispatcher::dispatch(com::view::EventType::SELECTED_GOODS_GUIDE,
                                        std::static_pointer_cast<GoodsGuideGrid>(shared_from_this()));
}

}  // namespace game::view::widget
