/*
 * Draws the pieces and the ground of a map with cairo, mostly in fractions of the width and height
 * so that a shape scales with its texture. draw picks the method by family and returns false for a
 * family it does not know, so that the caller can try another painter. scenery draws a few shapes
 * itself and passes other names to landscape; when that returns false too, it throws. Parts are
 * painted back to front, so the order of the steps decides what covers what.
 */
#include "MapPainter.h"

#include <cmath>
#include <set>
#include <stdexcept>
#include <tuple>

using nlohmann::json;

namespace art {

// The result tells whether the family belongs here; an unknown shape within the scenery family
// throws instead. The unnamed last parameter, the pressed state, has no effect on map pieces.
bool MapPainter::draw(cairo_t* cr, const std::string& family, const json& s, double w, double h, bool) const {
    if (family == "scenery")
        scenery(cr, s, w, h);
    else if (family == "mapground")
        mapground(cr, s, w, h);
    else
        return false;
    return true;
}

// Map pieces: "shape" is tree, rock, house, tower or flag.
void MapPainter::scenery(cairo_t* cr, const json& s, double w, double h) const {
    const std::string shape = str(s, "shape", "tree");
    // The default colour follows the shape: forest for a tree, steel for a rock, brick for the
    // rest, the shapes drawn by landscape included.
    const Rgb c = colorOf(s, "color", shape == "tree" ? "forest" : shape == "rock" ? "steel" : "brick");
    auto outline = [&](const Rgb& fill) { outlined(cr, fill, 2); };
    if (shape == "tree") {
        cairo_rectangle(cr, w * 0.44, h * 0.6, w * 0.12, h * 0.38);
        outline(color("wood"));
        // Three tiers from the top down, starting at 0.05, 0.25 and 0.45 of the height. Each is
        // 0.4 tall, so it overlaps the one above. The lowest ends at 0.85, which leaves the trunk
        // in sight from there to 0.98.
        for (int i = 0; i < 3; ++i) {
            const double y = h * (0.05 + i * 0.2);
            cairo_move_to(cr, w / 2, y);
            cairo_line_to(cr, w * (0.12 - i * 0.04), y + h * 0.4);
            cairo_line_to(cr, w * (0.88 + i * 0.04), y + h * 0.4);
            cairo_close_path(cr);
            outline(lighter(c, 0.1 * (2 - i)));
        }
    } else if (shape == "rock") {
        cairo_move_to(cr, w * 0.05, h * 0.95);
        cairo_line_to(cr, w * 0.2, h * 0.35);
        cairo_line_to(cr, w * 0.55, h * 0.1);
        cairo_line_to(cr, w * 0.85, h * 0.4);
        cairo_line_to(cr, w * 0.95, h * 0.95);
        cairo_close_path(cr);
        outline(c);
    } else if (shape == "house" || shape == "tower") {
        const double bodyTop = shape == "house" ? h * 0.45 : h * 0.3;
        const double x0 = shape == "house" ? w * 0.1 : w * 0.25, x1 = w - x0;
        cairo_rectangle(cr, x0, bodyTop, x1 - x0, h * 0.97 - bodyTop);
        outline(colorOf(s, "wall", "sand"));
        cairo_move_to(cr, x0 - w * 0.06, bodyTop);
        cairo_line_to(cr, w / 2, h * 0.04);
        cairo_line_to(cr, x1 + w * 0.06, bodyTop);
        cairo_close_path(cr);
        outline(c);
        rounded(cr, w * 0.42, h * 0.72, w * 0.16, h * 0.25, w * 0.06);
        outline(color("wood"));
    } else if (shape == "flag") {
        cairo_rectangle(cr, w * 0.1, h * 0.05, w * 0.06, h * 0.92);
        outline(color("wood"));
        cairo_move_to(cr, w * 0.16, h * 0.08);
        cairo_line_to(cr, w * 0.95, h * 0.22);
        cairo_line_to(cr, w * 0.16, h * 0.4);
        cairo_close_path(cr);
        outline(c);
    } else if (!landscape(cr, shape, c, w, h)) {
        throw std::runtime_error("unknown scenery shape '" + shape + "'");
    }
}

// Returns false, with nothing drawn, for a name it does not know, and scenery turns that into an
// error. Lake, boat and sheep have fixed colours and ignore c.
bool MapPainter::landscape(cairo_t* cr, const std::string& shape, const Rgb& c, double w, double h) const {
    auto outline = [&](const Rgb& fill) { outlined(cr, fill); };
    auto ellipse = [&](double cx, double cy, double rx, double ry) {
        // A unit circle under a scaled matrix gives the ellipse. The restore comes before any
        // painting because cairo keeps path points as already transformed, while a line stroked
        // under the scale would be thicker one way than the other. Both radii must be nonzero, or
        // the matrix cannot be inverted.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
    };
    if (shape == "mountain") {
        cairo_move_to(cr, w * 0.02, h * 0.98);
        cairo_line_to(cr, w * 0.35, h * 0.08);
        cairo_line_to(cr, w * 0.55, h * 0.4);
        cairo_line_to(cr, w * 0.72, h * 0.22);
        cairo_line_to(cr, w * 0.98, h * 0.98);
        cairo_close_path(cr);
        vertical(cr, 0, h, lighter(c, 0.2), darker(c, 0.3));
        cairo_fill_preserve(cr);
        stroke(cr, darker(c, 0.6), 1.5);
        // The snow cap, laid over the finished rim: it starts at the peak, follows the left slope
        // down and ends in a jagged lower edge.
        cairo_move_to(cr, w * 0.35, h * 0.08);
        cairo_line_to(cr, w * 0.26, h * 0.32);
        cairo_line_to(cr, w * 0.36, h * 0.27);
        cairo_line_to(cr, w * 0.44, h * 0.34);
        cairo_close_path(cr);
        source(cr, color("paper"));
        cairo_fill(cr);
    } else if (shape == "lake") {
        ellipse(w / 2, h / 2, w * 0.46, h * 0.44);
        outline(color("blue"));
        ellipse(w * 0.42, h * 0.4, w * 0.2, h * 0.08);
        source(cr, color("cyan"), 0.5);
        cairo_fill(cr);
    } else if (shape == "dune") {
        cairo_move_to(cr, 0, h);
        cairo_curve_to(cr, w * 0.2, h * 0.1, w * 0.5, h * 0.05, w * 0.7, h * 0.5);
        cairo_curve_to(cr, w * 0.8, h * 0.7, w * 0.9, h * 0.8, w, h);
        cairo_close_path(cr);
        vertical(cr, 0, h, lighter(c, 0.25), darker(c, 0.15));
        cairo_fill(cr);
    } else if (shape == "field") {
        // Strips of crops and ripe grain seen from above at a slant, furrows running to the far edge, a
        // hedge along it and a haystack in the corner.
        const double top = h * 0.28, bottom = h - 3, inset = w * 0.12;
        // k runs from 0 at the far edge to 1 at the near one, and the side margins shrink as it
        // grows. With w = 100 the field spans 12 to 86 at the top and 0 to 98 at the bottom.
        // bottom must differ from top, as their distance is the divisor.
        auto edgeX = [&](double t, double y) {  // t in [0, 1] across the field at height y
            const double k = (y - top) / (bottom - top), l = inset * (1 - k), r = w - 2 - inset * (1 - k);
            return l + (r - l) * t;
        };
        const int strips = 4;
        for (int i = 0; i < strips; ++i) {
            const double a = static_cast<double>(i) / strips, b = static_cast<double>(i + 1) / strips;
            cairo_move_to(cr, edgeX(a, top), top);
            cairo_line_to(cr, edgeX(b, top), top);
            cairo_line_to(cr, edgeX(b, bottom), bottom);
            cairo_line_to(cr, edgeX(a, bottom), bottom);
            cairo_close_path(cr);
            source(cr, i % 2 ? mix(color("sand"), color("gold"), 0.35) : lighter(c, 0.1));
            cairo_fill(cr);
            // Two furrows split the strip in thirds: strip 0 covers t from 0 to 0.25 and has them
            // at about 0.083 and 0.167. Both go into one path and are stroked together.
            for (int f = 1; f < 3; ++f) {
                const double t = a + (b - a) * f / 3;
                cairo_move_to(cr, edgeX(t, top), top);
                cairo_line_to(cr, edgeX(t, bottom), bottom);
            }
            stroke(cr, i % 2 ? darker(color("sand"), 0.3) : darker(c, 0.35), 1);
        }
        cairo_move_to(cr, edgeX(0, top), top);
        cairo_line_to(cr, edgeX(1, top), top);
        cairo_line_to(cr, edgeX(1, bottom), bottom);
        cairo_line_to(cr, edgeX(0, bottom), bottom);
        cairo_close_path(cr);
        stroke(cr, color("wood"), 1.5);
        // Bushes stand 7 apart with a radius of 4.2, so neighbours overlap and the hedge has no
        // gaps.
        for (double x = edgeX(0, top) + 4; x < edgeX(1, top) - 2; x += 7) {
            cairo_arc(cr, x, top - 2, 4.2, 0, 2 * kPi);
            source(cr, darker(color("forest"), 0.1));
            cairo_fill(cr);
        }
        const double hx = w * 0.84, hy = h * 0.78, hr = std::min(w, h) * 0.13;
        cairo_move_to(cr, hx - hr, hy + hr * 0.5);
        cairo_curve_to(cr, hx - hr, hy - hr * 1.2, hx + hr, hy - hr * 1.2, hx + hr, hy + hr * 0.5);
        cairo_close_path(cr);
        outline(color("gold"));
    } else if (shape == "grave") {
        // A picture more than twice as wide as high gets a row of five stones, any other a single
        // one. With w = 200 and h = 80 each slot is 40 wide, the stone 28 with a margin of 6 on
        // both sides, and the tops alternate between 24 and 32.
        const int n = w > h * 2 ? 5 : 1;
        for (int i = 0; i < n; ++i) {
            const double sw = w / n * 0.7, x = w / n * i + w / n * 0.15,
                         top = h * (n > 1 ? 0.3 + 0.1 * (i % 2) : 0.1);
            cairo_move_to(cr, x, h * 0.95);
            cairo_line_to(cr, x, top + sw / 2);
            cairo_arc(cr, x + sw / 2, top + sw / 2, sw / 2, kPi, 2 * kPi);
            cairo_line_to(cr, x + sw, h * 0.95);
            cairo_close_path(cr);
            outline(c);
            cairo_move_to(cr, x + sw / 2, top + sw * 0.35);
            cairo_line_to(cr, x + sw / 2, top + sw * 1.1);
            cairo_move_to(cr, x + sw * 0.3, top + sw * 0.6);
            cairo_line_to(cr, x + sw * 0.7, top + sw * 0.6);
            source(cr, darker(c, 0.6));
            cairo_stroke(cr);
        }
    } else if (shape == "boat") {
        cairo_move_to(cr, w * 0.05, h * 0.65);
        cairo_line_to(cr, w * 0.95, h * 0.65);
        cairo_line_to(cr, w * 0.78, h * 0.95);
        cairo_line_to(cr, w * 0.22, h * 0.95);
        cairo_close_path(cr);
        outline(color("wood"));
        cairo_move_to(cr, w * 0.5, h * 0.05);
        cairo_line_to(cr, w * 0.85, h * 0.58);
        cairo_line_to(cr, w * 0.5, h * 0.58);
        cairo_close_path(cr);
        outline(color("paper"));
    } else if (shape == "sheep") {
        ellipse(w * 0.5, h * 0.5, w * 0.4, h * 0.3);
        outline(color("paper"));
        ellipse(w * 0.85, h * 0.4, w * 0.14, h * 0.14);
        outline(color("ink"));
    } else if (shape == "cave") {
        cairo_move_to(cr, 0, h);
        cairo_curve_to(cr, w * 0.05, h * 0.1, w * 0.95, h * 0.1, w, h);
        cairo_close_path(cr);
        outline(c);
        cairo_move_to(cr, w * 0.25, h);
        cairo_curve_to(cr, w * 0.3, h * 0.45, w * 0.7, h * 0.45, w * 0.75, h);
        cairo_close_path(cr);
        source(cr, color("ink"));
        cairo_fill(cr);
    } else if (shape == "rift") {
        cairo_move_to(cr, w * 0.02, h * 0.3);
        // The upper edge runs left to right and the lower one back, so that the path closes as one
        // band. Both zigzag in step, which keeps the band about equally wide along its length.
        for (int i = 1; i <= 8; ++i) cairo_line_to(cr, w * (0.02 + i * 0.12), h * (i % 2 ? 0.45 : 0.25));
        for (int i = 8; i >= 0; --i) cairo_line_to(cr, w * (0.02 + i * 0.12), h * (i % 2 ? 0.8 : 0.62));
        cairo_close_path(cr);
        outline(darker(c, 0.3));
    } else if (shape == "city") {
        for (int i = 0; i < 3; ++i) {
            const double bw = w * 0.3, x = w * 0.05 + i * w * 0.3, top = h * (0.35 + 0.15 * (i % 2));
            cairo_rectangle(cr, x, top, bw, h * 0.95 - top);
            outline(color("sand"));
            cairo_move_to(cr, x - 2, top);
            cairo_line_to(cr, x + bw / 2, top - h * 0.25);
            cairo_line_to(cr, x + bw + 2, top);
            cairo_close_path(cr);
            outline(c);
        }
    } else {
        return false;
    }
    return true;
}

void MapPainter::mapground(cairo_t* cr, const json& s, double w, double h) const {
    const Rgb c = colorOf(s, "color", "sand");
    cairo_rectangle(cr, 0, 0, w, h);
    source(cr, c);
    cairo_fill(cr);
    Random rnd{static_cast<unsigned>(num(s, "seed", 11))};
    const Rgb grass = colorOf(s, "grass", "green");
    for (int i = 0; i < 90; ++i) {
        // x, y and r take their numbers in this order; another order or an extra draw would change
        // the patches that a seed gives.
        const double x = rnd.next() * w, y = rnd.next() * h, r = 8 + rnd.next() * 40;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1.6, 1);
        cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
        cairo_restore(cr);
        source(cr, i % 3 ? mix(c, grass, 0.35) : darker(c, 0.08), 0.5);
        cairo_fill(cr);
    }
    // Clear out to 0.35 of the height, then browner up to half opacity at 0.65 of the width; cairo
    // holds the last colour beyond that circle.
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, h * 0.35, w / 2, h / 2, w * 0.65);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.3, 0.2, 0.1, 0.5);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

}  // namespace art
