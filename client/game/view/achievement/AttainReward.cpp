/*
 * Draws one achievement reward onto a row skin by choosing picture, frame and count from goodsType
 * and then applying them together. A hero reward needs another layer order than the rest.
 */
#include "client/game/view/achievement/AttainReward.h"

#include <string>

#include "client/game/common/Res.h"
#include "client/game/data/Attain.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/view/viewBase/ListItemRenderBase.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::achievement {

using common::Res;

namespace {
std::string heroPortrait(int heroType) {
    auto hero = data::HeroData::hero.getValue(heroType);
    // An unknown hero falls back to portrait 0 instead of failing.
    return Res::getHeroIconTextures(hero ? hero->show : 0);
}
}  // namespace

void AttainReward::draw(viewBase::ListItemRenderBase& skin, const data::Attain& row, Use use) {
    std::string picture, frame = "ui_daojukuang01";
    std::string count = "x " + std::to_string(row.values);
    bool soul = false;
    switch (row.goodsType) {
        case 1:
            picture = Res::getCommTextures(10);
            break;
        case 2:
            picture = Res::getCommTextures(11);
            break;
        case 3:
            picture = Res::getCommTextures(12);
            break;
        case 5: {
            auto hero = data::HeroData::hero.getValue(row.values);
            picture = heroPortrait(row.values);
            frame = Res::getCardIconTextures(hero ? hero->quality : 1);
            // values is the hero's id here, so the default count text must be replaced; the popup
            // shows none.
            count = use == Use::Row ? "x 1" : "";
            break;
        }
        default: {
            auto item = data::Goods::goods.getValue(row.goodsType);
            // In a list row, item ids 30001 to 39999 show the portrait of the hero with the same
            // id, plus the mark. The popup keeps the item's own picture.
            soul = use == Use::Row && isHeroSoul(row.goodsType);
            picture = soul ? heroPortrait(row.goodsType) : item ? item->picture : std::string();
            frame = Res::getQualityToolTextures(item ? item->quality : 0);
            break;
        }
    }
    // A hero's card picture is a whole card: the face lies on it. Every other frame lies over its picture.
    const bool faceOnTop = row.goodsType == 5;
    // Compares the present order with the wanted one, so a skin that drew a hero before is swapped
    // back for an item and one already right is left alone.
    if ((skin.getChildIndex(skin.goodsIcon.get()) > skin.getChildIndex(skin.quality.get())) != faceOnTop)
        skin.swapChildren(skin.goodsIcon.get(), skin.quality.get());
    // With no picture the icon keeps the texture it had.
    if (!picture.empty()) skin.goodsIcon->setTexture(viewBase::WidgetLayout::texture(picture));
    skin.quality->setTexture(viewBase::WidgetLayout::texture(frame));
    skin.hun->setVisible(soul);
    skin.values->setText(count);
}

}  // namespace game::view::achievement
