/*
 * Draws one experience potion with its gain and owned count, and dispatches the potion's row when
 * tapped. onDataChanged stores the row that the tap handler later sends, so the two always refer
 * to the same potion.
 */
#include "client/game/view/heroHall/render/HeroExpGridRender.h"

#include "client/com/view/EventType.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/game/common/Res.h"
#include "client/game/data/Goods.h"
#include "client/game/data/WidgetData.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::heroHall::render {

using L = viewBase::WidgetLayout;

HeroExpGridRender::HeroExpGridRender() {
    // The cell presses as one button: the other controls go into its content.
    for (const auto& part :
         std::initializer_list<engine::Ptr<engine::DisplayObject>>{icon, quality, txt_add, txt_count}) {
        part->setTouchable(false);
        btn_bg->contents()->addChild(part);
    }
    setSize(98, 98);
    tap_ = btn_bg->addEventListener(engine::Event::TRIGGERED, [this](engine::Event&) {
        // The count is not checked here: a potion with none owned still sends its row, and
        // HeroDialog answers by showing the item's information.
        if (row_) com::view::ViewDispatcher::dispatch(com::view::EventType::USE_EXP, row_);
    });
}

void HeroExpGridRender::onDataChanged() {
    const auto* g = std::any_cast<std::shared_ptr<game::data::Goods>>(&data());
    row_ = g ? *g : nullptr;
    // Without a row the controls keep what they last showed, and taps send nothing because row_ is
    // null.
    if (!row_) return;
    auto picture = common::Res::instance()->getGoodIconTexture(row_->type);
    // The icon looked up by type comes first; the row's own picture is the fallback when that
    // lookup gives nothing.
    icon->setTexture(picture ? picture : L::texture(row_->picture));
    quality->setTexture(L::texture(common::Res::getQualityToolTextures(row_->quality)));
    txt_add->setText("+" + std::to_string(row_->magicIndex));
    const auto n = game::data::WidgetData::pileByType(row_->type);
    txt_count->setText("x " + std::to_string(n));
    // Red marks a potion the player has run out of, white one in stock.
    txt_count->setColor(n == 0 ? 0xFF0000 : 0xFFFFFF);
}

void HeroExpGridRender::dispose() {
    tap_.disconnect();
    engine::ListItemRenderer::dispose();
}

}  // namespace game::view::heroHall::render
