/*
 * Supplies built-in pictures computed pixel by pixel or as plain colours, and a few word and name
 * lists. getTexture makes a picture on its first request and keeps it in a cache, and getImage
 * wraps the cached texture in a new image. The drawing functions fill an RGBA byte buffer through
 * put and hand it to the texture.
 */
#include "client/game/common/Assets.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <numbers>
#include <vector>

namespace game::common {
namespace {

using Pixels = std::vector<std::uint8_t>;

void put(Pixels& px, int w, int x, int y, std::uint32_t rgba) {
    // Four bytes per pixel, row by row, red first. With w 320, pixel (1, 0) fills bytes 4 to 7,
    // and 0xd8b04cff becomes d8, b0, 4c, ff. There is no bounds check, so callers must keep x and
    // y inside the buffer.
    const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 4;
    px[i] = static_cast<std::uint8_t>(rgba >> 24);
    px[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
    px[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
    px[i + 3] = static_cast<std::uint8_t>(rgba);
}

// A framed plate with three card shapes fanned on it; `accent` tells the languages apart.
engine::Ptr<engine::Texture> logo(std::uint32_t accent) {
    const int w = 320, h = 140;
    Pixels px(static_cast<std::size_t>(w) * h * 4, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool border = x < 4 || y < 4 || x >= w - 4 || y >= h - 4;
            put(px, w, x, y, border ? 0xd8b04cff : 0x1c2438ff);
        }
    for (int card = 0; card < 3; ++card) {
        // The three cards are turned by -0.35, 0 and 0.35 radians around centres at x 114, 160 and
        // 206. They overlap, and a later card paints over an earlier one.
        const double angle = (card - 1) * 0.35;
        const double cx = 160 + (card - 1) * 46, cy = 74;
        for (int y = 10; y < h - 10; ++y)
            for (int x = 10; x < w - 10; ++x) {
                const double dx = x - cx, dy = y - cy;
                // The pixel is turned back into the card's own axes, so a tilted card can be
                // tested as an upright rectangle of half width 26 and half height 42.
                const double u = dx * std::cos(angle) + dy * std::sin(angle);
                const double v = -dx * std::sin(angle) + dy * std::cos(angle);
                if (std::abs(u) > 26 || std::abs(v) > 42) continue;
                // The outer 3 pixels form the edge, and the gem is a circle of radius 10 around
                // the centre.
                const bool edge = std::abs(u) > 23 || std::abs(v) > 39;
                const bool gem = u * u + v * v < 100;
                put(px, w, x, y, edge ? 0xf4e2a0ff : gem ? accent : 0x6a2a2aff);
            }
    }
    return engine::Texture::fromPixels(w, h, std::move(px));
}

// A ring with a fading tail, the busy spinner.
engine::Ptr<engine::Texture> spinner() {
    const int s = 64;
    Pixels px(static_cast<std::size_t>(s) * s * 4, 0);
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            // Half a pixel is added to measure from pixel centres, which keeps the ring symmetric
            // in a square of even size.
            const double dx = x + 0.5 - s / 2.0, dy = y + 0.5 - s / 2.0;
            const double r = std::sqrt(dx * dx + dy * dy);
            if (r < 20 || r > 30) continue;
            // atan2 gives -pi to pi, which becomes 0 to 1 around the ring. Opacity then runs from
            // 40 to 255: a pixel straight to the right has a turn of about 0.5 and an opacity near
            // 147. It cannot pass 255, so it never spills into the colour bits.
            const double turn = (std::atan2(dy, dx) + std::numbers::pi) / (2 * std::numbers::pi);
            const auto a = static_cast<std::uint32_t>(40 + 215 * turn);
            put(px, s, x, y, 0xffffff00u | a);
        }
    return engine::Texture::fromPixels(s, s, std::move(px));
}

engine::Ptr<engine::Texture> disc(int s, std::uint32_t rgba) {
    Pixels px(static_cast<std::size_t>(s) * s * 4, 0);
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            const double dx = x + 0.5 - s / 2.0, dy = y + 0.5 - s / 2.0;
            // Squares are compared, which saves the root; the disc has diameter s and the corners
            // stay fully transparent.
            if (dx * dx + dy * dy <= s * s / 4.0) put(px, s, x, y, rgba);
        }
    return engine::Texture::fromPixels(s, s, std::move(px));
}

engine::Ptr<engine::Texture> make(Assets::Picture p) {
    // The three logos differ only in the accent colour of the gems.
    switch (p) {
        case Assets::Picture::Logo:
            return logo(0xd04040ff);
        case Assets::Picture::Logo_FT:
            return logo(0x40a040ff);
        case Assets::Picture::Logo_En:
            return logo(0x4080e0ff);
        case Assets::Picture::LoadingICO:
            return spinner();
        case Assets::Picture::LoadingICO_BG:
            return disc(88, 0x000000a0);
        case Assets::Picture::RollTipsBG:
            return engine::Texture::solid(400, 40, 0x101010c0);
        case Assets::Picture::Alpha_Backgroud:
            return engine::Texture::solid(4, 4, 0x00000080);
    }
    // Reached only by a value that has no case above, since each case returns.
    return engine::Texture::solid(4, 4, 0xff00ffff);
}

std::map<Assets::Picture, engine::Ptr<engine::Texture>>& cache() {
    // A static inside the function is built on the first call, so the cache also works for callers
    // that run during static initialisation.
    static std::map<Assets::Picture, engine::Ptr<engine::Texture>> textures;
    return textures;
}

}  // namespace

engine::Ptr<engine::Texture> Assets::getTexture(Picture picture) {
    auto& textures = cache();
    auto it = textures.find(picture);
    // make runs only on a miss, so each picture is computed once and its texture is shared by
    // everyone who asks for it.
    if (it == textures.end()) it = textures.emplace(picture, make(picture)).first;
    return it->second;
}

// Each call gives a separate image, so a caller can move or scale its own without touching the
// others.
engine::Ptr<engine::Image> Assets::getImage(Picture picture) {
    return std::make_shared<engine::Image>(getTexture(picture));
}

// Words are split by commas with no spaces, so a space added after a comma would become part of a
// word.
const std::string Assets::Dirtyword = "fuck,shit,bitch,bastard,asshole,cunt,dick,nazi,gmadmin,gamemaster";

// Names are separated by bars inside XML attributes, so a name cannot contain a bar, a double
// quote or a bare ampersand.
const std::string Assets::Username =
    "<username>"
    "<item id=\"firstname\" value=\"Lin|Zhao|Wen|Qiao|Shen|Lu|Han|Su|Fang|Yun\"/>"
    "<item id=\"men\" value=\"feng|lei|shan|hai|long|tian|yu|chen|jian|hao\"/>"
    "<item id=\"women\" value=\"xue|lan|yue|hua|ling|qing|mei|xin|yan|ru\"/>"
    "</username>";

// Plain text separated by bars, without the XML and the groups of Username, so the two need
// different parsing.
const std::string Assets::Username_En =
    "Aldric|Brenna|Caspian|Delia|Edmund|Fiora|Gareth|Helena|Ivor|Juna|Kendric|Lyra|Marek|Nessa|Orrin|"
    "Perrin|Quilla|Roran|Sabine|Tamsin|Ulric|Vesna|Wendel|Xara|Yorick|Zephra";

}  // namespace game::common
