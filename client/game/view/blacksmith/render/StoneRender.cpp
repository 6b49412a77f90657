/*
 * Fills one cell of the picker from the list's data and turns a tap on it into an event on the
 * list. onDataChanged redraws the controls for each new row, and onSelectedChanged brings the
 * selection clip into the cell. The clip is passed in from outside, so the cell gives it back
 * before showing other data and before it is disposed.
 */
#include "client/game/view/blacksmith/render/StoneRender.h"

#include "client/game/common/Res.h"
#include "client/game/data/Goods.h"
#include "client/game/view/comm/SelectionClip.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "engine/ui/List.h"

namespace game::view::blacksmith::render {

using L = viewBase::WidgetLayout;

StoneRender::StoneRender(engine::Ptr<engine::DisplayObject> selectedAnimation)
    : selectedAnimation_(std::move(selectedAnimation)) {
    // The cell presses as one button: the other controls go into its content.
    for (const auto& part : std::initializer_list<engine::Ptr<engine::DisplayObject>>{icon, quality, count}) {
        part->setTouchable(false);
        btn_bg->contents()->addChild(part);
    }
    setSize(SIZE, SIZE);
    tap_ = btn_bg->addEventListener(engine::Event::TRIGGERED, [this](engine::Event& e) {
        // The button's own event ends here and SELECT goes out from the list instead; a cell
        // without a stone or an owner sends nothing.
        e.stopPropagation();
        if (stone_ && owner()) owner()->dispatchEventWith(SELECT, true, stone_);
    });
}

void StoneRender::onDataChanged() {
    const auto* stone = std::any_cast<std::shared_ptr<data::Goods>>(&data());
    stone_ = stone ? *stone : nullptr;
    setName("kind" + std::to_string(index()));
    // The cell may still hold the clip from its previous row, so it lets go first; the last line
    // takes the clip again if the new row is selected.
    comm::SelectionClip::releaseFrom(*this, selectedAnimation_.get());
    icon->setVisible(stone_ != nullptr);
    if (!stone_) {
        quality->setTexture(L::texture(common::Res::getQualityToolTextures(0)));
        count->setText("");
        return;
    }
    icon->setTexture(L::texture(stone_->picture));
    quality->setTexture(L::texture(common::Res::getQualityToolTextures(stone_->quality)));
    count->setText("x " + std::to_string(stone_->pile));
    count->setColor(stone_->pile == 0 ? 0xFF0000 : 0x00FF00);
    if (isSelected()) onSelectedChanged();
}

void StoneRender::onSelectedChanged() {
    // Only taking the clip is handled here, so deselecting returns at once. An empty cell never
    // takes it, nor does any cell while the list scrolls.
    if (!isSelected() || !stone_ || !selectedAnimation_ || selectedAnimation_->parent() == this) return;
    if (owner() && owner()->isScrolling()) return;
    comm::SelectionClip::place(*selectedAnimation_, 0, 0);
    addChild(selectedAnimation_);
}

void StoneRender::dispose() {
    tap_.disconnect();
    // This has to come before the reset below, because releasing needs the pointer to the clip.
    comm::SelectionClip::releaseFrom(*this, selectedAnimation_.get());
    selectedAnimation_.reset();
    engine::ListItemRenderer::dispose();
}

}  // namespace game::view::blacksmith::render
