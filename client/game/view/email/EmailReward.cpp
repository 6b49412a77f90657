/*
 * Shows a mail attachment on a slot of the layout. setData() tells its inputs apart by the type
 * held in the std::any, lookOf() turns an attachment into texture names and text without touching
 * a display object, and draw() applies that result to the children which the constructor looked up
 * by name.
 */
#include "client/game/view/email/EmailReward.h"

#include "client/com/langue/Langue.h"
#include "client/com/utils/RollTips.h"
#include "client/game/common/Res.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/RoleShow.h"
#include "client/game/net/message/MailData.h"
#include "client/game/view/viewBase/LayoutKit.h"

namespace game::view::email {

constexpr const char* MAIL_PICTURE = "ui_button_mail";

EmailReward::EmailReward(engine::Ptr<engine::Sprite> container, bool isAutoInit)
    : View(isAutoInit), view(std::move(container)) {
    // The container must hold children with these names and types, because the pointers are used
    // without a check from here on.
    bgBtn = std::dynamic_pointer_cast<engine::Button>(view->getChildByName("bg"));
    icon = std::dynamic_pointer_cast<engine::Image>(view->getChildByName("icon"));
    _quality = std::dynamic_pointer_cast<engine::Image>(view->getChildByName("quality"));
    _hun = std::dynamic_pointer_cast<engine::Image>(view->getChildByName("hun"));
    text_num = std::dynamic_pointer_cast<engine::TextField>(view->getChildByName("txt_num"));
    for (const engine::Ptr<engine::DisplayObject>& c :
         std::initializer_list<engine::Ptr<engine::DisplayObject>>{icon, _quality, _hun, text_num})
        bgBtn->contents()->addChild(c);
    _hun->setVisible(false);
}

EmailReward::Look EmailReward::lookOf(int type, int num, int custom) {
    // The defaults are already a complete look, so the cases change only what differs. They also
    // remain when a table has no row for the attachment.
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
        // For a hero, num is the hero's id and not an amount, so the count is fixed at "x 1" and
        // custom chooses the frame.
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
        // Any other type is itself the id of a goods row, and num stays the amount.
        default: {
            auto goods = data::Goods::goods.getValue(type);
            if (!goods) {
                look.missing = com::langue::Langue::getLangue("NO_Goods_Value") + std::to_string(type);
                return look;
            }
            look.picture = goods->picture;
            look.frame = common::Res::getQualityToolTextures(static_cast<int>(goods->quality));
            // Both bounds are exclusive: 30001 and 39999 get the soul mark, 30000 and 40000 do
            // not.
            look.soul = type > 30000 && type < 40000;
            return look;
        }
    }
}

void EmailReward::draw(const Look& look) {
    view->setVisible(true);
    _quality->setVisible(true);
    setVisible(true);
    icon->setVisible(true);
    icon->setTexture(viewBase::LayoutKit::texture(look.picture));
    _quality->setTexture(viewBase::LayoutKit::texture(look.frame));
    text_num->setText(look.count);
    _hun->setVisible(look.soul);
    // The tip is raised here so that lookOf() stays free of side effects on the screen.
    if (!look.missing.empty()) com::utils::RollTips::add(look.missing);
}

void EmailReward::setData(const std::any& x) {
    if (const auto* item = std::any_cast<net::message::MailData::Item>(&x)) {
        draw(lookOf(item->type, item->num, item->custom));
        return;
    }
    // An empty value hides the whole slot and also resets frame, count and soul mark, so nothing
    // of the former attachment remains.
    if (!x.has_value()) {
        view->setVisible(false);
        _quality->setVisible(false);
        setVisible(false);
        icon->setVisible(false);
        _quality->setTexture(viewBase::LayoutKit::texture(common::Res::getQualityToolTextures(0)));
        text_num->setText("");
        _hun->setVisible(false);
        return;
    }
    // The look for num 0 would read "x 0", so its count is cleared before drawing.
    Look look = lookOf(0, 0, 0);  // "1": the mail picture without a count
    look.count.clear();
    draw(look);
}

}  // namespace game::view::email
