#pragma once
#include <string>

#include "engine/assets/AssetManager.h"

namespace game::fight {

// Textures that a battle may lack (portraits, weapons, backgrounds): null instead of a stand-in box.
class FieldAssets {
public:
    static engine::Ptr<engine::Texture> texture(engine::AssetManager* assets, const std::string& name);
};

}  // namespace game::fight
