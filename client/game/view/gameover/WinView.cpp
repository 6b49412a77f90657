#include "client/game/view/gameover/WinView.h"

#include "client/com/sound/SoundManager.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/data/TollgateData.h"
#include "client/game/fight/BattleDriver.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/view/viewBase/WidgetLayout.h"
#include "engine/anim/Juggler.h"

namespace game::view::gameover {

using game::view::viewBase::WidgetLayout;

void WinView::init() {
    ResultView::init();
    txt_star = WidgetLayout::text(0, 86, 720, 50, 40, 0xFFD040, engine::HAlign::Center);
    txt_gold = WidgetLayout::text(0, 140, 720, 36, 26, 0xFFFFFF, engine::HAlign::Center);
    txt_heroes = WidgetLayout::text(40, 186, 640, 90, 22, 0xE0E0FF, engine::HAlign::Center);
    txt_goods = WidgetLayout::text(40, 290, 640, 80, 22, 0xFFFFFF, engine::HAlign::Center);
    for (const auto& t : {txt_star, txt_gold, txt_heroes, txt_goods}) addChild(t);
    setName("WinView");
}

void WinView::show() {
    ResultView::show();
    auto sound = com::sound::SoundManager::instance();
    sound->stopAllSounds();
    sound->playSound("BGM_Win");
    auto gm = game::managers::GameMgr::instance();
    auto record = game::fight::BattleDriver::sBattle;
    auto row = game::data::TollgateData::hash.getValue(stageId());
    const int stars = record ? std::clamp(static_cast<int>(record->star), 0, 3) : 0;
    std::string starText;
    for (int i = 0; i < 3; ++i) starText += i < stars ? "\u2605" : "\u2606";
    txt_star->setText(gm->battle_type == 3 ? std::string() : starText);
    txt_gold->setText(getLangue("battle_win_gold") + " +" + std::to_string(row ? row->gold : 0));
    // The roster already holds the new levels (taken at the record's arrival).
    std::string heroes;
    for (const auto& h : game::managers::HeroDataMgr::instance()->getOnBattleHero())
        heroes += (heroes.empty() ? "" : "   ") + h->name + " Lv " + std::to_string(h->level) + "  Exp +" +
                  std::to_string(row ? row->exp : 0);
    txt_heroes->setText(heroes);
    std::string goods;
    for (const auto& g : rewardData)
        if (g) goods += (goods.empty() ? "" : ", ") + g->name;
    txt_goods->setText(goods);
    // Delayed calls with the dialog as owner: a dialog gone meanwhile gets none of them.
    if (com::view::ViewRuntime::hasJuggler()) {
        auto self = std::static_pointer_cast<WinView>(shared_from_this());
        std::weak_ptr<WinView> weak = self;
        const bool guide = false;
        const double buttonTime = guide ? 0 : rewardData.empty() ? 2.5 : 3.0;
        com::view::ViewRuntime::juggler().delayCall(
            self,
            [weak] {
                if (auto w = weak.lock()) w->showButtons(true);
            },
            buttonTime);
    }
}

}  // namespace game::view::gameover
