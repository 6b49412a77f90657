/*
 * Builds the controls drawn over a battle and keeps them in step with the units. init creates the
 * widgets with the hero strip hidden; showBattleView then binds the player's units to slots and
 * subscribes to HP changes, which drive the counter and the rage bars. slots and bars_ are filled
 * together and describe the same seats: one gives a seat's pictures, the other the clip to tween.
 * Animation runs on the shared juggler, and the delayed callbacks hold this view weakly because
 * they can fire after it has gone. init must come first, since the other steps use its widgets.
 */
#include "client/game/view/battle/BattleUI.h"

#include <cmath>

#include "client/com/langue/Langue.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Constants.h"
#include "client/game/common/Res.h"
#include "client/game/data/RoleShow.h"
#include "client/game/data/VipData.h"
#include "client/game/hero/Hero.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/manager/BattleHeroMgr.h"
#include "client/game/manager/CommandSet.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/utils/LocalShareManager.h"
#include "client/game/view/heroHall/render/StarBarRender.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "client/spriter/AnimationCreator.h"
#include "engine/anim/Juggler.h"
#include "engine/anim/Tween.h"

namespace game::view::battle {

using game::common::Constants;
using game::view::viewBase::WidgetLayout;

double BattleUI::vipSpeed() {
    auto vip = game::managers::GameMgr::instance()->vipData;
    // The row keeps tenths: a value of 15 gives 1.5. A missing row, or one that would slow the
    // battle down, gives 1.
    const double f = vip && vip->baseVip ? vip->baseVip->fast / 10.0 : 1.0;
    return f > 1 ? f : 1.0;
}

double BattleUI::storedSpeed(double stored) {
    // The finite test also rejects infinity, which would pass the check for a positive number.
    return std::isfinite(stored) && stored > 0 ? stored : 1;
}

std::string BattleUI::roundText(int bout) {
    return com::langue::Langue::getLangue("fight_num") + "  " + std::to_string(bout) + " / " +
           std::to_string(game::manager::CommandSet::getEndCount());
}

void BattleUI::init() {
    bossPercent = WidgetLayout::text(10, 8, 260, 40, 30, 0xFFFFFF, engine::HAlign::Center, roundText(1));
    addChild(bossPercent);
    // The fallback sizes keep the layout usable while the virtual screen size is still 0.
    const float H = static_cast<float>(Constants::virtualHeight > 0 ? Constants::virtualHeight : 640);
    tag_speed1 = WidgetLayout::button("ui_icon_acceleration1", 12, H - 84);
    const float W = static_cast<float>(Constants::virtualWidth > 0 ? Constants::virtualWidth : 960);
    tag_speed2 = WidgetLayout::button("ui_icon_acceleration1_5", 12, H - 84);
    tag_pass = WidgetLayout::button("ui_icon_newkip", 0, H - 84);
    // The right margin depends on the button's own width, which is known once the button exists,
    // hence the x of 0 at creation.
    tag_pass->setX(W - 12 - tag_pass->width());
    tag_pass->setVisible(false);
    // Both speed buttons lie on the same spot and share one handler. applySpeed shows one of them
    // at a time, so together they act as a toggle.
    for (const auto& b : {tag_speed1, tag_speed2}) {
        addChild(b);
        b->addEventListener(engine::Event::TRIGGERED, [this](engine::Event&) { onSpeedPressed(); });
    }
    addChild(tag_pass);
    tag_pass->addEventListener(engine::Event::TRIGGERED, [this](engine::Event&) {
        // Once the game is over a press on skip is ignored, so onPass is not called for a battle
        // that has already ended.
        if (!game::managers::GameMgr::instance()->isGameover && onPass) onPass();
    });
    panel = com::view::Clickable::create<game::view::viewBase::BattleViewBases>();
    // The strip is as wide as the gaps between the first and last slot plus one bar, and that
    // width is centred. Its lower edge stays 10 above the bottom of the screen.
    panel->setPosition((W - (kSlots - 1) * game::view::viewBase::BattleViewBases::kSlotGap - kBarWidth) / 2,
                       H - 10 - game::view::viewBase::BattleViewBases::kHeight);
    panel->setVisible(false);
    addChild(panel);
}

void BattleUI::show() {
    double stored = 1;
    const auto v = game::utils::LocalShareManager::getInstance()->get(SPEED);
    // A device with nothing stored, or with something other than a number, keeps the factor of 1.
    if (v.isNumber()) stored = v.asDouble();
    applySpeed(storedSpeed(stored));
}

void BattleUI::applySpeed(double factor) {
    // Constants::speed is shared by the whole game, so this changes more than the button.
    // onSpeedPressed later reads it back to decide which way to toggle.
    Constants::speed = factor > 0 ? factor : 1;
    const bool normal = Constants::speed == 1;
    tag_speed1->setVisible(normal);
    tag_speed2->setVisible(!normal);
    auto vip = game::managers::GameMgr::instance()->vipData;
    // At normal speed the second button is hidden, and without a VIP row there is no picture to
    // look up, so the present one stays.
    if (normal || !vip || !vip->baseVip) return;
    // The picture of the VIP row's speed-up ("ui_icon_acceleration2_0" for 2). A row without one of its own
    // (a factor stored on this device under another account) has no picture: the applied factor's shows.
    const double rowFactor = vip->baseVip->speed_values / 10.0;
    const auto name = game::common::Res::getVipSpeedPhotos(rowFactor > 1 ? rowFactor : Constants::speed);
    if (auto t = WidgetLayout::texture(name); t && t != tag_speed2->upState()) {
        tag_speed2->setUpState(t);
        tag_speed2->setDownState(nullptr);
    }
}

void BattleUI::onSpeedPressed() {
    // From 1 the toggle goes to the VIP factor, and from any other speed back to 1. A player whose
    // VIP factor is 1 therefore stays at 1.
    const double next = Constants::speed == 1 ? vipSpeed() : 1.0;
    auto vip = game::managers::GameMgr::instance()->vipData;
    if (next == 1 && vip && vip->baseVip)
        if (auto faster = vip->baseVip->getNextVipBySpeed()) {
            std::string text = com::langue::Langue::getLangue("vip_speed");
            char buf[16];
            std::snprintf(buf, sizeof buf, "%g", faster->speed_values / 10.0);
            // The text has two places marked by an asterisk, filled in order: first the speed,
            // then the VIP level that grants it. The inserted number contains no asterisk, so the
            // second search finds the next mark. A value of 20 is written as 2 and 15 as 1.5.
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
    // Turning replay off drops the marker and its pointer, so a later call with true builds a new
    // one.
    if (!replay) {
        if (replayMarker) replayMarker->removeFromParent(true);
        replayMarker.reset();
        return;
    }
    // A repeated call with true keeps the running clip instead of laying a second one over it.
    if (replayMarker) return;
    auto clip =
        spriter::AnimationCreator::instance()->create("effect_video", game::manager::AssetMgr::instance());
    clip->play("effect_video");
    if (clip->animation()) clip->animation()->looping = true;
    clip->setTouchable(false);
    const float W = static_cast<float>(Constants::virtualWidth > 0 ? Constants::virtualWidth : 960);
    clip->setPosition(W - 80, 60);
    addChild(clip);
    // The clip advances through the juggler; without one it is still shown, but nothing here moves
    // it.
    if (com::view::ViewRuntime::hasJuggler()) com::view::ViewRuntime::juggler().add(clip);
    replayMarker = clip;
}

float BattleUI::barWidth(int slot) const {
    if (slot < 0 || slot >= kSlots || !slots[slot].angerBar) return 0;
    const auto& clip = slots[slot].angerBar->clipRect();
    // A bar without a clip rectangle shows its whole picture, so it counts as full. An unknown
    // slot or one without a bar gives 0.
    return clip ? clip->width : kBarWidth;
}

void BattleUI::barTo(int seat, double fraction, double time, std::function<void()> done) {
    auto it = bars_.find(seat);
    if (it == bars_.end()) return;
    auto bar = it->second;
    // The fraction is limited before it becomes a width, so 1.3 still gives kBarWidth and a
    // negative value gives an empty bar.
    const float to = kBarWidth * static_cast<float>(std::clamp(fraction, 0.0, 1.0));
    engine::Sprite* raw = bar.get();
    auto width = [raw] { return raw->clipRect() ? raw->clipRect()->width : kBarWidth; };
    auto setWidth = [raw](float w) { raw->setClipRect(engine::Rectangle{0, 0, w, kBarHeight}); };
    // Without a juggler the bar jumps to its end and the completion callback runs at once, so a
    // caller's next step is not lost.
    if (!com::view::ViewRuntime::hasJuggler()) {
        setWidth(to);
        if (done) done();
        return;
    }
    auto& juggler = com::view::ViewRuntime::juggler();
    // Two tweens on one bar would both write its clip width, so the earlier one goes before the
    // new one starts from the width now shown.
    juggler.removeTweens(raw);
    auto tween = std::make_shared<engine::Tween>(bar, time);
    tween->animate(width, setWidth, to);
    if (done) tween->onComplete(std::move(done));
    juggler.add(tween);
}

int BattleUI::slotOf(int seat) const {
    for (int i = 0; i < kSlots; ++i)
        if (slots[i].seat != 0 && slots[i].seat == seat) return i;
    return -1;
}

void BattleUI::setGrey(const Slot& slot, bool grey) {
    std::optional<engine::ColorMatrix> filter;
    if (grey) filter = engine::ColorMatrix::greyscale();
    // The rage bar and the hint text keep their colours. Slots that have not been filled hold null
    // pointers and are passed over.
    for (const auto& o : std::initializer_list<engine::Ptr<engine::DisplayObject>>{
             slot.heroIcon, slot.heroQuality, slot.stars})
        if (o) o->setFilter(filter);
}

void BattleUI::setRageFull(Slot& slot, bool on) {
    auto clip = std::dynamic_pointer_cast<spriter::SpriterClip>(slot.rageFull);
    if (!clip) return;
    // Hiding the effect also takes it off the juggler, so it does not go on running unseen.
    // Showing it starts the loop again from play.
    clip->setVisible(on);
    if (on) {
        clip->play("effect_yingxiongdazhao");
        if (clip->animation()) clip->animation()->looping = true;
        if (com::view::ViewRuntime::hasJuggler()) com::view::ViewRuntime::juggler().add(clip);
    } else if (com::view::ViewRuntime::hasJuggler()) {
        com::view::ViewRuntime::juggler().remove(clip.get());
    }
}

void BattleUI::showBattleView() {
    bars_.clear();
    panel->setVisible(true);
    auto registry = game::manager::BattleHeroMgr::instance();
    auto heroes = game::managers::HeroDataMgr::instance();
    // The player's units in ascending seat order take the slots, the same order for the whole battle.
    std::vector<engine::Ptr<game::hero::Hero>> own;
    // Slots are packed without holes: units on seats 12, 14 and 17 take slots 0, 1 and 2. Units
    // with id 0 are left out, and units beyond kSlots get no slot.
    for (int seat = 11; seat <= 19; ++seat)
        if (auto unit = registry->hash.getValue(seat); unit && unit->data->id != 0 && own.size() < kSlots)
            own.push_back(unit);
    // The units' listeners keep this pointer. A strong one would let the units hold the HUD alive
    // after its battle.
    std::weak_ptr<BattleUI> weak = std::static_pointer_cast<BattleUI>(shared_from_this());
    for (int i = 0; i < kSlots; ++i) {
        const auto k = static_cast<std::size_t>(i);
        auto& slot = slots[k];
        // Stars and effect are made anew for each slot, so the old ones must leave the panel
        // before the reset below forgets them. The icons and bars belong to the panel and are only
        // pointed at again.
        if (slot.stars) slot.stars->removeFromParent(true);
        if (slot.rageFull) slot.rageFull->removeFromParent(true);
        slot = Slot{};
        const float x = i * game::view::viewBase::BattleViewBases::kSlotGap, y = 0;
        slot.heroIcon = panel->heroIcon[k];
        slot.heroQuality = panel->heroQuality[k];
        slot.angerBar = panel->angerBar[k];
        slot.textPoints = panel->textPoints[k];
        auto stars = std::make_shared<game::view::heroHall::render::StarBarRender>();
        stars->setName("star_" + std::to_string(i));
        slot.stars = stars;
        panel->addChild(stars);
        auto fx = spriter::AnimationCreator::instance()->create("effect_yingxiongdazhao",
                                                                game::manager::AssetMgr::instance());
        fx->setName("NewAnimation_" + std::to_string(i));
        fx->setPosition(x + 55, y + 55);
        fx->setTouchable(false);
        panel->addChild(fx);
        slot.rageFull = fx;
        setRageFull(slot, false);
        if (static_cast<std::size_t>(i) < own.size()) {
            const auto& unit = own[i];
            slot.seat = unit->data->seat;
            if (auto role = game::data::RoleShow::hash.getValue(unit->data->show);
                role && !role->photo.empty())
                slot.heroIcon->setTexture(WidgetLayout::texture(role->photo));
            // Quality is raised to at least 1 before the picture name is built.
            slot.heroQuality->setTexture(WidgetLayout::texture(
                game::common::Res::getQualityHeroTextures(std::max(1, unit->data->quality))));
            stars->updataStar(unit->data->foster, 0.9f);
            // Centres the stars in the 100 wide area that starts 5 inside the slot: stars 60 wide
            // begin 25 from its left edge. Their lower edge lies 105 below its top.
            stars->setPosition(x + 5 + (100 - stars->width()) / 2, y + 105 - stars->height());
            bars_[slot.seat] = slot.angerBar;
            rage[slot.seat] = 0;
            barTo(slot.seat, 0, 0.1);
        }
        // An empty slot shows which stage opens it. With a seatTollgeteId of 3, empty slots 0 to 2
        // stay without a hint, while 3 and 4 get one.
        if (slot.seat == 0 && heroes->seatTollgeteId() < i + 1) {
            std::string hint = getLangue("past_first_Open");
            if (auto p = hint.find('*'); p != std::string::npos)
                hint.replace(p, 1,
                             std::to_string(heroes->getOpenTollgateId(static_cast<std::uint32_t>(i + 1))));
            slot.textPoints->setText(hint);
        }
        // The pictures are reused, so grey left by a hero who fell in an earlier battle is cleared
        // here.
        setGrey(slot, false);
    }
    // Every unit of both sides moves the round counter; the player's also their bars.
    for (const auto& unit : registry->hash.values())
        if (unit)
            unit->onHPChange.add([weak](game::hero::Hero& h) {
                if (auto self = weak.lock()) self->onHPChange(h.data->seat);
            });
}

void BattleUI::updateRound() {
    const int bout = game::manager::CommandSet::instance()->getIndexCount();
    // An index of -1 leaves the last round on display.
    if (bout != -1) bossPercent->setText(roundText(bout));
}

void BattleUI::onHPChange(int seat) {
    updateRound();
    auto bar = bars_.find(seat);
    // Seats without a bar, the opponents' among them, have done their part by moving the counter.
    if (bar == bars_.end()) return;
    auto unit = game::manager::BattleHeroMgr::instance()->hash.getValue(seat);
    if (!unit) return;
    const int i = slotOf(seat);
    double fraction = 0;
    if (unit->data->currenthp > 0) {
        // While the flag is off a living unit's bar is left alone, so an HP change does not cut
        // into the animation started by freeSkill. The flag goes off below when the bar fills; a
        // fallen unit skips this test and is emptied regardless.
        if (!unit->data->isCanSkill) return;
        if (i >= 0) setGrey(slots[i], false);
        // The percentage becomes a fraction: 45 gives 0.45, and 100 or more lights the full-rage
        // effect.
        fraction = game::managers::HeroDataMgr::heroSpPercent(*unit->data) / 100.0;
        if (fraction >= 1) {
            unit->data->isCanSkill = false;
            if (i >= 0) setRageFull(slots[i], true);
        }
    } else if (i >= 0) {
        setRageFull(slots[i], false);
        setGrey(slots[i], true);
    }
    rage[seat] = std::clamp(fraction, 0.0, 1.0);
    barTo(seat, rage[seat], 0.1);
}

void BattleUI::freeSkill(game::data::HeroData& heroData) {
    const int i = slotOf(heroData.seat);
    if (!bars_.contains(heroData.seat) || i < 0) return;
    setGrey(slots[i], false);
    // The stored charge drops to 0 at once, while the visible bar takes the whole animation to get
    // there.
    rage[heroData.seat] = 0;
    // Full in 0.1 s, held until the power skill's hit, drained over 2 s; the release effect ends it.
    const double hold = std::max(0.0, heroData.callbackFrame() / 1000.0 - 0.1);
    const int seat = heroData.seat;
    std::weak_ptr<BattleUI> weak = std::static_pointer_cast<BattleUI>(shared_from_this());
    auto release = [weak, seat] {
        auto self = weak.lock();
        if (!self || self->isDisposed()) return;
        // The slot is looked up again because the strip may have been cleared or refilled during
        // the animation. The seat number stays valid as a key where a stored slot reference might
        // not.
        const int slot = self->slotOf(seat);
        if (slot < 0) return;
        self->setRageFull(self->slots[slot], false);
        const auto& at = self->slots[slot].heroIcon;
        auto fx = spriter::AnimationCreator::instance()->createSecneEffect(
            "effect_yingxiongdazhao2", static_cast<int>(at->x() + 50), static_cast<int>(at->y() + 50),
            self->panel, game::manager::AssetMgr::instance());
        if (fx && !fx->isDisposed()) fx->setName("effectSp_" + std::to_string(slot));
    };
    barTo(seat, 1, 0.1, [weak, seat, hold, release] {
        auto self = weak.lock();
        if (!self || self->isDisposed() || !com::view::ViewRuntime::hasJuggler()) return;
        auto bar = self->bars_.find(seat);
        if (bar == self->bars_.end()) return;
        com::view::ViewRuntime::juggler().delayCall(
            bar->second,
            [weak, seat, release] {
                if (auto self = weak.lock(); self && !self->isDisposed()) self->barTo(seat, 0, 2, release);
            },
            hold);
    });
}

void BattleUI::removeBattlePanel() {
    // The panel's children are disposed here, so slots and bars_ are emptied with them. Late
    // callbacks then find no seat and stop.
    if (panel) panel->removeChildren(0, -1, true);
    bars_.clear();
    for (auto& slot : slots) slot = Slot{};
    for (const auto& b : {tag_speed1, tag_speed2, tag_pass})
        if (b) b->removeFromParent(true);
}

void BattleUI::dispose() {
    // The replay marker is no child of the panel, so it is removed separately, before the buttons
    // go and the base class finishes.
    setReplay(false);
    removeBattlePanel();
    View::dispose();
}

}  // namespace game::view::battle
