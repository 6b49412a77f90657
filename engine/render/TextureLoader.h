#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/render/Texture.h"

struct SDL_Surface;

namespace engine {

// Decodes an image file (PNG, JPEG, ... through SDL2_image) into a root texture with RGBA pixels.
// Throws Error naming the path when the file is missing or cannot be decoded.
Ptr<Texture> loadTextureFile(const std::string& path, float scale = 1);
// Same from encoded bytes in memory; `name` appears in the error. A PNG is decoded straight into the
// texture's pixels, with room kept for `spareRows` more rows so that they can be added without a copy.
Ptr<Texture> loadTextureFromMemory(std::span<const std::uint8_t> bytes, float scale = 1,
                                   const std::string& name = "image in memory", int spareRows = 0);
// A PNG whose size is read now and whose pixels are decoded from `bytes` when first asked for; other
// images are decoded now. Throws Error when the PNG's header is not readable.
Ptr<Texture> loadTextureDeferred(std::vector<std::uint8_t> bytes, float scale = 1,
                                 const std::string& name = "image in memory");
// Copies any SDL surface into a root texture; `what` names it in errors.
Ptr<Texture> textureFromSurface(SDL_Surface* surface, const std::string& what, float scale = 1);
// Writes the texture's own region (unrotated storage) as PNG.
void savePng(const Texture& texture, const std::string& path);

}  // namespace engine
