// mkanim DESCRIPTION.json ASSET_ROOT
// Writes, for each variant of the description, ASSET_ROOT/<folder>/<name>/<name>.scml, .png and .xml: an
// atlas of simple shapes and a Spriter document whose timelines move them; with "picture": true only the
// .png, a plain picture of the one piece.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/TextureLoader.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Rgb {
    std::uint8_t r = 255, g = 255, b = 255;
};

// The whole number is shifted and each cast keeps the low eight bits: "#ff8040" gives 0xff, then
// 0xff80 cut to 0x80, then 0x40.
Rgb parseColor(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') throw std::runtime_error("colour '" + text + "' is not #rrggbb");
    const auto v = std::stoul(text.substr(1), nullptr, 16);
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v)};
}

// The pivot is a fraction of the piece's size, while the atlas position is in pixels and names its
// top left corner. That position stays 0 until writeVariant has packed the piece.
struct Piece {
    std::string name;
    int w = 8, h = 8;
    std::string shape = "rect";
    Rgb color;
    double pivotX = 0.5, pivotY = 0.5;
    int atlasX = 0, atlasY = 0;
};

// The shape's distance measure at (u, v) in [-1, 1]: inside when at most 1, outline beyond 0.8.
double shapeDistance(const std::string& shape, double u, double v) {
    // This is the squared radius, so the outline limit of 0.8 falls at a radius of about 0.89.
    if (shape == "ellipse") return u * u + v * v;
    if (shape == "diamond") return std::fabs(u) + std::fabs(v);
    // The band covers radii 0.6 to 1. Both of its rims get an outline, since the measure passes
    // 0.8 below radius 0.64 and above 0.96.
    if (shape == "ring") return std::fabs(std::hypot(u, v) - 0.8) / 0.2;      // a band, its middle clear
    if (shape == "triangle") return std::max(std::fabs(u) * 2 - (v + 1), v);  // apex up
    if (shape == "star") {
        // Five points, the first up; the edge runs from an outer point to the inner corner beside it.
        constexpr double kPi = 3.14159265358979323846, inner = 0.45, step = kPi / 5;
        const double r = std::hypot(u, v);
        if (r == 0) return 0;
        double phi = std::atan2(u, -v);  // 0 straight up, clockwise
        // Folds the angle into one 72 degree sector; adding a full turn first keeps fmod's result
        // from being negative. An angle of -30 degrees becomes 330 and then 42, which is past 36,
        // so the nearest outer point is the one at 72.
        phi = std::fmod(phi + 2 * kPi, 2 * step);
        const double a = phi <= step ? 0 : 2 * step, b = step;
        const double x1 = std::sin(a), y1 = std::cos(a), x2 = inner * std::sin(b), y2 = inner * std::cos(b);
        const double dx = std::sin(phi), dy = std::cos(phi), ex = x2 - x1, ey = y2 - y1;
        // Distance from the centre to the star's edge along this direction, found by crossing the
        // ray with the line from outer point to inner corner. It is 1 towards a point and 0.45
        // towards a corner, so r / edge is exactly 1 on the edge.
        const double edge = (x1 * ey - y1 * ex) / (dx * ey - dy * ex);
        return r / edge;
    }
    // "rect" ends up here, and so does a shape name that matches none of the above: it is drawn as
    // a full box rather than rejected.
    return std::max(std::fabs(u), std::fabs(v));
}

// Draws one shape with a darker outline into the atlas pixels, its edges smoothed by 4 x 4 samples.
void draw(std::vector<std::uint8_t>& px, int stride, const Piece& p) {
    const Rgb edge{static_cast<std::uint8_t>(p.color.r / 2), static_cast<std::uint8_t>(p.color.g / 2),
                   static_cast<std::uint8_t>(p.color.b / 2)};
    constexpr int n = 4;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            int inside = 0, outline = 0;
            for (int sy = 0; sy < n; ++sy)
                for (int sx = 0; sx < n; ++sx) {
                    // Samples sit at the centres of a 4 x 4 grid in the pixel, at offsets 0.125,
                    // 0.375, 0.625 and 0.875.
                    const double fx = x + (sx + 0.5) / n, fy = y + (sy + 0.5) / n;
                    // Scaling by width and height separately stretches the shape to fill the
                    // piece, so an ellipse in a 20 x 10 piece is twice as wide as high.
                    const double u = fx / p.w * 2 - 1, v = fy / p.h * 2 - 1;
                    const double d = shapeDistance(p.shape, u, v);
                    if (d > 1) continue;
                    ++inside;
                    const double border = std::min({fx, fy, p.w - fx, p.h - fy});
                    // A rectangle's outline is 1.5 pixels thick at any size, whereas the outline
                    // of the other shapes grows with the piece.
                    if (p.shape == "rect" ? border <= 1.5 : d > 0.8) ++outline;
                }
            if (inside == 0) continue;
            auto mix = [&](std::uint8_t e, std::uint8_t c) {
                // The colour averages only the samples inside the shape, and coverage goes into
                // alpha alone, so edges do not darken towards the empty background. With 8 of 16
                // samples inside, 2 of them outline, edge 50 and fill 100, the value is 700 / 8 =
                // 87 and alpha is 127.
                return static_cast<std::uint8_t>((e * outline + c * (inside - outline)) / inside);
            };
            // The stride counts pixels, and each pixel takes four bytes. Nothing is clipped here,
            // so the piece must lie fully within the buffer.
            auto* q = &px[(static_cast<std::size_t>(p.atlasY + y) * stride + p.atlasX + x) * 4];
            q[0] = mix(edge.r, p.color.r), q[1] = mix(edge.g, p.color.g), q[2] = mix(edge.b, p.color.b);
            q[3] = static_cast<std::uint8_t>(255 * inside / (n * n));
        }
}

// Default stream formatting gives up to six significant digits without trailing zeros: 0.5 stays
// "0.5" and 1.0 becomes "1".
std::string num(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// Covers what would break a double-quoted attribute; '>' and the apostrophe are legal there and
// pass through, as do the bytes of UTF-8 text.
std::string xmlEscape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

// State of a piece at time t. The defaults are the resting pose that a track's first key builds
// on, except for the pivot, which writeVariant takes from the piece.
struct Key {
    int t = 0;
    double x = 0, y = 0, angle = 0, sx = 1, sy = 1, a = 1, px = 0.5, py = 0.5;
};

// Collects the variant's visible pieces, packs and draws them, then writes the atlas XML and the
// Spriter document from the same list. A piece's position in that list is its file id throughout,
// so the list must not be reordered once the index is filled.
void writeVariant(const json& desc, const json& variant, const fs::path& root) {
    const std::string name = variant.at("name");
    const std::string folder = desc.value("folder", "");
    const fs::path dir = (folder.empty() ? root : root / folder) / name;
    fs::create_directories(dir);

    // Pieces, packed on shelves of one 256-pixel-wide atlas.
    std::vector<Piece> pieces;
    std::map<std::string, std::size_t> index;
    std::set<std::string> hidden;
    for (const auto& h : variant.value("hide", json::array())) hidden.insert(h.get<std::string>());
    // A json object iterates in sorted key order, so packing and file ids follow the piece names
    // alphabetically and not the order in the description.
    for (const auto& [pieceName, p] : desc.at("pieces").items()) {
        if (hidden.count(pieceName)) continue;
        Piece piece;
        piece.name = pieceName;
        piece.w = p.value("w", 8);
        piece.h = p.value("h", 8);
        piece.shape = p.value("shape", "rect");
        // The variant's own shape and colour win over those of the piece. The contains checks must
        // come first, because operator[] on a const json requires the key to exist.
        if (variant.contains("shapes") && variant["shapes"].contains(pieceName))
            piece.shape = variant["shapes"][pieceName];
        std::string color = p.value("color", "#ffffff");
        if (variant.contains("colors") && variant["colors"].contains(pieceName))
            color = variant["colors"][pieceName];
        piece.color = parseColor(color);
        if (p.contains("pivot")) piece.pivotX = p["pivot"][0], piece.pivotY = p["pivot"][1];
        index[pieceName] = pieces.size();
        pieces.push_back(piece);
    }
    // This branch returns before "animations" is read, so a picture description needs none. Hidden
    // pieces are already gone, so the count covers the visible ones.
    if (desc.value("picture", false)) {
        // A plain picture of its one piece, named after the variant: no atlas, no animation.
        if (pieces.size() != 1) throw std::runtime_error(name + ": a picture has one piece");
        Piece& p = pieces.front();
        p.atlasX = p.atlasY = 0;
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(p.w) * p.h * 4, 0);
        draw(pixels, p.w, p);
        engine::savePng(*engine::Texture::fromPixels(p.w, p.h, std::move(pixels)),
                        (dir / (name + ".png")).string());
        return;
    }
    int width = 256;
    // Doubles the width until the widest piece fits with a clear pixel on each side: a piece 300
    // wide needs 302 and gets 512.
    for (const auto& p : pieces)
        while (width < p.w + 2) width *= 2;
    int x = 1, y = 1, shelf = 0;
    for (auto& p : pieces) {
        // Starts a new shelf below the tallest piece of the current one, keeping one clear pixel
        // between neighbours. With width 256 and pieces of 100 x 40, 100 x 60 and 100 x 20, the
        // first two sit at x = 1 and 102; the third would end past the edge, so it goes to x = 1,
        // y = 62.
        if (x + p.w + 1 > width) x = 1, y += shelf + 1, shelf = 0;
        p.atlasX = x, p.atlasY = y;
        x += p.w + 1;
        shelf = std::max(shelf, p.h);
    }
    // Smallest power of two that holds the last shelf and its margin: y = 62 with a shelf of 20
    // needs 83 and gets 128.
    int height = 1;
    while (height < y + shelf + 1) height *= 2;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 0);
    for (const auto& p : pieces) draw(pixels, width, p);
    engine::savePng(*engine::Texture::fromPixels(width, height, std::move(pixels)),
                    (dir / (name + ".png")).string());

    std::ofstream atlas(dir / (name + ".xml"));
    atlas << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"" << name << ".png\">\n";
    for (const auto& p : pieces)
        atlas << "  <SubTexture name=\"" << xmlEscape(p.name) << "\" x=\"" << p.atlasX << "\" y=\""
              << p.atlasY << "\" width=\"" << p.w << "\" height=\"" << p.h << "\"/>\n";
    atlas << "</TextureAtlas>\n";

    std::ofstream scml(dir / (name + ".scml"));
    scml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<spriter_data scml_version=\"1.0\" "
            "generator=\"mkanim\">\n"
         << "  <folder id=\"0\">\n";
    for (std::size_t i = 0; i < pieces.size(); ++i)
        scml << "    <file id=\"" << i << "\" name=\"" << xmlEscape(pieces[i].name) << ".png\" width=\""
             << pieces[i].w << "\" height=\"" << pieces[i].h << "\" pivot_x=\"" << num(pieces[i].pivotX)
             << "\" pivot_y=\"" << num(pieces[i].pivotY) << "\"/>\n";
    scml << "  </folder>\n  <entity id=\"0\" name=\"" << xmlEscape(name) << "\">\n";
    int animId = 0;
    for (const auto& anim : desc.at("animations")) {
        std::string animName = anim.at("name");
        // "$name" lets one shared description give each variant an animation called after itself.
        if (animName == "$name") animName = name;
        const int length = anim.at("length");
        const bool looping = anim.value("looping", true);
        // Timelines with their keys; each key starts from the one before it.
        std::vector<std::pair<std::size_t, std::vector<Key>>> tracks;
        // Collects the key times of all tracks, sorted and without repeats, so tracks that share a
        // time share one mainline key.
        std::set<int> times;
        for (const auto& track : anim.at("tracks")) {
            const std::string piece = track.at("piece");
            // Must come before the lookup below: a hidden piece has no index entry and would be
            // reported as missing.
            if (hidden.count(piece)) continue;
            if (!index.count(piece))
                throw std::runtime_error("animation '" + animName + "': no piece '" + piece + "'");
            const Piece& p = pieces[index[piece]];
            std::vector<Key> keys;
            Key k;
            k.px = p.pivotX, k.py = p.pivotY;
            for (const auto& j : track.at("keys")) {
                // Unlike the other values, an omitted time is 0 and is not carried over from the
                // previous key.
                k.t = j.value("t", 0);
                // The previous value is the default, so a key lists only what changes: {x: 10}
                // followed by {t: 100, y: 5} leaves the second key at x = 10, y = 5.
                k.x = j.value("x", k.x), k.y = j.value("y", k.y), k.angle = j.value("angle", k.angle);
                k.sx = j.value("sx", k.sx), k.sy = j.value("sy", k.sy), k.a = j.value("a", k.a);
                keys.push_back(k);
                times.insert(k.t);
            }
            tracks.emplace_back(index[piece], std::move(keys));
        }
        scml << "    <animation id=\"" << animId++ << "\" name=\"" << xmlEscape(animName) << "\" length=\""
             << length << "\"" << (looping ? "" : " looping=\"false\"") << ">\n      <mainline>\n";
        int keyId = 0;
        for (int t : times) {
            // Times past the animation's end get no mainline key, though the timelines below still
            // contain those keys.
            if (t > length) continue;
            scml << "        <key id=\"" << keyId++ << "\" time=\"" << t << "\">\n";
            for (std::size_t tl = 0; tl < tracks.size(); ++tl) {
                int key = -1;
                // Finds the last listed key at or before t, which relies on a track's keys being
                // in time order. With keys at 0, 200 and 400, t = 300 selects key 1.
                for (std::size_t i = 0; i < tracks[tl].second.size(); ++i)
                    if (tracks[tl].second[i].t <= t) key = static_cast<int>(i);
                // The track has not started yet, so its piece is left out of this mainline key.
                if (key < 0) continue;
                // The track number is also the timeline id and the z index, so the order of tracks
                // in the description decides what covers what.
                scml << "          <object_ref id=\"" << tl << "\" timeline=\"" << tl << "\" key=\"" << key
                     << "\" z_index=\"" << tl << "\"/>\n";
            }
            scml << "        </key>\n";
        }
        scml << "      </mainline>\n";
        for (std::size_t tl = 0; tl < tracks.size(); ++tl) {
            scml << "      <timeline id=\"" << tl << "\" name=\"" << xmlEscape(pieces[tracks[tl].first].name)
                 << "\">\n";
            // Restarts for each track, so the ids equal the positions that the mainline's
            // object_ref entries point to.
            int kid = 0;
            for (const auto& k : tracks[tl].second)
                scml << "        <key id=\"" << kid++ << "\" time=\"" << k.t
                     << "\" spin=\"1\"><object folder=\"0\" file=\"" << tracks[tl].first << "\" x=\""
                     << num(k.x) << "\" y=\"" << num(k.y) << "\" pivot_x=\"" << num(k.px) << "\" pivot_y=\""
                     << num(k.py) << "\" angle=\"" << num(k.angle) << "\" scale_x=\"" << num(k.sx)
                     << "\" scale_y=\"" << num(k.sy) << "\" a=\"" << num(k.a) << "\"/></key>\n";
            scml << "      </timeline>\n";
        }
        scml << "    </animation>\n";
    }
    scml << "  </entity>\n</spriter_data>\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: mkanim DESCRIPTION.json ASSET_ROOT\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
        const json desc = json::parse(in);
        // Variants are written one by one, so an error in a later one leaves the files of the
        // earlier ones on disk.
        for (const auto& variant : desc.at("variants")) writeVariant(desc, variant, argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "mkanim: " << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
