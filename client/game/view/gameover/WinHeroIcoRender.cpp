/*
 * Shows one hero's result and animates its experience bar. setData finds the hero, draws it at its
 * old level with an empty bar and schedules the animation; barTo runs each stretch of it. On a
 * level-up the end of the first stretch swaps in the current hero and starts the second. The
 * juggler holds these steps, so dispose() takes them back before the base is disposed.
 */
#include "client/game/view/gameover/WinHeroIcoRender.h"

#include "client/com/view/ViewRuntime.h"
#include "client/game/data/ExpData.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "client/spriter/AnimationCreator.h"
#include "engine/anim/Juggler.h"

namespace game::view::gameover {

using game::view::viewBase::WidgetLayout;

WinHeroIcoRender::WinHeroIcoRender() {
    setName("WinHeroIcoRender");
}

void WinHeroIcoRender::onDataChanged() {
    const auto* row = std::any_cast<Row>(&data());
    if (row && row->record) setData(*row->record, row->levelBefore, row->stageExp);
}

double WinHeroIcoRender::fraction(std::int32_t level, std::int32_t value) {
    auto row = game::data::ExpData::hash.getValue(level);
    // Without a usable row the bar counts as full, which also keeps the division below from
    // dividing by zero. With 200 needed, 50 gives 0.25, while 250 gives 1.25 and is cut to 1.
    if (!row || row->exp <= 0) return 1;
    const double f = static_cast<double>(value) / row->exp;
    return f > 1 || f < 0 ? 1 : f;
}

void WinHeroIcoRender::setData(const game::net::data::vo::UpgradeVo& record, std::int32_t levelBefore,
                               std::optional<std::int32_t> stageExp) {
    auto heroes = game::managers::HeroDataMgr::instance();
    hero_.reset();
    // The record's id is first looked up among the battle heroes, whose source hero, if set, leads
    // to the entry in `hash`. Failing that, the id is compared with the seats of the line-up.
    if (auto entry = heroes->battleHeros.getValue(record.id))
        hero_ = heroes->hash.getValue(entry->sourceHero ? entry->sourceHero->id : entry->id);
    if (!hero_)
        for (const auto& h : heroes->getOnBattleHero())
            if (h->seat == record.id) hero_ = h;
    if (!hero_) return;
    const std::int32_t level = record.level;
    levelUp_ = levelBefore != level;
    // The icon shows the hero as it was until the bar has filled.
    auto before = hero_->cloneAs<game::data::HeroData>();
    // The old level is written to the clone, so hero_ keeps its own level for the swap after the
    // bar fills.
    before->level = levelBefore;
    icon->setHero(before);
    if (icon->tag_battle) icon->tag_battle->setVisible(false);
    exp->setWidth(0);
    const double to = fraction(level, record.exp);
    if (!stageExp)
        txt_exp->setText("0");
    else
        txt_exp->setText(game::data::ExpData::hash.getValue(level + 1) ? "Exp +" + std::to_string(*stageExp)
                                                                       : "Max");
    if (!com::view::ViewRuntime::hasJuggler()) return;
    // The callbacks hold the row weakly and skip their work once it is gone; `owned` keeps the
    // hero of this call for the later swap.
    std::weak_ptr<WinHeroIcoRender> weak = std::static_pointer_cast<WinHeroIcoRender>(shared_from_this());
    const bool up = levelUp_;
    auto owned = hero_;
    com::view::ViewRuntime::juggler().delayCall(
        shared_from_this(),
        [weak, up, to, owned] {
            auto self = weak.lock();
            if (!self) return;
            // Both courses end 1.4 s after setData: 0.5 + 0.3 + 0.6 without a level-up, and 0.5 +
            // 0.3 + 0.3 + 0.3 with one.
            self->barTo(up ? 1 : to, up ? 0.3 : 0.6, 0.3, [weak, up, to, owned] {
                auto s = weak.lock();
                if (!s || !up) return;
                s->exp->setWidth(0);
                s->icon->setHero(owned);
                if (s->icon->tag_battle) s->icon->tag_battle->setVisible(false);
                s->barTo(to, 0.3, 0, nullptr);
                auto clip = spriter::AnimationCreator::instance()->createSecneEffect(
                    "effect_shengjixiaoguo", 59, 50, s, game::manager::AssetMgr::instance());
                (void)clip;
            });
        },
        0.5);
}

void WinHeroIcoRender::barTo(double f, double seconds, double delay, std::function<void()> done) {
    auto& juggler = com::view::ViewRuntime::juggler();
    // Drops a stretch still running, so that two tweens never pull the width different ways.
    juggler.removeTweens(exp.get());
    engine::TweenOptions o;
    o.properties = {{"width", static_cast<float>(kBarWidth * f)}};
    o.delay = delay;
    o.onComplete = std::move(done);
    juggler.tween(exp, seconds, o);
}

void WinHeroIcoRender::dispose() {
    if (com::view::ViewRuntime::hasJuggler()) {
        com::view::ViewRuntime::juggler().removeTweens(exp.get());
        // Matches the owner passed to delayCall in setData, so a pending start is cancelled too.
        com::view::ViewRuntime::juggler().removeDelayedCalls(this);
    }
    engine::ListItemRenderer::dispose();
}

}  // namespace game::view::gameover
