/*
 * Creates units, files them in one of two maps, and tears both maps down together.
 */
#include "client/game/manager/BattleHeroMgr.h"

#include "client/com/singleton/Singleton.h"
#include "client/game/hero/Hero.h"

namespace game::manager {

std::shared_ptr<BattleHeroMgr> BattleHeroMgr::instance() {
    return com::singleton::Singleton::getInstance<BattleHeroMgr>();
}

// The key is data->id, so data must not be null; for battle units it is also the seat by which
// TargetHit::unit finds them.
BattleHeroMgr::HeroPtr BattleHeroMgr::createHero(const std::shared_ptr<game::data::HeroData>& data,
                                                 bool isSave,
                                                 const engine::Ptr<engine::AssetManager>& assets) {
    auto unit = game::hero::Hero::create(data, assets);
    (isSave ? hash : otherHash).put(data->id, unit);
    return unit;
}

void BattleHeroMgr::dispose() {
    for (auto* map : {&hash, &otherHash}) {
        for (const auto& u : map->values()) {
            if (!u) continue;
            u->removeFromParent();
            u->dispose();
        }
        // Clearing drops the map's references, so a second dispose finds nothing to do.
        map->clear();
    }
}

}  // namespace game::manager
