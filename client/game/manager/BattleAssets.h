#pragma once
#include "engine/assets/AssetManager.h"
#include "engine/core/Ptr.h"

namespace game::manager {

// The asset manager of one battle: portraits, the battle scene, its music, unit and effect animations.
// The battle loaders fill it and the battle scene empties it; the instance stays for the process.
class BattleAssets : public engine::AssetManager {
public:
    static engine::Ptr<BattleAssets> instance();
    static engine::Ptr<BattleAssets> existing();

    BattleAssets();
};

}  // namespace game::manager
