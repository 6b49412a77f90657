/*
 * Extends the equipment cell with a get-more caption and its own tap handling. The base class
 * draws the item first, then onDataChanged adjusts the caption and the tag for records without an
 * id.
 */
#include "client/game/view/widget/HeroEquipBagRender.h"

#include "client/com/langue/Langue.h"
#include "client/com/view/EventType.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/game/data/WidgetData.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "engine/ui/List.h"

namespace game::view::widget {

HeroEquipBagRender::HeroEquipBagRender(engine::Ptr<engine::DisplayObject> selectedAnimation)
    : HeroEquipRender(std::move(selectedAnimation)) {
    txt_get = viewBase::WidgetLayout::text(4, 34, 90, 30, 21, 0x00FF00, engine::HAlign::Center,
                                           com::langue::Langue::getLangue("get_goods"));
    txt_get->setTouchable(false);
    but_bg->contents()->addChild(txt_get);
    setSize(100, 100);
}

void HeroEquipBagRender::onDataChanged() {
    HeroEquipRender::onDataChanged();
    txt_get->setVisible(false);
    if (!item_) return;
    // Id 0 marks a record that is no owned item: with isPack false it is the get-more cell, with
    // isPack true it shows tag_equip.
    const bool getMore = item_->id == 0 && !item_->isPack;
    txt_get->setVisible(getMore);
    tag_equip->setVisible(item_->id == 0 && item_->isPack);
}

void HeroEquipBagRender::onClick() {
    if (!item_) return;
    // The list's selection moves before the event goes out, so receivers find it up to date.
    if (auto* list = owner()) list->setSelectedIndex(static_cast<int>(index()));
    com::view::ViewDispatcher::dispatch(com::view::EventType::SELECT_HERO_EQUIP, item_);
}

}  // namespace game::view::widget
