/*
 * Shows one orb record in a cell and turns taps on it into a choice. setData redraws the cell from
 * the record, including its shake and check mark, and setSelected writes the choice back to that
 * same shared record. A tap goes to onTap if one is set; otherwise it flips the choice.
 */
#include "client/game/view/magicShop/render/MagicRender.h"

#include "client/game/common/Res.h"
#include "client/game/data/Goods.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::magicShop::render {

using L = viewBase::WidgetLayout;

MagicRender::MagicRender() {
    // The four move into the button, so they shake and press with it.
    for (const auto& c : {std::static_pointer_cast<engine::DisplayObject>(_picture),
                          std::static_pointer_cast<engine::DisplayObject>(_quality),
                          std::static_pointer_cast<engine::DisplayObject>(_selectedImage),
                          std::static_pointer_cast<engine::DisplayObject>(txt_Lv)}) {
        // Each part is taken from its old parent and added in list order, so the level text is
        // drawn above the picture, frame and check mark.
        c->removeFromParent();
        but_bg->contents()->addChild(c);
    }
    _picture->setVisible(false);
    _selectedImage->setVisible(false);
    but_bg->addEventListener(engine::Event::TRIGGERED, delegate(&MagicRender::onButton));
}

void MagicRender::setData(std::shared_ptr<data::GetMagicOrbs> value) {
    data_ = std::move(value);
    // Hidden first, so a reused cell does not keep the last orb's picture when the new record is
    // empty or its item is unknown.
    _selectedImage->setVisible(false);
    _picture->setVisible(false);
    if (!data_) return;
    if (data_->type == 0) {
        _quality->setTexture(L::texture("ui_daojukuang01"));
        txt_Lv->setText("");
    } else {
        auto row = game::data::Goods::goods.getValue(data_->type);
        if (row) {
            _picture->setTexture(L::texture(row->picture));
            _picture->setVisible(true);
        }
        // The item's quality wins over the record's own, which serves only when the item is not
        // found.
        _quality->setTexture(
            L::texture(common::Res::getQualityToolTextures(row ? row->quality : data_->quality)));
        txt_Lv->setText("Lv " + std::to_string(data_->level));
    }
    // Set on every redraw, since the cell may still be shaking for its previous record.
    data_->rock ? startRock() : stopRock();
    _selectedImage->setVisible(data_->selected);
}

void MagicRender::setSelected(bool on) {
    if (data_) data_->selected = on;
    _selectedImage->setVisible(on);
}

void MagicRender::onButton(engine::Event&) {
    if (!data_ || data_->type == 0) return;
    if (onTap) {
        onTap(*this);
        return;
    }
    setSelected(!data_->selected);
}

void MagicRender::startRock() {
    // Made once, at the first shake, so the resting position is the button's position at that
    // moment.
    if (!rock_) rock_ = RockTween::make(but_bg, false);
    // Stopping first clears a running cycle and returns the button to rest; otherwise a second
    // start would run two cycles at once and shift the position.
    rock_->stop();
    rock_->rightRotation();
    rocking_ = true;
}

void MagicRender::stopRock() {
    if (rock_) rock_->stop();
    rocking_ = false;
}

void MagicRender::dispose() {
    stopRock();
    com::view::Clickable::dispose();
}

}  // namespace game::view::magicShop::render
