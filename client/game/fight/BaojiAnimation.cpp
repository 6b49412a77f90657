/*
 * Shows the image label of a critical hit on the current battle scene and records it in the battle
 * trace.
 */
#include "client/game/fight/BaojiAnimation.h"

#include "client/game/fight/BattleTrace.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/scene/BattleScene.h"
#include "engine/display/Image.h"

namespace game::fight {

void BaojiAnimation::init() {
    rise(std::make_shared<engine::Image>(game::manager::AssetMgr::instance()->getTexture("baoji")), false);
}

void BaojiAnimation::show(int seat, float x, float y) {
    BattleTrace::event("label", seat, {{"text", "crit"}, {"colour", "FFFFFF"}});
    auto label = std::make_shared<BaojiAnimation>();
    // The trace line is written even without a scene; the label is then dropped. Otherwise it
    // joins the scene before init starts its rise.
    if (auto scene = game::scene::BattleScene::current()) {
        scene->addEffect(label, x, y);
        label->init();
    }
}

}  // namespace game::fight
