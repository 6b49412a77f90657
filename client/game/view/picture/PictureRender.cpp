#include "client/game/view/picture/PictureRender.h"

#include "client/game/common/Res.h"
#include "client/game/view/viewBase/LayoutKit.h"

namespace game::view::picture {

void PictureRender::onDataChanged() {
    const auto* hero = std::any_cast<std::shared_ptr<game::data::HeroData>>(&data());
    if (!hero || !*hero) return;
    setName("hero_" + std::to_string((*hero)->type));
    txt_name->setText((*hero)->name);
    const auto texture = viewBase::LayoutKit::texture(common::Res::getHeroIconTextures((*hero)->show));
    if (!portrait_) {
        // Made once; later heroes only swap the picture.
        portrait_ = std::make_shared<engine::Image>(texture);
        portrait_->setPosition(4, 4);
        portrait_->setWidth(90);
        portrait_->setHeight(90);
        portrait_->setTouchable(false);
        bg->contents()->addChild(portrait_);
        bg->contents()->addChild(ico_hero);
        bg->contents()->addChild(txt_name);
    } else {
        portrait_->setTexture(texture);
    }
    if ((*hero)->isGet())
        setFilter(std::nullopt);
    else
        setFilter(engine::ColorMatrix::greyscale());
}

}  // namespace game::view::picture
