/*
 * Moves the picture, price and currency mark into the button's content, then fills them from the
 * data given.
 */
#include "client/game/view/magicShop/render/SarahRenderView.h"

#include "client/game/common/Res.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::magicShop::render {

using L = viewBase::WidgetLayout;

SarahRenderView::SarahRenderView() {
    for (const engine::Ptr<engine::DisplayObject>& c :
         std::initializer_list<engine::Ptr<engine::DisplayObject>>{Icon, goodsValue, Chips}) {
        // Taken out of the old parent before joining the button, in drawing order, so the currency
        // mark ends up on top.
        c->removeFromParent();
        btn_bg->contents()->addChild(c);
    }
}

void SarahRenderView::setData(const Data& data) {
    Icon->setTexture(L::texture(data.icon));
    goodsValue->setText(std::to_string(data.moeny));
    Chips->setTexture(L::texture(common::Res::getCommTextures(data.moneyType)));
}

}  // namespace game::view::magicShop::render
