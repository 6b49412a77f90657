/*
 * Measures, in the built heading atlases, how far the caption's light pixels reach to the left and
 * right on their plate. The demo's art descriptions say which atlases are headings and which
 * textures they hold; the atlas XML says where each texture lies in the PNG. The assets therefore
 * have to be built before the test runs.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <string>

namespace art_test {
namespace {

namespace fs = std::filesystem;

// A texture's rectangle in atlas pixels, from the top left.
struct Region {
    int x = 0, y = 0, w = 0, h = 0;
};

// The regions of an atlas's SubTexture list.
std::map<std::string, Region> regions(const fs::path& xml) {
    std::map<std::string, Region> out;
    pugi::xml_document doc;
    // An unreadable list gives an empty map, which the test then reports as a missing texture.
    if (!doc.load_file(xml.string().c_str())) return out;
    for (auto t : doc.first_child().children("SubTexture"))
        out[t.attribute("name").as_string()] = {t.attribute("x").as_int(), t.attribute("y").as_int(),
                                                t.attribute("width").as_int(),
                                                t.attribute("height").as_int()};
    return out;
}

// Every heading plate of the demo art draws its whole caption: the caption's light letters keep off
// the plate's left and right ends, where a caption too wide for its plate is cut.
TEST(HeadingCaptions, EveryCaptionFitsItsPlate) {
    const fs::path art = fs::path(GAME_SOURCE_DIR) / "content/demo/art";
    const fs::path assets = fs::path(GAME_BINARY_DIR) / "assets";
    // Counts the plates measured, so that the test cannot pass by finding no heading at all.
    int checked = 0;
    for (const auto& file : fs::directory_iterator(art)) {
        if (file.path().extension() != ".json" || file.path().filename() == "style.json") continue;
        std::ifstream in(file.path());
        const auto family = nlohmann::json::parse(in);
        if (family.value("family", "") != "heading") continue;
        const std::string atlas = family.at("atlas");
        const auto placed = regions(assets / atlas / (atlas + ".xml"));
        SDL_Surface* loaded = IMG_Load((assets / atlas / (atlas + ".png")).string().c_str());
        ASSERT_TRUE(loaded) << atlas << " not built";
        // Gives four bytes R, G, B, A per pixel, as the colour comparison below expects.
        SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        for (const auto& t : family.at("textures")) {
            const std::string name = t.at("name");
            const auto it = placed.find(name);
            ASSERT_NE(it, placed.end()) << name;
            const Region r = it->second;
            // Start values beyond both ends, so the first caption pixel replaces both; right stays
            // -1 if there is none.
            int left = r.w, right = -1;
            for (int y = 0; y < r.h; ++y)
                for (int x = 0; x < r.w; ++x) {
                    // Rows are pitch bytes apart, which may be more than four times the width.
                    const auto* p = static_cast<const std::uint8_t*>(png->pixels) + (r.y + y) * png->pitch +
                                    (r.x + x) * 4;
                    // The caption's fill ("paper", #f6eedb).
                    if (std::abs(p[0] - 0xf6) < 12 && std::abs(p[1] - 0xee) < 12 &&
                        std::abs(p[2] - 0xdb) < 12 && p[3] > 200) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
                }
            ASSERT_GE(right, 0) << name << ": no caption";
            // The clear space asked for at the ends grows with the plate's height: a plate of 200
            // x 40 has a margin of 10, so caption pixels may lie in columns 10 to 189.
            const int margin = r.h / 4;
            EXPECT_GE(left, margin) << name << " (" << t.value("text", "") << ") cut at the left";
            EXPECT_LT(right, r.w - margin) << name << " (" << t.value("text", "") << ") cut at the right";
            ++checked;
        }
        SDL_FreeSurface(png);
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace art_test
