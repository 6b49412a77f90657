#include "client/game/view/picture/PictureInfoView.h"

#include "client/com/langue/Langue.h"
#include "client/game/data/SkillData.h"
#include "client/game/view/tavern/TavernReveal.h"
#include "client/game/view/viewBase/LayoutKit.h"

namespace game::view::picture {

using com::langue::Langue;

void PictureInfoView::init() {
    setName("PictureInfoView");
    enableTween = true;
    for (const auto& c : children()) c->setTouchable(false);
    clickBackroundClose();
}

void PictureInfoView::show() {
    heroData = nullptr;
    if (const auto* h = std::any_cast<std::shared_ptr<game::data::HeroData>>(&_parameter)) heroData = *h;
    setToCenter();
    if (!enableTween) openTweenComplete();
}

void PictureInfoView::openTweenComplete() {
    if (!card_) {
        card_ = com::view::Clickable::create<heroHall::render::HeroCardShow>();
        card_->setName("heroShow");
        card_->setPosition(CARD_X, CARD_Y);
        addChild(card_);
    }
    fill();
    card_->updata(heroData);
}

void PictureInfoView::fill() {
    if (!heroData) return;
    txt_weapon->setText(tavern::TavernReveal::item("Equip_type", heroData->weapon));
    txt_pos->setText(tavern::TavernReveal::item("hero_job", heroData->job));
    txt_des->setText(heroData->des);
    txt_des1->setText(Langue::getLangue("Expert_Location"));
    txt_des2->setText(Langue::getLangue("Usual_Weapons"));
    std::vector<std::shared_ptr<game::data::SkillData>> found;
    for (auto id : {heroData->skill1, heroData->skill2, heroData->skill3})
        if (auto s = game::data::SkillData::getSkill(id)) found.push_back(s);
    for (std::size_t i = 0; i < 3; ++i) {
        const bool has = i < found.size();
        skill[i]->setVisible(has);
        skill[i]->setTouchable(has);
        if (has) skill[i]->setTexture(viewBase::LayoutKit::texture(found[i]->skillIcon));
        txtSkill[i]->setText(has ? found[i]->desc : "");
    }
}

void PictureInfoView::close() {
    if (auto bg = background()) {
        bg->removeFromParent(true);
        setBackground(nullptr);
    }
    PictureInfoViewBase::close();
}

void PictureInfoView::dispose() {
    if (isDisposed()) return;
    if (card_) card_->removeFromParent(true);
    card_.reset();
    heroData.reset();
    PictureInfoViewBase::dispose();
}

}  // namespace game::view::picture
