#include "client/game/view/battle/BattleUI.h"

#include <cmath>

#include "client/com/langue/Langue.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Constants.h"
#include "client/game/data/RoleShow.h"
#include "client/game/data/VipData.h"
#include "client/game/hero/Hero.h"
#include "client/game/manager/BattleHeroMgr.h"
#include "client/game/manager/CommandSet.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/utils/LocalShareManager.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "engine/anim/Juggler.h"

namespace game::view::battle {

using game::common::Constants;
using game::view::viewBase::WidgetLayout;

double BattleUI::vipSpeed() {
    auto vip = game::managers::GameMgr::instance()->vipData;
    const double f = vip && vip->baseVip ? vip->baseVip->fast / 10.0 : 1.0;
    return f > 1 ? f : 1.0;
}

double BattleUI::allowedSpeed(double stored) {
    if (!std::isfinite(stored) || stored <= 0) return 1;
    return std::min(stored, vipSpeed());
}

std::string BattleUI::roundText(int bout) {
    return com::langue::Langue::getLangue("fight_num") + "  " + std::to_string(bout) + " / " +
           std::to_string(game::manager::CommandSet::getEndCount());
}

void BattleUI::init() {
    bossPercent = WidgetLayout::text(10, 8, 260, 40, 30, 0xFFFFFF, engine::HAlign::Center, roundText(1));
    addChild(bossPercent);
    const float H = static_cast<float>(Constants::virtualHeight > 0 ? Constants::virtualHeight : 640);
    tag_speed1 = WidgetLayout::button("ui_icon_acceleration1", 12, H - 84);
    tag_speed2 = WidgetLayout::button("ui_icon_acceleration1_5", 12, H - 84);
    tag_pass = WidgetLayout::button("ui_icon_pass", 12, H - 170);
    tag_pass->setVisible(false);
    for (const auto& b : {tag_speed1, tag_speed2}) {
        addChild(b);
        b->addEventListener(engine::Event::TRIGGERED, [this](engine::Event&) { onSpeedPressed(); });
    }
    addChild(tag_pass);
    tag_pass->addEventListener(engine::Event::TRIGGERED, [this](engine::Event&) {
        if (!game::managers::GameMgr::instance()->isGameover && onPass) onPass();
    });
    panel = std::make_shared<engine::Sprite>();
    panel->setVisible(false);
    addChild(panel);
}

void BattleUI::show() {
    double stored = 1;
    const auto v = game::utils::LocalShareManager::getInstance()->get(SPEED);
    if (v.isNumber()) stored = v.asDouble();
    applySpeed(allowedSpeed(stored));
}

void BattleUI::applySpeed(double factor) {
    Constants::speed = factor > 0 ? factor : 1;
    const bool normal = Constants::speed == 1;
    tag_speed1->setVisible(normal);
    tag_speed2->setVisible(!normal);
}

void BattleUI::onSpeedPressed() {
    const double next = Constants::speed == 1 ? vipSpeed() : 1.0;
    auto vip = game::managers::GameMgr::instance()->vipData;
    if (next == 1 && vip && vip->baseVip)
        if (auto faster = vip->baseVip->getNextVipBySpeed()) {
            std::string text = com::langue::Langue::getLangue("vip_speed");
            char buf[16];
            std::snprintf(buf, sizeof buf, "%g", faster->speed_values / 10.0);
            if (auto p = text.find('*'); p != std::string::npos) text.replace(p, 1, buf);
            if (auto p = text.find('*'); p != std::string::npos)
                text.replace(p, 1, std::to_string(faster->id));
            addTips(text);
        }
    game::utils::LocalShareManager::getInstance()->save(SPEED, next);
    applySpeed(next);
}

void BattleUI::setReplay(bool replay) {
    tag_pass->setVisible(replay);
}

void BattleUI::showBattleView() {
    panel->removeChildren(0, -1, true);
    bars_.clear();
    panel->setVisible(true);
    auto registry = game::manager::BattleHeroMgr::instance();
    const float H = static_cast<float>(Constants::virtualHeight > 0 ? Constants::virtualHeight : 640);
    int slot = 0;
    for (int seat = 11; seat <= 19; ++seat) {
        auto unit = registry->hash.getValue(seat);
        if (!unit) continue;
        const float x = 120 + slot * 118.f, y = H - 124;
        auto role = game::data::RoleShow::hash.getValue(unit->data->show);
        if (role && !role->photo.empty()) panel->addChild(WidgetLayout::image(role->photo, x, y, 100, 100));
        auto back = std::make_shared<engine::Quad>(110.f, 10.f, engine::Color::fromRGB(0x202020));
        back->setPosition(x - 5, y + 104);
        auto bar = std::make_shared<engine::Quad>(110.f, 10.f, engine::Color::fromRGB(0xFFB000));
        bar->setPosition(x - 5, y + 104);
        bar->setScaleX(0.001f);
        panel->addChild(back);
        panel->addChild(bar);
        bars_[seat] = bar;
        rage[seat] = 0;
        std::weak_ptr<BattleUI> weak = std::static_pointer_cast<BattleUI>(shared_from_this());
        unit->onHPChange.add([weak](game::hero::Hero& h) {
            if (auto self = weak.lock()) self->onHPChange(h.data->seat);
        });
        ++slot;
    }
    for (int seat = 21; seat <= 29; ++seat)
        if (auto unit = registry->hash.getValue(seat)) {
            std::weak_ptr<BattleUI> weak = std::static_pointer_cast<BattleUI>(shared_from_this());
            unit->onHPChange.add([weak](game::hero::Hero& h) {
                if (auto self = weak.lock()) self->onHPChange(h.data->seat);
            });
        }
}

void BattleUI::updateRound() {
    const int bout = game::manager::CommandSet::instance()->getIndexCount();
    if (bout != -1) bossPercent->setText(roundText(bout));
}

void BattleUI::onHPChange(int seat) {
    updateRound();
    auto bar = bars_.find(seat);
    if (bar == bars_.end()) return;
    auto unit = game::manager::BattleHeroMgr::instance()->hash.getValue(seat);
    if (!unit) return;
    double fraction = 0;
    if (unit->data->currenthp > 0) {
        if (!unit->data->isCanSkill) return;
        fraction = game::managers::HeroDataMgr::heroSpPercent(*unit->data) / 100.0;
        if (fraction >= 1) unit->data->isCanSkill = false;
    }
    rage[seat] = std::clamp(fraction, 0.0, 1.0);
    bar->second->setScaleX(static_cast<float>(std::max(0.001, rage[seat])));
}

void BattleUI::freeSkill(game::data::HeroData& heroData) {
    auto bar = bars_.find(heroData.seat);
    if (bar == bars_.end()) return;
    rage[heroData.seat] = 0;
    bar->second->setScaleX(0.001f);
}

void BattleUI::removeBattlePanel() {
    if (panel) panel->removeChildren(0, -1, true);
    bars_.clear();
    for (const auto& b : {tag_speed1, tag_speed2, tag_pass})
        if (b) b->removeFromParent(true);
}

void BattleUI::dispose() {
    removeBattlePanel();
    View::dispose();
}

}  // namespace game::view::battle
