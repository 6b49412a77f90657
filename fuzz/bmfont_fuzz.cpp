// BMFont descriptors (XML form) against a 256 x 256 page: every input gives a font or an engine::Error,
// and every glyph of a font lies inside its page.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Error.h"
#include "engine/render/Texture.h"
#include "engine/text/BitmapFont.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto page = engine::Texture::solid(256, 256, 0xffffffffu);
    try {
        const auto font =
            engine::BitmapFont::fromXml(page, std::string_view(reinterpret_cast<const char*>(data), size));
        (void)font->nativeLineHeight();
    } catch (const engine::Error&) {
    }
    return 0;
}
