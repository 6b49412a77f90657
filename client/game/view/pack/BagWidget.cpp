/*
 * Turns an item into the texture name of a bag cell's picture and adds the count text beside it.
 * The picture goes through the base widget's inits; the text is added to the parent, so the widget
 * must be placed before a count is asked for.
 */
#include "client/game/view/pack/BagWidget.h"

#include "client/game/common/Res.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::pack {

using L = viewBase::WidgetLayout;

BagWidget::BagWidget() : base::Widget(nullptr, false) {}

void BagWidget::setWidgetData(const std::shared_ptr<data::WidgetData>& item) {
    item_ = item;
    if (!item) {
        inits(nullptr, false);
        return;
    }
    inits(L::texture(pictureOf(*item)), false);
}

std::string BagWidget::pictureOf(const data::WidgetData& item) {
    // Both bounds are exclusive, so 30001 to 39999 count as souls. A type with no hero row falls
    // through to the item's own picture.
    if (item.type > 30000 && item.type < 40000)
        if (auto hero = data::HeroData::hero.getValue(item.type))
            return common::Res::getHeroIconTextures(hero->show);
    return item.picture;
}

void BagWidget::WidgetNumberToTextField(int num, float x, float y, const std::string& fontName,
                                        const std::string& ago, float size, engine::HAlign hAlign) {
    // Recorded before the early return, so number() is current even when no text is made.
    number_ = num;
    if (_textFontNumber || !parent()) return;
    _textFontNumber = L::text(x, y, 85, 32, size, 0xFFFFFF, hAlign, ago + std::to_string(num));
    auto format = _textFontNumber->format();
    format.font = fontName;
    _textFontNumber->setFormat(format);
    _textFontNumber->setTouchable(false);
    parent()->addChild(_textFontNumber);
}

}  // namespace game::view::pack
