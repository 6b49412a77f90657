/*
 * Reads a figure's atlas picture, cuts it into named pieces and redraws the poses of its
 * animations in memory, so that tests can compare shapes cell by cell. The FigureSheet constructor
 * loads the files; silhouette then follows an action's timelines, finds the piece each one shows
 * and marks the cells it covers in a Mask. Pictures and masks are stored row by row from the top
 * left, while the animation data counts y upwards, so silhouette flips y both on the grid and
 * inside the piece.
 */
#pragma once
#include <SDL2/SDL_image.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace art_test {

// One picture's RGBA pixels, read from a PNG.
struct Picture {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    // Points at the four bytes R, G, B, A of a pixel, without a range check: in a picture 10 wide,
    // (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::uint8_t* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * w + x) * 4]; }

    static Picture load(const std::filesystem::path& path) {
        SDL_Surface* loaded = IMG_Load(path.string().c_str());
        if (!loaded) throw std::runtime_error("cannot read " + path.string());
        // RGBA32 fixes the byte order in memory whatever the PNG's own format, which is why byte 3
        // can be read as alpha everywhere.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        Picture p{s->w, s->h, {}};
        p.rgba.resize(static_cast<std::size_t>(p.w) * p.h * 4);
        // Copied row by row because a surface's pitch may be larger than w * 4.
        for (int y = 0; y < p.h; ++y)
            std::memcpy(&p.rgba[static_cast<std::size_t>(y) * p.w * 4],
                        static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch, p.w * 4);
        SDL_FreeSurface(s);
        return p;
    }
    // The rectangle must lie within the picture, since at() does not check it.
    Picture crop(int x0, int y0, int cw, int ch) const {
        Picture p{cw, ch, {}};
        for (int y = 0; y < ch; ++y)
            for (int x = 0; x < cw; ++x)
                for (int c = 0; c < 4; ++c) p.rgba.push_back(at(x0 + x, y0 + y)[c]);
        return p;
    }
};

// Which cells are covered (alpha above half).
struct Mask {
    int w = 0, h = 0;
    std::vector<bool> on;
    static Mask of(const Picture& p) {
        Mask m{p.w, p.h, {}};
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) m.on.push_back(p.at(x, y)[3] > 127);
        return m;
    }
    // Covered by both over covered by either: 1 for one shape.
    double overlap(const Mask& o) const {
        // The masks are laid corner on corner and the smaller one counts as uncovered beyond its
        // edge. Covers {1, 1} and {1, 0} give 1 / 2 = 0.5; two empty masks give 1.
        int both = 0, either = 0;
        for (int y = 0; y < std::max(h, o.h); ++y)
            for (int x = 0; x < std::max(w, o.w); ++x) {
                const bool a = x < w && y < h && on[y * w + x], b = x < o.w && y < o.h && o.on[y * o.w + x];
                both += a && b;
                either += a || b;
            }
        return either ? static_cast<double>(both) / either : 1;
    }
};

// A built battle figure (ROOT/role/NAME/NAME.png, .xml, .scml): its pieces and the first pose of an action.
class FigureSheet {
public:
    FigureSheet(const std::filesystem::path& dir, const std::string& name) {
        atlas_ = Picture::load(dir / (name + ".png"));
        pugi::xml_document xml;
        if (!xml.load_file((dir / (name + ".xml")).string().c_str()))
            throw std::runtime_error("cannot read the atlas of " + name);
        // A piece is keyed by its SubTexture name; if a name occurs twice, the later one replaces
        // the earlier.
        for (auto t : xml.first_child().children("SubTexture"))
            pieces_[t.attribute("name").as_string()] =
                atlas_.crop(t.attribute("x").as_int(), t.attribute("y").as_int(),
                            t.attribute("width").as_int(), t.attribute("height").as_int());
        if (!scml_.load_file((dir / (name + ".scml")).string().c_str()))
            throw std::runtime_error("cannot read the animations of " + name);
    }

    // The number of keys of each timeline of `action`.
    int keys(const std::string& action) const {
        for (auto anim : scml_.child("spriter_data").child("entity").children("animation"))
            if (action == anim.attribute("name").as_string()) {
                int n = 0;
                // Only the first timeline is counted, so the result holds for the whole action as
                // long as its timelines have equally many keys. An unknown action gives 0.
                for (auto k = anim.child("timeline").child("key"); k; k = k.next_sibling("key")) ++n;
                return n;
            }
        return 0;
    }

    // The pointer refers into pieces_ and is valid only while this sheet lives; an unknown name
    // gives null.
    const Picture* piece(const std::string& name) const {
        auto it = pieces_.find(name);
        return it == pieces_.end() ? nullptr : &it->second;
    }

    // The figure's cover at key `key` of `action`, on a 320 x 240 grid with the origin (a figure's feet) at
    // (ox, oy), y down, a cell covered where a piece's alpha passes `threshold`; a piece turns about its
    // pivot as the animation says (angles counter-clockwise).
    Mask silhouette(const std::string& action, int key = 0, int ox = 160, int oy = 220,
                    int threshold = 127) const {
        constexpr int W = 320, H = 240;
        Mask m{W, H, std::vector<bool>(W * H, false)};
        auto entity = scml_.child("spriter_data").child("entity");
        std::map<int, pugi::xml_node> files;
        for (auto f : scml_.child("spriter_data").child("folder").children("file"))
            files[f.attribute("id").as_int()] = f;
        for (auto anim : entity.children("animation")) {
            if (action != anim.attribute("name").as_string()) continue;
            for (auto tl : anim.children("timeline")) {
                pugi::xml_node k = tl.child("key");
                // Keys are picked by position, not by time; a timeline with too few keys adds
                // nothing to the pose.
                for (int i = 0; i < key && k; ++i) k = k.next_sibling("key");
                if (!k) continue;
                auto o = k.child("object");
                const auto file = files.at(o.attribute("file").as_int());
                std::string name = file.attribute("name").as_string();
                // Drops a four-character extension such as ".png", because pieces_ is keyed
                // without it.
                name = name.substr(0, name.size() - 4);
                const Picture* p = piece(name);
                if (!p) throw std::runtime_error("no piece " + name);
                const double x = o.attribute("x").as_double(), y = o.attribute("y").as_double();
                const double a = o.attribute("angle").as_double() * M_PI / 180;
                // Scale and alpha default to 1 when left out, whereas position, angle and pivot
                // default to 0.
                const double sx = o.attribute("scale_x").as_double(1),
                             sy = o.attribute("scale_y").as_double(1);
                const double alpha = o.attribute("a").as_double(1);
                // A piece scaled to nothing covers no cell, and the mapping below divides by the
                // scale.
                if (sx == 0 || sy == 0) continue;
                // The pivot is a fraction of the piece's size, counted from its bottom left
                // corner.
                const double px = o.attribute("pivot_x").as_double() * p->w;
                const double py = o.attribute("pivot_y").as_double() * p->h;
                for (int gy = 0; gy < H; ++gy)
                    for (int gx = 0; gx < W; ++gx) {
                        // The cell's centre relative to the piece's pivot point: with the origin
                        // at (160, 220) and x = y = 0, cell (160, 219) gives (0.5, 0.5).
                        const double dx = gx + 0.5 - ox - x, dy = oy - gy - 0.5 - y;  // y up
                        // Goes backwards from cell to piece, undoing the turn and then the scale,
                        // so an enlarged piece leaves no holes. At 90 degrees and scale 1, a point
                        // 10 above the pivot reads the piece 10 to the right of its pivot.
                        const double lx = (dx * std::cos(a) + dy * std::sin(a)) / sx + px;
                        const double ly = (-dx * std::sin(a) + dy * std::cos(a)) / sy + py;
                        // Floor, not a bare cast: -0.4 must become -1 and be rejected, while a
                        // cast would make it 0 and widen the edge.
                        const int ix = static_cast<int>(std::floor(lx)),
                                  iy = p->h - 1 - static_cast<int>(std::floor(ly));
                        if (ix < 0 || iy < 0 || ix >= p->w || iy >= p->h) continue;
                        // Cells are only ever switched on, so the order of the pieces does not
                        // matter. A pixel of alpha 40 at a = 0.5 counts as 20: over a threshold of
                        // 16, under 127.
                        if (p->at(ix, iy)[3] * alpha > threshold) m.on[gy * W + gx] = true;
                    }
            }
        }
        return m;
    }

private:
    Picture atlas_;
    std::map<std::string, Picture> pieces_;
    pugi::xml_document scml_;
};

}  // namespace art_test
