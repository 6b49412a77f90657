/*
 * Builds a fixed pool of 18 hidden markers and binds them to the field's units in numbering order.
 * updateSeat assigns the heroes, places the markers and draws the face that tag selects, while a
 * timer that renews itself redraws the pool and flips tag after each pass. Both paths go through
 * drawFace, and hide stops the timer before the view is disposed.
 */
#include "client/game/view/embattle/EmBattleIndexView.h"

#include "client/game/data/HeroData.h"
#include "client/game/data/TollgateData.h"
#include "client/game/fight/Position.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/view/viewBase/LayoutKit.h"
#include "engine/core/Log.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace game::view::embattle {

using managers::HeroDataMgr;
using viewBase::LayoutKit;

namespace {
constexpr const char* NUMBER_FACE = "ui_dicengying03_jiemian";
}

EmBattleIndexView::EmBattleIndexView() : View(true) {
    setTouchable(false);
    for (auto& m : list) {
        m.root = std::make_shared<engine::Sprite>();
        m.img_bg = LayoutKit::image(NUMBER_FACE, 0, 0);
        m.text = LayoutKit::text(-10, -5, 50, 40, 26, 0xffffff);
        m.root->addChild(m.img_bg);
        m.root->addChild(m.text);
        m.root->setVisible(false);
        addChild(m.root);
    }
}

// For each cell index the player's hero comes first, then the enemy with the same index, and an
// empty seat uses up no number. With own heroes on seats 11 and 13 and an enemy on 22, the order
// is 11, 22, 13, so they show 1, 2 and 3.
std::vector<EmBattleIndexView::Hero> EmBattleIndexView::numberingOrder() {
    auto heroes = HeroDataMgr::instance();
    std::vector<Hero> order;
    for (int i = 0; i < 9; ++i) {
        for (const auto& h : heroes->hash.values())
            if (h && h->id > 0 && h->seat == 11 + i) {
                order.push_back(h);
                break;
            }
        if (auto enemy = heroes->battleHeros.getValue(21 + i)) order.push_back(enemy);
    }
    if (auto stage = managers::GameMgr::instance()->tollgateData)
        for (const auto& help : stage->helpHeroList()) order.push_back(help);
    return order;
}

void EmBattleIndexView::updateSeat() {
    const auto order = numberingOrder();
    auto pos = fight::Position::instance();
    // Units past the eighteenth get no marker, and markers left without a unit are hidden.
    for (std::size_t k = 0; k < list.size(); ++k) {
        auto& m = list[k];
        m.heroData = k < order.size() ? order[k] : nullptr;
        m.root->setVisible(m.heroData != nullptr);
        if (!m.heroData) continue;
        m.text->setText(std::to_string(k + 1));
        const auto p = pos->getPoint(m.heroData->seat);
        m.root->setPosition(p.x - m.img_bg->width() / 2, p.y - 155);
        drawFace(m, tag);
    }
}

void EmBattleIndexView::drawFace(EmBattleIndexGrid& m, bool numbers) {
    if (!m.heroData) return;
    if (numbers)
        showIndex(m);
    else
        showTag(m);
}

void EmBattleIndexView::showIndex(EmBattleIndexGrid& m) {
    m.img_bg->setTexture(LayoutKit::texture(NUMBER_FACE));
    m.text->setVisible(true);
}

void EmBattleIndexView::showTag(EmBattleIndexGrid& m) {
    // The replacement is written into the hero data itself, so the next pass finds job 1 and does
    // not warn again.
    if (m.heroData->job == 0) {
        engine::log::warn("职位错误");
        m.heroData->job = 1;
    }
    m.img_bg->setTexture(LayoutKit::texture("ui_texingtubiao_0" + std::to_string(m.heroData->job)));
    m.text->setVisible(false);
}

void EmBattleIndexView::updateView() {
    for (auto& m : list) drawFace(m, tag);
    tag = !tag;
    animaiton = delayCall([this] { updateView(); }, 2);
}

void EmBattleIndexView::show() {
    // A pending timer means the chain already runs; a second chain would flip tag twice per
    // period.
    if (!animaiton) updateView();
}

void EmBattleIndexView::hide() {
    if (animaiton) animaiton->cancel();
    animaiton.reset();
}

void EmBattleIndexView::dispose() {
    hide();
    View::dispose();
}

}  // namespace game::view::embattle
