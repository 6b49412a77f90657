/*
 * Looks a texture up by its exact name and gives null when the manager is null or the name is
 * empty or not listed.
 */
#include "client/game/fight/FieldAssets.h"

#include <algorithm>

namespace game::fight {

engine::Ptr<engine::Texture> FieldAssets::texture(engine::AssetManager* assets, const std::string& name) {
    if (!assets || name.empty()) return nullptr;
    const auto names = assets->getTextureNames(name);
    if (std::find(names.begin(), names.end(), name) == names.end()) return nullptr;
    return assets->getTexture(name);
}

}  // namespace game::fight
