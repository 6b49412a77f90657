/*
 * Shows the dodge label by placing a picture on the effect layer and handing it to the inherited
 * rise.
 */
#include "client/game/fight/ShanBiAnimation.h"

#include "client/game/fight/BattleTrace.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/scene/BattleScene.h"
#include "engine/display/Image.h"

namespace game::fight {

void ShanBiAnimation::init() {
    // Passing false shows the picture at full size from the start instead of growing it.
    rise(std::make_shared<engine::Image>(game::manager::AssetMgr::instance()->getTexture("shanbi")), false);
}

void ShanBiAnimation::show(int seat, float x, float y) {
    // The event is recorded even when there is no scene to show the label in.
    BattleTrace::event("label", seat, {{"text", "dodge"}, {"colour", "FFFFFF"}});
    auto label = std::make_shared<ShanBiAnimation>();
    if (auto scene = game::scene::BattleScene::current()) {
        scene->addEffect(label, x, y);
        label->init();
    }
}

}  // namespace game::fight
