/*
 * Plays the cut-in that precedes a power skill and reports its end through onComplete. The static
 * create builds the object and starts it: start moves the units of the action to the power skill
 * layer, slides the portrait in and out and fades the overlay in, all on the shared juggler. A
 * separate delayed call leads to finish, which removes the pictures, returns the units to the role
 * layer and signals. The portrait and the overlay are optional for that path, and without a
 * juggler finish runs at once.
 */
#include "client/game/fight/PowerSkill.h"

#include "client/game/fight/FieldAssets.h"

#include "client/com/sound/SoundManager.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Constants.h"
#include "client/game/data/RoleShow.h"
#include "client/game/hero/Hero.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/manager/BattleAssets.h"
#include "client/game/manager/BattleHeroMgr.h"
#include "client/game/scene/BattleScene.h"
#include "engine/anim/Juggler.h"

namespace game::fight {

using game::common::Constants;

std::shared_ptr<PowerSkill> PowerSkill::create(const std::shared_ptr<game::data::SkillData>&,
                                               Action command) {
    auto p = std::make_shared<PowerSkill>(std::move(command));
    // Starting is a separate step because start calls shared_from_this, which needs the object to
    // be owned by a shared pointer already; the constructor could not do it.
    p->start();
    return p;
}

PowerSkill::PowerSkill(Action command) : command_(std::move(command)) {}

void PowerSkill::start() {
    const double s = Constants::speed > 0 ? Constants::speed : 1;
    // Slide and hold times shrink with the battle speed: at speed 2 they are 0.3 s and 0.25 s,
    // 0.85 s for the whole run. They must add up to the same total as duration in the header.
    const double T = 0.6 / s, D = 0.5 / s;
    const float W = static_cast<float>(Constants::virtualWidth > 0 ? Constants::virtualWidth : 960);
    const float H = static_cast<float>(Constants::virtualHeight > 0 ? Constants::virtualHeight : 640);
    auto scene = game::scene::BattleScene::current();
    auto registry = game::manager::BattleHeroMgr::instance();
    auto caster = registry->hash.getValue(command_->sponsor);
    // The delayed call at the end captures this strong pointer, so the cut-in lives until finish
    // even when the caller drops its own.
    auto self = shared_from_this();
    if (!com::view::ViewRuntime::hasJuggler()) {
        finish();
        return;
    }
    auto& j = com::view::ViewRuntime::juggler();
    if (scene && caster) {
        auto role = game::data::RoleShow::hash.getValue(caster->data->show);
        auto tex = role
                       ? FieldAssets::texture(game::manager::BattleAssets::instance().get(), role->half_photo)
                       : nullptr;
        if (tex) {
            portrait_ = std::make_shared<engine::Image>(tex);
            portrait_->setScale(1.3f);
            const float pw = portrait_->width(), ph = portrait_->height();
            // The follow-up tween gets the image weakly, so that nothing is started for a portrait
            // that is already gone.
            std::weak_ptr<engine::Image> wp = portrait_;
            if (caster->team() == 2) {
                // The portrait starts just past the right edge with its foot on the bottom of the
                // screen. With W 960 and a width of 300 it slides to x 660, waits D and slides
                // back to 960.
                scene->addEffect(portrait_, W, H - ph);
                j.tween(portrait_, T,
                        {.properties = {{"x", W - pw}},
                         .transition = "easeInOutBack",
                         .onComplete = [wp, T, D, W] {
                             if (auto p = wp.lock())
                                 com::view::ViewRuntime::juggler().tween(
                                     p, T,
                                     {.properties = {{"x", W}}, .transition = "easeInOutBack", .delay = D});
                         }});
            } else {
                // The negative scale mirrors the image, so it extends to the left of its x. At x 0
                // it is fully outside the left edge, and at x pw it fills the span from 0 to pw.
                // The size was read before the mirroring.
                portrait_->setScaleX(-1.3f);
                scene->addEffect(portrait_, 0, H - ph);
                j.tween(portrait_, T,
                        {.properties = {{"x", pw}}, .transition = "easeInOutBack", .onComplete = [wp, T, D] {
                             if (auto p = wp.lock())
                                 com::view::ViewRuntime::juggler().tween(
                                     p, T,
                                     {.properties = {{"x", 0.f}}, .transition = "easeInOutBack", .delay = D});
                         }});
            }
        }
        for (const auto& t : command_->targets)
            if (auto u = registry->hash.getValue(t->id)) scene->addToPowerSkillLayer(u, u->x(), u->y());
        com::sound::SoundManager::instance()->playSound("juexingtexiao");
        overlay_ = std::make_shared<engine::Image>(
            game::manager::AssetMgr::instance()->getTexture("ui_gongyong_heisetongmingding50"));
        // The picture is stretched over the whole design area and starts transparent, so the field
        // darkens during the first slide.
        overlay_->setWidth(W);
        overlay_->setHeight(H);
        overlay_->setAlpha(0);
        scene->addToPowerSkillLayer(overlay_, 0, 0);
        scene->addToPowerSkillLayer(caster, caster->x(), caster->y());
        j.tween(overlay_, T, {.properties = {{"alpha", 1.f}}, .transition = "easeInOutBack"});
    }
    // The end comes from the frame clock, so that a missing portrait or overlay cannot hold it.
    j.delayCall([self] { self->finish(); }, T + D + T);
}

void PowerSkill::finish() {
    // A second call must stop here, since command_ is null after the first one.
    if (finished_) return;
    finished_ = true;
    if (portrait_) portrait_->removeFromParent(true);
    if (overlay_) overlay_->removeFromParent(true);
    auto scene = game::scene::BattleScene::current();
    auto registry = game::manager::BattleHeroMgr::instance();
    // Units are looked up again by seat instead of being remembered from the start; one that has
    // left the registry or been disposed of in the meantime is not put back on the field.
    if (scene) {
        for (const auto& t : command_->targets)
            if (auto u = registry->hash.getValue(t->id); u && !u->isDisposed())
                scene->addToRoleLayer(u, u->x(), u->y());
        if (auto c = registry->hash.getValue(command_->sponsor); c && !c->isDisposed())
            scene->addToRoleLayer(c, c->x(), c->y());
    }
    // The action is released only after the last lookup that needs it, and before listeners run.
    command_.reset();
    // A listener may drop the last outside pointer to this object; the local one keeps it and its
    // signal alive until the dispatch returns.
    auto keep = shared_from_this();
    onComplete.dispatch(*this);
}

}  // namespace game::fight
