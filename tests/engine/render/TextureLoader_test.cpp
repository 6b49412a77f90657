#include "engine/render/TextureLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

#include <png.h>
#include <unistd.h>

using namespace engine;

namespace {

std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const Error& e) {
        return e.what();
    }
    return "";
}

std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The bytes of a PNG of the pixels.
// A file of this name in the temporary folder, of this process alone: the tests run in parallel processes.
std::string scratchPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_" + name)).string();
}

std::vector<std::uint8_t> encodePng(int w, int h, const std::vector<std::uint8_t>& rgba) {
    const std::string path = scratchPath("loader_encode.png");
    savePng(*Texture::fromPixels(w, h, rgba), path);
    auto bytes = readFile(path);
    std::filesystem::remove(path);
    return bytes;
}

}  // namespace

TEST(TextureLoader, PngRoundTripKeepsPixelsAndScale) {
    std::vector<std::uint8_t> px{255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 40};
    auto t = Texture::fromPixels(2, 2, px);
    const std::string path = scratchPath("loader_roundtrip.png");
    savePng(*t, path);

    auto fromFile = loadTextureFile(path, 2);
    EXPECT_EQ(fromFile->pixels().rgba, px);
    EXPECT_FLOAT_EQ(fromFile->width(), 1);

    auto bytes = readFile(path);
    auto fromMemory = loadTextureFromMemory(bytes);
    EXPECT_EQ(fromMemory->pixels().rgba, px);
    std::filesystem::remove(path);

    // A sub-texture saves its own region only.
    auto sub = Texture::fromRegion(t, {1, 0, 1, 2});
    savePng(*sub, path);
    auto right = loadTextureFile(path);
    EXPECT_EQ(right->pixels().rgba, (std::vector<std::uint8_t>{0, 255, 0, 128, 10, 20, 30, 40}));
    std::filesystem::remove(path);
}

TEST(TextureLoader, MissingOrCorruptInputFailsWithItsName) {
    const std::string missing = "/nonexistent/dir/atlas.png";
    EXPECT_NE(errorOf([&] { loadTextureFile(missing); }).find(missing), std::string::npos);

    const std::string corrupt = scratchPath("loader_corrupt.png");
    {
        // A PNG signature followed by a header chunk cut short.
        std::ofstream out(corrupt, std::ios::binary);
        out << "\x89PNG\r\n\x1a\n" << std::string("\0\0\0\x0dIHDR\0\0", 10);
    }
    EXPECT_NE(errorOf([&] { loadTextureFile(corrupt); }).find(corrupt), std::string::npos);
    std::filesystem::remove(corrupt);

    const std::vector<std::uint8_t> junk(32, 0xab);
    EXPECT_NE(errorOf([&] { loadTextureFromMemory(junk, 1, "icon.png"); }).find("icon.png"),
              std::string::npos);
    EXPECT_NE(errorOf([&] { loadTextureFromMemory({}, 1, "empty.png"); }).find("empty.png"),
              std::string::npos);
}

// PNGs from memory are decoded straight into the texture; every colour type gives the pixels that
// SDL_image gives for the same file.
TEST(TextureLoader, DirectPngDecodeMatchesSdlImageForEveryColourType) {
    constexpr int w = 3, h = 2;
    const std::vector<std::uint8_t> rgba{255, 0,  0,  255, 0,  255, 0,  128, 0,   0, 255, 0,
                                         10,  20, 30, 40,  90, 90,  90, 255, 200, 7, 99,  255};
    struct Case {
        const char* name;
        png_uint_32 format;
    };
    const std::string path = scratchPath("loader_types.png");
    for (const Case c :
         {Case{"rgba", PNG_FORMAT_RGBA}, Case{"rgb", PNG_FORMAT_RGB}, Case{"gray", PNG_FORMAT_GRAY},
          Case{"gray+alpha", PNG_FORMAT_GA}, Case{"palette", PNG_FORMAT_RGBA_COLORMAP}}) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = w;
        image.height = h;
        image.format = c.format;
        // Each format's own bytes, converted from the RGBA source by libpng's reader.
        std::vector<std::uint8_t> source, colormap;
        {
            png_image rgbaImage{};
            rgbaImage.version = PNG_IMAGE_VERSION;
            rgbaImage.width = w;
            rgbaImage.height = h;
            rgbaImage.format = PNG_FORMAT_RGBA;
            png_alloc_size_t size = 0;
            ASSERT_TRUE(png_image_write_get_memory_size(rgbaImage, size, 0, rgba.data(), 0, nullptr));
            std::vector<std::uint8_t> encoded(size);
            ASSERT_TRUE(
                png_image_write_to_memory(&rgbaImage, encoded.data(), &size, 0, rgba.data(), 0, nullptr));
            png_image back{};
            back.version = PNG_IMAGE_VERSION;
            ASSERT_TRUE(png_image_begin_read_from_memory(&back, encoded.data(), size));
            back.format = c.format;
            source.resize(PNG_IMAGE_SIZE(back));
            if (c.format & PNG_FORMAT_FLAG_COLORMAP) colormap.resize(PNG_IMAGE_COLORMAP_SIZE(back));
            ASSERT_TRUE(png_image_finish_read(&back, nullptr, source.data(), 0,
                                              colormap.empty() ? nullptr : colormap.data()))
                << c.name;
            image.colormap_entries = back.colormap_entries;
        }
        png_alloc_size_t size = 0;
        ASSERT_TRUE(png_image_write_get_memory_size(image, size, 0, source.data(), 0,
                                                    colormap.empty() ? nullptr : colormap.data()))
            << c.name;
        std::vector<std::uint8_t> encoded(size);
        ASSERT_TRUE(png_image_write_to_memory(&image, encoded.data(), &size, 0, source.data(), 0,
                                              colormap.empty() ? nullptr : colormap.data()))
            << c.name;
        encoded.resize(size);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(encoded.data()),
                   static_cast<std::streamsize>(encoded.size()));

        auto direct = loadTextureFromMemory(encoded, 1, c.name, 5);
        auto viaSdl = loadTextureFile(path);
        EXPECT_EQ(direct->pixels().width, w) << c.name;
        EXPECT_EQ(direct->pixels().height, h) << c.name;
        EXPECT_EQ(direct->pixels().rgba, viaSdl->pixels().rgba) << c.name;
        // Room for five more rows, so that they are added without moving the pixels.
        EXPECT_GE(direct->pixels().rgba.capacity(), std::size_t{w} * (h + 5) * 4) << c.name;
    }
    std::filesystem::remove(path);

    std::string cut = "\x89PNG\r\n\x1a\n";
    cut += std::string("\0\0\0\x0dIHDR\0\0", 10);
    const std::vector<std::uint8_t> cutBytes(cut.begin(), cut.end());
    EXPECT_NE(errorOf([&] { loadTextureFromMemory(cutBytes, 1, "cut.png"); }).find("cut.png"),
              std::string::npos);
}

// A deferred PNG has its size from the header at once and its pixels when first asked for; freed pixels
// decode again to the same bytes and then stay, since whoever asked may change them.
TEST(TextureLoader, DeferredPngKnowsItsSizeAndDecodesOnFirstUse) {
    std::vector<std::uint8_t> px(3 * 2 * 4);
    for (std::size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint8_t>(i * 11);
    auto t = loadTextureDeferred(encodePng(3, 2, px), 2, "deferred.png");
    EXPECT_TRUE(t->deferredPixels());
    EXPECT_FLOAT_EQ(t->width(), 1.5f);
    EXPECT_FLOAT_EQ(t->height(), 1);
    EXPECT_EQ(t->pixelBuffer()->width, 3);
    EXPECT_TRUE(t->pixelBuffer()->rgba.empty());
    // A region of it shares the pixels and decodes them as well.
    auto region = Texture::fromRegion(t, {0.5f, 0, 1, 1});
    std::vector<std::uint8_t> middle(px.begin() + 4, px.begin() + 12);
    middle.insert(middle.end(), px.begin() + 16, px.begin() + 24);
    EXPECT_EQ(region->regionPixels().rgba, middle);
    EXPECT_FALSE(t->deferredPixels());
    EXPECT_EQ(t->pixels().rgba, px);

    auto& buffer = *t->pixelBuffer();
    ASSERT_TRUE(buffer.releaseDecoded());
    EXPECT_TRUE(buffer.rgba.empty());
    EXPECT_TRUE(t->deferredPixels());
    EXPECT_EQ(t->pixels().rgba, px);
    t->sharedPixels()->rgba[0] = 1;
    EXPECT_FALSE(buffer.releaseDecoded());
    EXPECT_EQ(t->pixels().rgba[0], 1);

    // Pixels changed in place (noted as such) are not freed even the first time.
    auto changed = loadTextureDeferred(encodePng(3, 2, px), 1, "changed.png");
    changed->sharedPixels()->markChanged(0, 0, 1, 1);
    EXPECT_FALSE(changed->sharedPixels()->releaseDecoded());

    // Pixels of their own cannot be made again.
    EXPECT_FALSE(Texture::fromPixels(3, 2, px)->sharedPixels()->releaseDecoded());
}

// A PNG whose header reads but whose body does not is transparent, with a warning naming it; one whose
// header does not read fails at once.
TEST(TextureLoader, DeferredPngWithABrokenBodyIsTransparentWithAWarning) {
    auto bytes = encodePng(4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 200));
    // The chunks kept, the compressed image data inside its chunk garbled.
    const std::string idat = "IDAT";
    const auto at = std::search(bytes.begin(), bytes.end(), idat.begin(), idat.end());
    ASSERT_NE(at, bytes.end());
    const std::size_t length = (std::size_t{at[-4]} << 24) | (std::size_t{at[-3]} << 16) |
                               (std::size_t{at[-2]} << 8) | std::size_t{at[-1]};
    for (auto p = at + 4; p < at + 4 + static_cast<std::ptrdiff_t>(length); ++p) *p ^= 0x5a;
    std::vector<std::string> warnings;
    auto previous = log::setSink([&](log::Level level, std::string_view m) {
        if (level == log::Level::Warn) warnings.emplace_back(m);
    });
    auto t = loadTextureDeferred(bytes, 1, "garbled.png");
    EXPECT_EQ(t->width(), 4);
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(t->pixels().rgba, std::vector<std::uint8_t>(4 * 4 * 4, 0));
    // A failed decode is not tried again.
    EXPECT_FALSE(t->sharedPixels()->releaseDecoded());
    log::setSink(previous);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("garbled.png"), std::string::npos) << warnings[0];

    bytes.resize(20);
    EXPECT_NE(errorOf([&] { loadTextureDeferred(bytes, 1, "short.png"); }).find("short.png"),
              std::string::npos);
}
