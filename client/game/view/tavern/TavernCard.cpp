/*
 * Builds a small hero card and fills it from a hero row. init creates the widgets once and ends by
 * drawing the blank card; later updata calls only swap textures, text and visibility. The stars
 * have their own call, updataStar, because the lit count is not taken from the hero row.
 */
#include "client/game/view/tavern/TavernCard.h"

#include "client/game/common/Res.h"
#include "client/game/view/heroHall/render/HeroCardShow.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "engine/display/Sprite.h"

namespace game::view::tavern {

using L = viewBase::WidgetLayout;
using common::Res;

TavernCard::TavernCard() : View(true) {}

int TavernCard::grade(int quality) {
    return heroHall::render::HeroCardShow::gradeOf(quality);
}

void TavernCard::init() {
    // The frame is the hall's large card picture, shrunk with the small card.
    card = L::image(Res::getCardIconTextures(1), 0, 0, 216, 279);
    auto frame = std::make_shared<engine::Sprite>();
    // The two factors differ, about 0.556 and 0.573, so that the 216 by 279 picture fills exactly
    // 120 by 160.
    frame->setScaleX(120.f / 216.f);
    frame->setScaleY(160.f / 279.f);
    // The card picture takes the card's touches (the offers open the hero card on them).
    frame->addChild(card);
    addChild(frame);
    portrait = L::image("photo_30001", 10, 14);
    portrait->setTouchable(false);
    addChild(portrait);
    job = L::image("ui_texingtubiao_01", 4, 4);
    job->setTouchable(false);
    addChild(job);
    txt_name = L::text(0, 112, WIDTH, 22, 16, 0xFFFFFF, engine::HAlign::Center);
    addChild(txt_name);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // The stars start at x 2, 25, 48, 71 and 94; being 28 wide, neighbours overlap by 5.
        stars[i] = L::image("ui_star_dim", 2 + 23.f * static_cast<float>(i), 132, 28, 28);
        stars[i]->setTouchable(false);
        addChild(stars[i]);
    }
    registerField("txt_name", txt_name);
    // Must stay last, since updata touches the widgets created above without checking them.
    updata(nullptr);
}

void TavernCard::updata(const std::shared_ptr<game::data::HeroData>& hero) {
    hero_ = hero;
    card->setTexture(viewBase::LayoutKit::texture(Res::getCardIconTextures(hero ? hero->quality : 1)));
    portrait->setVisible(hero != nullptr);
    job->setVisible(hero != nullptr);
    for (auto& s : stars) s->setVisible(hero != nullptr);
    if (!hero) {
        txt_name->setText("");
        return;
    }
    portrait->setTexture(viewBase::LayoutKit::texture(Res::getHeroIconTextures(hero->show)));
    job->setTexture(viewBase::LayoutKit::texture(Res::getJobIconTextures(hero->job)));
    // A grade of 2 gives the name followed by " +2"; grade 0 adds nothing.
    const int g = grade(hero->quality);
    txt_name->setText(hero->name + (g > 0 ? " +" + std::to_string(g) : ""));
}

void TavernCard::updataStar(int n) {
    // The number is kept as passed: 7 lights all five stars while litStars() returns 7, and 0 or
    // less lights none.
    lit_ = n;
    for (std::size_t i = 0; i < stars.size(); ++i)
        stars[i]->setTexture(
            viewBase::LayoutKit::texture(static_cast<int>(i) < n ? "ui_star_lit" : "ui_star_dim"));
}

}  // namespace game::view::tavern
