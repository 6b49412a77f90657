// The atlas reader the game uses, against a 256 x 256 page: every input gives an atlas or an
// engine::Error, and every region it names can be fetched by that name.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/assets/TextureAtlas.h"
#include "engine/core/Error.h"
#include "engine/render/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto page = engine::Texture::solid(256, 256, 0xffffffffu);
    engine::Ptr<engine::TextureAtlas> atlas;
    try {
        atlas =
            engine::TextureAtlas::fromXml(page, std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const engine::Error&) {
        return 0;
    }
    const auto names = atlas->getNames();
    if (names.size() != atlas->size()) std::abort();
    for (const auto& name : names) {
        const auto region = atlas->getTexture(name);
        if (!region || region->width() < 0 || region->height() < 0) std::abort();
    }
    return 0;
}
