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
    btn_bg = L::button("ui_daojukuangdi", 0, 0, 98, 98);
    btn_bg->setName("btn_bg");
    addChild(btn_bg);
    icon = L::image("ui_daojukuangdi", 4, 4, 90, 90);
    icon->setName("icon");
    quality = L::image(common::Res::getQualityToolTextures(0), 0, 0, 98, 98);
    count = L::text(8, 62, 84, 30, 20, 0x00FF00, engine::HAlign::Left);
    count->setName("count");
    for (const auto& part : std::initializer_list<engine::Ptr<engine::DisplayObject>>{icon, quality, count}) {
        part->setTouchable(false);
        btn_bg->contents()->addChild(part);
    }
    setSize(SIZE, SIZE);
    tap_ = btn_bg->addEventListener(engine::Event::TRIGGERED, [this](engine::Event& e) {
        e.stopPropagation();
        if (stone_ && owner()) owner()->dispatchEventWith(SELECT, true, stone_);
    });
}

void StoneRender::onDataChanged() {
    const auto* stone = std::any_cast<std::shared_ptr<data::Goods>>(&data());
    stone_ = stone ? *stone : nullptr;
    setName("kind" + std::to_string(index()));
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
    if (!isSelected() || !stone_ || !selectedAnimation_ || selectedAnimation_->parent() == this) return;
    if (owner() && owner()->isScrolling()) return;
    comm::SelectionClip::place(*selectedAnimation_, 0, 0);
    addChild(selectedAnimation_);
}

void StoneRender::dispose() {
    tap_.disconnect();
    comm::SelectionClip::releaseFrom(*this, selectedAnimation_.get());
    selectedAnimation_.reset();
    engine::ListItemRenderer::dispose();
}

}  // namespace game::view::blacksmith::render
