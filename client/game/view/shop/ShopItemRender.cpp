/*
 * Fills one shop cell from its ShopData row; the constructor sets what stays the same for every
 * offer, and onDataChanged sets the rest whenever the list hands over a row.
 */
#include "client/game/view/shop/ShopItemRender.h"

#include "client/com/langue/Langue.h"
#include "client/game/common/Res.h"
#include "client/game/data/ShopData.h"
#include "client/game/view/shop/ShopDlg.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::shop {

using L = viewBase::WidgetLayout;

ShopItemRender::ShopItemRender() {
    setSize(246, 421);
    buy_Scale9Button->setText(com::langue::Langue::getLangue("buy"));
    // The cell's selection buys; the button has no action of its own.
    buy_Scale9Button->setTouchable(false);
    // Hidden until a row supplies a picture, so a cell without data shows none.
    icon->setVisible(false);
}

void ShopItemRender::onDataChanged() {
    const auto* row = std::any_cast<std::shared_ptr<game::data::ShopData>>(&data());
    if (!row || !*row) return;
    setName("shop_" + std::to_string((*row)->id));
    goodsName->setText((*row)->name);
    // The same rounded-up total that ShopDlg::canBuy compares with the diamonds, so the shown
    // price and the test agree.
    costValue->setText(std::to_string(ShopDlg::price(**row)));
    icon->setVisible(true);
    icon->setTexture(L::texture((*row)->picture));
    goods_quality->setTexture(L::texture(common::Res::getQualityToolTextures((*row)->quality)));
    count->setText("x " + std::to_string((*row)->count));
}

}  // namespace game::view::shop
