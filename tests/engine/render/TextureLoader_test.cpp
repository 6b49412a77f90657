#include "engine/render/TextureLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Error.h"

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

}  // namespace

TEST(TextureLoader, PngRoundTripKeepsPixelsAndScale) {
    std::vector<std::uint8_t> px{255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 40};
    auto t = Texture::fromPixels(2, 2, px);
    const std::string path = (std::filesystem::temp_directory_path() / "loader_roundtrip.png").string();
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

    const std::string corrupt = (std::filesystem::temp_directory_path() / "loader_corrupt.png").string();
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
