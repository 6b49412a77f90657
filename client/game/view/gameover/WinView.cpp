#include "client/game/view/gameover/WinView.h"

#include <bit>
#include <utility>

#include "client/com/sound/SoundManager.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/ZRSession.h"
#include "client/game/data/MainLineData.h"
#include "client/game/data/TollgateData.h"
#include "client/game/dialog/MsgTipsDlg.h"
#include "client/game/fight/BattleDriver.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/message/GameMessage.h"
#include "client/game/net/message/TaskMessage.h"
#include "client/game/view/achievement/TipAchievement.h"
#include "client/game/view/arena/ArenaDialog.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "client/spriter/AnimationCreator.h"
#include "engine/anim/Juggler.h"
#include "engine/ui/ListCollection.h"

namespace game::view::gameover {

using game::view::viewBase::WidgetLayout;

namespace {
constexpr float kStarX[] = {240, 360, 480}, kStarY = 96;  // under the title, on the divider
}  // namespace

std::vector<WinView::Star> WinView::starsOf(std::int32_t mask) {
    switch (std::popcount(static_cast<std::uint32_t>(mask) & 7u)) {
        case 1:
            return {{2, "star_3"}};
        case 2:
            return {{0, "star_1"}, {1, "star_2"}};
        case 3:
            return {{0, "star_1"}, {1, "star_2"}, {2, "star_3"}};
        default:
            return {};
    }
}

void WinView::init() {
    WinViewBase::init();
    // Stays in sight under the dialogs it leads to (notice, task and the screens reached from them).
    isVisible = true;
    setName("WinView");
}

void WinView::show() {
    ResultView::show();
    auto sound = com::sound::SoundManager::instance();
    sound->stopAllSounds();
    sound->playSound("BGM_Win");
    auto gm = game::managers::GameMgr::instance();
    auto row = game::data::TollgateData::hash.getValue(stageId());
    const bool arena = gm->battle_type == 3;
    coin_icon->setVisible(!arena);
    goods_icon->setVisible(arena);
    if (arena) {
        // The honour gained since the arena dialog last showed it.
        txt_gold->setText(std::to_string(gm->honor - game::view::arena::ArenaDialog::_hornor));
        game::view::arena::ArenaDialog::_hornor = gm->honor;
    } else {
        txt_gold->setText(std::to_string(row ? row->gold : 0));
    }
    // An achievement reached during the fight pops up now (the popup clears the kept one as it goes).
    if (const auto& reached = achievementData) game::view::achievement::TipAchievement::open(reached);
    auto clip = spriter::AnimationCreator::instance()->create("effect_shenglixiaoguo",
                                                              game::manager::AssetMgr::instance());
    clip->play("effect_shenglixiaoguo");
    if (clip->animation()) clip->animation()->looping = true;
    clip->setTouchable(false);
    clip->setPosition(70, 140);  // the left side, above the hero rows and clear of their levels
    addChild(clip);
    clips_.push_back(clip);
    buttonStep(false);
    // While the guide runs, the loot and the buttons show at once for it to point at.
    const bool guide = com::view::ViewRuntime::guideRunning && com::view::ViewRuntime::guideRunning();
    const bool loot = !rewardData.empty();
    starsShown.clear();
    if (arena) {
        lootTime_ = 1;
        buttonTime_ = loot ? 1.5 : 1;
        stars_.clear();
        fillHeroes();
        return;
    }
    lootTime_ = guide ? 0 : 2.5;
    buttonTime_ = guide ? 0 : loot ? 3.0 : 2.5;
    // The mask the server gave the stage, else the record's count.
    std::int32_t mask = row ? row->nightmare_star : 0;
    if (mask == 0)
        if (const auto& record = game::fight::BattleDriver::sBattle)
            mask = (1 << std::min<int>(record->star, 3)) - 1;
    stars_ = starsOf(mask);
    playStar(0);
}

void WinView::playStar(std::size_t i) {
    if (isDisposed()) return;
    if (i >= stars_.size() || !com::view::ViewRuntime::hasJuggler()) {
        fillHeroes();
        return;
    }
    const auto& star = stars_[i];
    starsShown.push_back(star.place);
    auto clip = spriter::AnimationCreator::instance()->create("effect_pingxingdonghua",
                                                              game::manager::AssetMgr::instance());
    clip->play("effect_pingxingdonghua");
    if (clip->animation()) clip->animation()->looping = false;
    clip->setTouchable(false);
    clip->setPosition(kStarX[star.place], kStarY);
    addChild(clip);
    clips_.push_back(clip);
    com::sound::SoundManager::instance()->playSound(star.sound);
    // The next star at 400 ms of clip time (the driver has set the speed back to 1).
    std::weak_ptr<WinView> weak = std::static_pointer_cast<WinView>(shared_from_this());
    com::view::ViewRuntime::juggler().delayCall(
        shared_from_this(),
        [weak, i] {
            if (auto self = weak.lock(); self && !self->isDisposed()) self->playStar(i + 1);
        },
        kStarStep);
}

void WinView::fillHeroes() {
    if (isDisposed()) return;
    heroRows.clear();
    auto row = game::data::TollgateData::hash.getValue(stageId());
    std::vector<std::any> rows;
    if (const auto& record = game::fight::BattleDriver::sBattle)
        for (const auto& up : record->upgrade) {
            if (!up || rows.size() >= 5) continue;
            const auto before = levelsBefore.find(up->id);
            rows.emplace_back(WinHeroIcoRender::Row{
                up, before != levelsBefore.end() ? before->second : static_cast<std::int32_t>(up->level),
                row ? std::optional<std::int32_t>(row->exp) : std::nullopt});
        }
    list_hero->setDataProvider(std::make_shared<engine::ListCollection>(std::move(rows)));
    // The rows are all in view: each takes its record now and starts its bar.
    for (const auto& r : list_hero->activeRenderers())
        if (auto hero = std::dynamic_pointer_cast<WinHeroIcoRender>(r)) heroRows.push_back(hero);
    if (!com::view::ViewRuntime::hasJuggler()) return;
    std::weak_ptr<WinView> weak = std::static_pointer_cast<WinView>(shared_from_this());
    auto& juggler = com::view::ViewRuntime::juggler();
    juggler.delayCall(
        shared_from_this(),
        [weak] {
            if (auto self = weak.lock(); self && !self->isDisposed()) self->fillGoods();
        },
        lootTime_);
    juggler.delayCall(
        shared_from_this(),
        [weak] {
            if (auto self = weak.lock(); self && !self->isDisposed()) self->buttonStep(true);
        },
        buttonTime_);
}

void WinView::fillGoods() {
    std::vector<std::any> items;
    for (const auto& g : rewardData)
        if (g) items.emplace_back(g);
    list_goods->setDataProvider(std::make_shared<engine::ListCollection>(std::move(items)));
}

void WinView::buttonStep(bool showing) {
    showButtons(showing);
    if (showing) {
        // Stages that cannot be fought again once passed, arena fights and story stages: no replay.
        auto point = game::data::MainLineData::getPoint(stageId());
        if ((point && ((point->id < 1000 && point->boss_type == 1) || point->isStory())) ||
            game::common::ZRSession::isPvp)
            replay_Scale9Button->setVisible(false);
        placeButtons();
        const bool guide = com::view::ViewRuntime::guideRunning && com::view::ViewRuntime::guideRunning();
        const auto& record = game::fight::BattleDriver::sBattle;
        if (!guide && record && record->success == 1) {
            using game::net::message::TaskMessage;
            TaskMessage::chenkOpenTipDialog();
            TaskMessage::chenkOverTipDialog();
        }
    }
    showCode();
}

void WinView::showCode() {
    // A code kept before the dialog opened shows at once; one that came while it animated, with the buttons.
    if (code <= 0) return;
    const int kept = std::exchange(code, 0);
    game::dialog::MsgTipsDlg::instance()->tips(kept);
}

void WinView::dispose() {
    for (const auto& c : clips_)
        if (c) c->dispose();
    clips_.clear();
    heroRows.clear();
    ResultView::dispose();
}

engine::Ptr<engine::DisplayObject> WinView::getGuideDisplay(const std::string&) {
    return return_Scale9Button;
}

void WinView::executeGuideDuz(const std::string& key) {
    if (key == "跳转主城") {
        com::utils::ShowLoader::remove();
        if (game::net::message::GameMessage::hooks.gotoCity)
            game::net::message::GameMessage::hooks.gotoCity();
    } else if (key == "世界地图") {
        com::utils::ShowLoader::remove();
        game::net::message::GameMessage::backToMap(false);
    } else {
        onReturn();
    }
}

}  // namespace game::view::gameover
