#pragma once
#include <memory>

#include "client/com/singleton/HashMap.h"
#include "client/game/data/HeroData.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/Ptr.h"

namespace game::hero {
class Hero;
}

namespace game::manager {

// The battle units by seat (`hash`), and units made for other uses (`otherHash`, formation previews).
// It owns both: dispose takes them off the display and disposes them.
class BattleHeroMgr {
public:
    using HeroPtr = engine::Ptr<game::hero::Hero>;

    static std::shared_ptr<BattleHeroMgr> instance();

    // A unit for the record, kept in `hash` (isSave) or the preview map under data.id.
    HeroPtr createHero(const std::shared_ptr<game::data::HeroData>& data, bool isSave = true,
                       const engine::Ptr<engine::AssetManager>& assets = nullptr);
    void put(std::int32_t key, const HeroPtr& value) { hash.put(key, value); }
    void dispose();

    com::singleton::HashMap<std::int32_t, HeroPtr> hash;
    com::singleton::HashMap<std::int32_t, HeroPtr> otherHash;
};

}  // namespace game::manager
