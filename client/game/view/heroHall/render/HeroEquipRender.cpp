/*
 * Draws one equipment slot and reports taps on it. New data goes through onDataChanged, which
 * keeps the entry in item_ and redraws from it; a tap dispatches that same entry, and HeroDialog
 * decides what to open. The selection mark is handed in from outside and may be null.
 */
#include "client/game/view/heroHall/render/HeroEquipRender.h"

#include "client/com/view/EventType.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/game/common/Res.h"
#include "client/game/data/WidgetData.h"
#include "client/game/view/comm/SelectionClip.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::heroHall::render {

using L = viewBase::WidgetLayout;

HeroEquipRender::HeroEquipRender(engine::Ptr<engine::DisplayObject> selectedAnimation)
    : selectedAnimation_(std::move(selectedAnimation)) {
    // The cell presses as one button: the other controls go into its content, bottom to top.
    for (const auto& part : std::initializer_list<engine::Ptr<engine::DisplayObject>>{
             tag_equip, ico_equip, quality, txt_level, tag_add}) {
        // Made untouchable so that a touch on a picture or label reaches the button beneath.
        part->setTouchable(false);
        but_bg->contents()->addChild(part);
    }
    setSize(98, 98);
    tap_ = but_bg->addEventListener(engine::Event::TRIGGERED, [this](engine::Event&) { onClick(); });
}

void HeroEquipRender::onDataChanged() {
    const auto* w = std::any_cast<std::shared_ptr<game::data::WidgetData>>(&data());
    item_ = w ? *w : nullptr;
    // The picture decides between the two looks: with one, the item is shown; without one, the
    // slot-type mark takes its place. A level of 0 leaves the text blank, while 5 reads "+5".
    const bool hasPicture = item_ && !item_->picture.empty();
    txt_level->setText(item_ && item_->level > 0 ? "+" + std::to_string(item_->level) : "");
    if (hasPicture) ico_equip->setTexture(L::texture(item_->picture));
    ico_equip->setVisible(hasPicture);
    tag_equip->setVisible(!hasPicture);
    if (item_) tag_equip->setTexture(L::texture(common::Res::getTypeEquipTextures(item_->sort)));
    quality->setTexture(L::texture(common::Res::getQualityToolTextures(item_ ? item_->quality : 0)));
    tag_add->setVisible(item_ && item_->hasBestEquip);
}

void HeroEquipRender::onSelectedChanged() {
    // Empty slots (id 0 or below) take no mark. The position 49, 49 is the middle of the 98 by 98
    // cell.
    if (!isSelected() || !item_ || item_->id <= 0 || !selectedAnimation_) return;
    selectedAnimation_->setPosition(49, 49);
    addChild(selectedAnimation_);
}

void HeroEquipRender::onClick() {
    // An empty slot with an entry is sent too, which is how HeroDialog comes to offer the bag; a
    // cell without data stays silent.
    if (item_) com::view::ViewDispatcher::dispatch(com::view::EventType::UPDATE_BODYEQUIP_SELECTED, item_);
}

void HeroEquipRender::dispose() {
    tap_.disconnect();
    // The mark is released from this cell while the pointer to it is still held, so this has to
    // precede the reset.
    comm::SelectionClip::releaseFrom(*this, selectedAnimation_.get());
    selectedAnimation_.reset();
    engine::ListItemRenderer::dispose();
}

}  // namespace game::view::heroHall::render
