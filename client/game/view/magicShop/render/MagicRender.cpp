#include "client/game/view/magicShop/render/MagicRender.h"

#include "client/game/common/Res.h"
#include "client/game/data/Goods.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::magicShop::render {

using L = viewBase::WidgetLayout;

MagicRender::MagicRender() {
    but_bg = L::button("ui_daojukuangdi", SIZE / 2, SIZE / 2, SIZE, SIZE);
    but_bg->setPivotX(SIZE / 2);
    but_bg->setPivotY(SIZE / 2);
    _picture = L::image("ui_daojukuangdi", 4, 4, 90, 90);
    _quality = L::image("ui_daojukuang01", 0, 0, SIZE, SIZE);
    _selectedImage = L::image("ui_kexuanzhuangtai2", 60, 60);
    txt_Lv = L::text(8, 68, 80, 26, 18, 0xFFFFFF, engine::HAlign::Right);
    for (const auto& c : {std::static_pointer_cast<engine::DisplayObject>(_picture),
                          std::static_pointer_cast<engine::DisplayObject>(_quality),
                          std::static_pointer_cast<engine::DisplayObject>(_selectedImage),
                          std::static_pointer_cast<engine::DisplayObject>(txt_Lv)})
        but_bg->contents()->addChild(c);
    addChild(but_bg);
    registerField("but_bg", but_bg);
    _picture->setVisible(false);
    _selectedImage->setVisible(false);
    but_bg->addEventListener(engine::Event::TRIGGERED, delegate(&MagicRender::onButton));
}

void MagicRender::setData(std::shared_ptr<data::GetMagicOrbs> value) {
    data_ = std::move(value);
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
        _quality->setTexture(
            L::texture(common::Res::getQualityToolTextures(row ? row->quality : data_->quality)));
        txt_Lv->setText("Lv " + std::to_string(data_->level));
    }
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
    if (!rock_) rock_ = RockTween::make(but_bg, false);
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
