#include "client/game/view/gameover/WinGoodsIcoRender.h"

#include "client/game/common/Res.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::gameover {

using game::view::viewBase::WidgetLayout;

WinGoodsIcoRender::WinGoodsIcoRender() {
    addChild(WidgetLayout::image("ui_daojukuangdi", 18, 0, 98, 98));
    icon = WidgetLayout::image("icon_201002", 22, 4, 89, 89);
    icon_quality = WidgetLayout::image("ui_daojukuang01", 18, 0, 98, 98);
    goodsName = WidgetLayout::text(18, 98, 98, 32, 18, 0xFFFFFF, engine::HAlign::Center);
    // One line under the frame: a long name shrinks rather than wrapping up onto the icon.
    goodsName->setMultiline(false);
    goodsName->setAutoScale(true);
    addChild(icon);
    addChild(icon_quality);
    addChild(goodsName);
    setSize(kWidth, kHeight);
    setName("WinGoodsIcoRender");
}

void WinGoodsIcoRender::onDataChanged() {
    const auto* row = std::any_cast<std::shared_ptr<game::data::Goods>>(&data());
    if (!row || !*row) return;
    const auto& item = **row;
    auto res = game::common::Res::instance();
    if (auto tex = res->getGoodIconTexture(item.type)) icon->setTexture(tex);
    if (auto tex = res->getQualityToolTexture(item.quality)) icon_quality->setTexture(tex);
    goodsName->setText(item.name);
}

}  // namespace game::view::gameover
