#include "client/game/view/email/EmailReward.h"

#include "client/com/langue/Langue.h"
#include "client/com/utils/RollTips.h"
#include "client/game/common/Res.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/RoleShow.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "client/game/view/viewBase/WidgetLayout.h"

namespace game::view::email {

using L = viewBase::WidgetLayout;

constexpr const char* MAIL_PICTURE = "ui_button_mail";

EmailReward::EmailReward() {
    view = std::make_shared<engine::Sprite>();
    bgBtn = L::button("ui_daojukuangdi", 0, 0);
    bgBtn->setName("bg");
    view->addChild(bgBtn);
    icon = L::image(MAIL_PICTURE, 7, 7, 84, 84);
    icon->setName("icon");
    _quality = L::image("ui_daojukuang01", 0, 0);
    _quality->setName("quality");
    _hun = L::image("ui_yingxionghun_tubiao_02", 58, 0);
    _hun->setName("hun");
    _hun->setVisible(false);
    text_num = L::text(6, 66, 90, 28, 20, 0xFFFFFF, engine::HAlign::Left);
    text_num->setName("txt_num");
    for (const engine::Ptr<engine::DisplayObject>& c :
         std::initializer_list<engine::Ptr<engine::DisplayObject>>{icon, _quality, _hun, text_num})
        bgBtn->contents()->addChild(c);
}

EmailReward::Look EmailReward::lookOf(int type, int num, int custom) {
    Look look{MAIL_PICTURE, common::Res::getQualityToolTextures(0), "x " + std::to_string(num), false, {}};
    switch (type) {
        case 0:
            return look;
        case 1:
            look.picture = "ui_tubiao_jinbi_da";
            return look;
        case 2:
            look.picture = "ui_tubiao_zuanshi_da";
            return look;
        case 3:
            look.picture = "icon_3";
            return look;
        case 5: {
            auto hero = data::HeroData::hero.getValue(num);
            if (!hero) {
                look.missing = com::langue::Langue::getLangue("NO_HERO_Value") + std::to_string(num);
                return look;
            }
            if (auto show = data::RoleShow::hash.getValue(hero->show)) look.picture = show->photo;
            look.frame = common::Res::getQualityHeroTextures(custom);
            look.count = "x 1";
            return look;
        }
        default: {
            auto goods = data::Goods::goods.getValue(type);
            if (!goods) {
                look.missing = com::langue::Langue::getLangue("NO_Goods_Value") + std::to_string(type);
                return look;
            }
            look.picture = goods->picture;
            look.frame = common::Res::getQualityToolTextures(static_cast<int>(goods->quality));
            look.soul = type > 30000 && type < 40000;
            return look;
        }
    }
}

void EmailReward::draw(const Look& look) {
    view->setVisible(true);
    _quality->setVisible(true);
    icon->setVisible(true);
    icon->setTexture(viewBase::LayoutKit::texture(look.picture));
    _quality->setTexture(viewBase::LayoutKit::texture(look.frame));
    text_num->setText(look.count);
    _hun->setVisible(look.soul);
    if (!look.missing.empty()) com::utils::RollTips::add(look.missing);
}

void EmailReward::setItem(int type, int num, int custom) {
    draw(lookOf(type, num, custom));
}

void EmailReward::setMailPicture() {
    Look look = lookOf(0, 0, 0);
    look.count.clear();
    draw(look);
}

void EmailReward::setEmpty() {
    view->setVisible(false);
    _hun->setVisible(false);
    text_num->setText("");
}

}  // namespace game::view::email
