/*
 * Turns encoded images into root textures and writes a texture's region back out as PNG. PNG bytes
 * in memory go through libpng straight into the final pixel buffer, while files and other formats
 * pass through an SDL surface that textureFromSurface repacks. Deferred loading reads just the PNG
 * header and leaves a closure that runs the same libpng path once the pixels are asked for.
 * Failures are thrown as Error carrying the caller's name for the image.
 */
#include "engine/render/TextureLoader.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Error.h"

namespace engine {
namespace {

// Consumes `rw`: the 1 passed to IMG_Load_RW closes the stream even when decoding fails. The null
// check also covers a failed SDL_RWFromConstMem, whose result arrives here unchecked.
Ptr<Texture> decode(SDL_RWops* rw, const std::string& name, float scale) {
    if (!rw) throw Error("texture '" + name + "': " + SDL_GetError());
    SDL_Surface* s = IMG_Load_RW(rw, 1);
    if (!s) throw Error("texture '" + name + "': cannot decode: " + IMG_GetError());
    // textureFromSurface leaves its argument to the caller, so the surface is freed on both the
    // normal and the throwing path.
    try {
        auto t = textureFromSurface(s, "texture '" + name + "'", scale);
        SDL_FreeSurface(s);
        return t;
    } catch (...) {
        SDL_FreeSurface(s);
        throw;
    }
}

bool isPng(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
}

// One buffer from file to texture: SDL_image would decode into a surface, convert it into a second one
// and leave a third copy to make.
Ptr<Texture> decodePng(std::span<const std::uint8_t> bytes, const std::string& name, float scale,
                       int spareRows) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        throw Error("texture '" + name + "': cannot decode: " + image.message);
    // Must be set between begin and finish: it makes libpng convert palette, grey or 16-bit images
    // to 8-bit RGBA.
    image.format = PNG_FORMAT_RGBA;
    const auto w = static_cast<std::size_t>(image.width), h = static_cast<std::size_t>(image.height);
    // With both sides at most 16384, the pixels take at most 1 GiB and the row stride of w * 4
    // fits png_int_32.
    if (w == 0 || h == 0 || w > 16384 || h > 16384) {
        png_image_free(&image);
        throw Error("texture '" + name + "': image of " + std::to_string(w) + "x" + std::to_string(h) +
                    " pixels");
    }
    std::vector<std::uint8_t> px;
    // Reserving before the resize keeps the spare rows as capacity only: 100x50 with 10 spare rows
    // has size 20000 and room for 24000 bytes. A negative count acts as 0.
    px.reserve(w * (h + static_cast<std::size_t>(std::max(spareRows, 0))) * 4);
    px.resize(w * h * 4);
    if (!png_image_finish_read(&image, nullptr, px.data(), static_cast<png_int_32>(w * 4), nullptr))
        throw Error("texture '" + name + "': cannot decode: " + image.message);
    return Texture::fromPixels(static_cast<int>(w), static_cast<int>(h), std::move(px), scale);
}

}  // namespace

Ptr<Texture> loadTextureFile(const std::string& path, float scale) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) throw Error("texture '" + path + "': cannot open: " + SDL_GetError());
    return decode(rw, path, scale);
}

Ptr<Texture> loadTextureFromMemory(std::span<const std::uint8_t> bytes, float scale, const std::string& name,
                                   int spareRows) {
    if (bytes.empty()) throw Error("texture '" + name + "': no bytes");
    if (isPng(bytes)) return decodePng(bytes, name, scale, spareRows);
    return decode(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), name, scale);
}

Ptr<Texture> loadTextureDeferred(std::vector<std::uint8_t> bytes, float scale, const std::string& name) {
    if (!isPng(bytes)) return loadTextureFromMemory(bytes, scale, name);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        throw Error("texture '" + name + "': cannot decode: " + image.message);
    const int w = static_cast<int>(image.width), h = static_cast<int>(image.height);
    png_image_free(&image);
    // Same limits as decodePng, so a bad size throws here at load time instead of turning into
    // transparent pixels at first use.
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384)
        throw Error("texture '" + name + "': image of " + std::to_string(w) + "x" + std::to_string(h) +
                    " pixels");
    // std::function needs a copyable closure; the shared pointer lets its copies share one set of
    // encoded bytes, which live as long as the closure does.
    auto file = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    return Texture::deferred(w, h, scale, [file, name] {
        auto decoded = decodePng(*file, name, 1, 0);
        return std::move(decoded->sharedPixels()->rgba);
    });
}

Ptr<Texture> textureFromSurface(SDL_Surface* surface, const std::string& what, float scale) {
    if (!surface) throw Error(what + ": no surface");
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) throw Error(what + ": cannot convert to RGBA: " + SDL_GetError());
    const int w = rgba->w, h = rgba->h;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because the surface's pitch may exceed w * 4, while `px` is tightly
    // packed.
    for (int y = 0; y < h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::copy(row, row + static_cast<std::ptrdiff_t>(w) * 4,
                  px.begin() + static_cast<std::ptrdiff_t>(y) * w * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    if (w <= 0 || h <= 0) throw Error(what + ": empty image");
    return Texture::fromPixels(w, h, std::move(px), scale);
}

void savePng(const Texture& texture, const std::string& path) {
    const PixelBuffer& pb = texture.pixels();
    const Rectangle r = texture.rootPixelRect();
    // Rounds the edges, not the size: x 10.4 with width 20.2 gives 10 to 31, so 21 columns. Using
    // x0 as the lower bound for x1 keeps the width from going negative.
    const int x0 = std::clamp(static_cast<int>(std::lround(r.x)), 0, pb.width);
    const int y0 = std::clamp(static_cast<int>(std::lround(r.y)), 0, pb.height);
    const int x1 = std::clamp(static_cast<int>(std::lround(r.x + r.width)), x0, pb.width);
    const int y1 = std::clamp(static_cast<int>(std::lround(r.y + r.height)), y0, pb.height);
    if (x1 <= x0 || y1 <= y0) throw Error("png '" + path + "': empty texture");
    const int w = x1 - x0, h = y1 - y0;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) throw Error("png '" + path + "': " + SDL_GetError());
    for (int y = 0; y < h; ++y) {
        // Source rows advance by the root's full width, not the region's: with a root 100 wide, x0
        // 10 and y0 20, the first row starts at byte 8040.
        const auto* src = pb.rgba.data() + (static_cast<std::ptrdiff_t>(y0 + y) * pb.width + x0) * 4;
        std::copy(src, src + static_cast<std::ptrdiff_t>(w) * 4,
                  static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
    }
    const int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) throw Error("png '" + path + "': cannot write: " + IMG_GetError());
}

}  // namespace engine
