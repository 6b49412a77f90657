#include "client/game/view/blacksmith/render/BallRender.h"

#include "client/game/common/Res.h"
#include "client/game/data/WidgetData.h"
#include "client/game/view/comm/SelectionClip.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "engine/ui/List.h"

namespace game::view::blacksmith::render {

using L = viewBase::WidgetLayout;

BallRender::BallRender(engine::Ptr<engine::DisplayObject> selectedAnimation)
    : selectedAnimation_(std::move(selectedAnimation)) {
    // The cell presses as one button: the other controls go into its content.
    for (const auto& part : std::initializer_list<engine::Ptr<engine::DisplayObject>>{icon, quality, lv}) {
        part->setTouchable(false);
        bgBut->contents()->addChild(part);
    }
    setSize(SIZE, SIZE);
}

void BallRender::onDataChanged() {
    const auto* g = std::any_cast<std::shared_ptr<data::WidgetData>>(&data());
    gem_ = g ? *g : nullptr;
    // The shared clip leaves a redrawn cell; taking it off every cell at each redraw would lose the
    // highlight whenever the list draws another cell after the selected one.
    comm::SelectionClip::releaseFrom(*this, selectedAnimation_.get());
    const bool real = gem_ && gem_->id > 0;
    icon->setVisible(real);
    if (real) icon->setTexture(L::texture(gem_->picture));
    quality->setTexture(L::texture(common::Res::getQualityToolTextures(real ? gem_->quality : 0)));
    lv->setText(real ? "Lv " + std::to_string(gem_->level) : "");
}

void BallRender::onSelectedChanged() {
    if (!isSelected() || !gem_ || gem_->id <= 0 || !selectedAnimation_) return;
    if (owner() && owner()->isScrolling()) return;
    comm::SelectionClip::place(*selectedAnimation_, 0, 0);
    addChild(selectedAnimation_);
}

void BallRender::dispose() {
    comm::SelectionClip::releaseFrom(*this, selectedAnimation_.get());
    selectedAnimation_.reset();
    engine::ListItemRenderer::dispose();
}

}  // namespace game::view::blacksmith::render
