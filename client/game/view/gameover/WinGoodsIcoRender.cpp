/*
 * Fills one loot tile from its Goods row, with the icon chosen by item type and the frame by
 * quality.
 */
#include "client/game/view/gameover/WinGoodsIcoRender.h"

#include "client/game/common/Res.h"

namespace game::view::gameover {

WinGoodsIcoRender::WinGoodsIcoRender() {
    setName("WinGoodsIcoRender");
}

void WinGoodsIcoRender::onDataChanged() {
    const auto* row = std::any_cast<std::shared_ptr<game::data::Goods>>(&data());
    if (!row || !*row) return;
    const auto& item = **row;
    auto res = game::common::Res::instance();
    // A texture that is not found leaves the image as it was.
    if (auto tex = res->getGoodIconTexture(item.type)) icon->setTexture(tex);
    if (auto tex = res->getQualityToolTexture(item.quality)) icon_quality->setTexture(tex);
    goodsName->setText(item.name);
}

}  // namespace game::view::gameover
