/*
 * Fills one exchange cell from the ConvertEntry set as its data, and leaves the cell as it is when
 * there is no entry or no item.
 */
#include "client/game/view/arena/ConvertItemView.h"

#include <algorithm>

#include "client/game/data/Goods.h"
#include "client/game/view/viewBase/LayoutKit.h"

namespace game::view::arena {

using viewBase::LayoutKit;

void ConvertItemView::onDataChanged() {
    const auto* e = std::any_cast<ConvertEntry>(&data());
    if (!e || !e->widget) return;
    ico->setTexture(LayoutKit::texture(e->widget->picture));
    // The size must follow the new texture before the centring in the 98-unit square: a picture 60
    // wide lands at x = (98 - 60) / 2 = 19.
    ico->readjustSize();
    ico->setPosition((98 - ico->width()) / 2, (98 - ico->height()) / 2);
    ico->setVisible(true);
    // Quality 0 or below takes the frame of quality 1.
    head->setTexture(LayoutKit::texture("ui_daojukuang0" + std::to_string(std::max(1, e->widget->quality))));
    txtFightNum->setText(std::to_string(e->price));
    txtName->setText(e->widget->name);
    hun->setVisible(isHeroSoul(e->widget->type));
}

}  // namespace game::view::arena
