/*
 * Shows one cell of the defence grid and reports taps and drags on it as an end of kind 2. Number
 * and hero are set from outside after construction; the touch helper reads both through a callback
 * when it needs them.
 */
#include "client/game/view/arena/EmbattleShowItem.h"

#include "client/game/common/Res.h"
#include "client/game/data/HeroData.h"
#include "client/game/view/viewBase/LayoutKit.h"

namespace game::view::arena {

using viewBase::LayoutKit;

EmbattleShowItem::EmbattleShowItem() : touch_(bg, [this] { return EmbattleNotice::End{2, pos_, data_}; }) {
    for (const auto& o : {wenzi, hero_icon, heroQuality}) bg->contents()->addChild(o);
}

EmbattleShowItem::~EmbattleShowItem() = default;

// Cells up to 3 get the first label, 4 to 6 the second and higher ones the third, so cell 5 takes
// ui_weizhizhong_wenzi.
void EmbattleShowItem::setPosIndex(int n) {
    pos_ = n;
    const char* label = n <= 3   ? "ui_weizhiqian_wenzi"
                        : n <= 6 ? "ui_weizhizhong_wenzi"
                                 : "ui_weizhihou_wenzi";
    wenzi->setTexture(LayoutKit::texture(label));
    wenzi->readjustSize();
}

// Null empties the cell: it shows the empty portrait and default frame, and the touch helper
// starts no tap or drag from it, though it still accepts a drop.
void EmbattleShowItem::setData(std::shared_ptr<data::HeroData> hero) {
    data_ = std::move(hero);
    hero_icon->setTexture(LayoutKit::texture(data_ ? common::Res::getHeroIconTextures(data_->show)
                                                   : "ui_gongyong_100yingxiongkuang_kong"));
    heroQuality->setTexture(LayoutKit::texture(data_ ? common::Res::getQualityHeroTextures(data_->quality)
                                                     : "ui_touxiangkuang_01"));
}

}  // namespace game::view::arena
