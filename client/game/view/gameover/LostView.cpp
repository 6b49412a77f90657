/*
 * Fills the lose dialog and picks its hints. On show() the base sets the return caption, then the
 * looping clip, the buttons and the music follow, and hintTypes() turns the stage into hint types
 * that the list hands to LostRender rows. The created rows are collected in `rows` until the next
 * show() or dispose().
 */
#include "client/game/view/gameover/LostView.h"

#include "client/com/sound/SoundManager.h"
#include "client/game/data/MainLineData.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "client/spriter/AnimationCreator.h"
#include "engine/ui/ListCollection.h"

namespace game::view::gameover {

using game::view::viewBase::WidgetLayout;

void LostView::init() {
    LostViewBase::init();
    setName("LostView");
}

std::vector<int> LostView::hintTypes(std::int32_t stageId) {
    std::vector<int> out;
    auto row = game::data::MainLineData::getPoint(stageId);
    if (!row) return out;
    auto heroes = game::managers::HeroDataMgr::instance();
    // The position in this array is the type number that LostRender draws and acts on, so a new or
    // moved condition must be matched there.
    const bool holds[] = {
        heroes->getOnBattleHeroCount() < heroes->seatMax(),
        heroes->getAllHeroEquipFieldByType("limitLevel") < row->guide_equip,
        heroes->getAllHeroEquipFieldByType("level") < row->guide_strengthen,
        heroes->getAllHeroFieldByType("quality") < row->guide_quality,
        heroes->getAllHeroEquipGemFieldByType("quality") < row->guide_gem,
        heroes->getAllHeroEquipGemFieldByType("level") < row->guide_gem_level,
    };
    // The lowest types win: if conditions 1, 3 and 4 hold, the result is {1, 3}.
    for (int type = 0; type < 6 && out.size() < 2; ++type)
        if (holds[type]) out.push_back(type);
    // Type 6 is added once at most: {4} becomes {4, 6}, and with no condition met the list is just
    // {6}.
    if (out.size() < 2) out.push_back(6);
    return out;
}

void LostView::show() {
    ResultView::show();
    // The clip is created on the first show and reused by later ones.
    if (!clip_) {
        clip_ = spriter::AnimationCreator::instance()->create("effect_shibaixiaoguo",
                                                              game::manager::AssetMgr::instance());
        clip_->setTouchable(false);
    }
    clip_->play("effect_shibaixiaoguo");
    if (clip_->animation()) clip_->animation()->looping = true;
    clip_->setX(20);
    addChild(clip_);
    replay_Scale9Button->setVisible(game::managers::GameMgr::instance()->battle_type != 3);
    return_Scale9Button->setVisible(true);
    // Must follow both setVisible calls, as the positions depend on which buttons are visible.
    placeButtons();
    auto sound = com::sound::SoundManager::instance();
    // Stopping comes before playing, or it would cut off the lose music as well.
    sound->stopAllSounds();
    sound->playSound("BGM_Lose");
    rows.clear();
    std::vector<std::any> hints;
    for (int type : hintTypes(stageId())) hints.emplace_back(LostRender::Hint{type, stageId()});
    list_view->setDataProvider(std::make_shared<engine::ListCollection>(std::move(hints)));
    // The renderers are read after the data provider is set, so that they belong to the new hints.
    for (const auto& r : list_view->activeRenderers())
        if (auto row = std::dynamic_pointer_cast<LostRender>(r)) rows.push_back(row);
}

void LostView::dispose() {
    if (clip_) clip_->dispose();
    clip_.reset();
    rows.clear();
    ResultView::dispose();
}

}  // namespace game::view::gameover
