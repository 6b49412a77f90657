/*
 * Paints whole pictures on a cairo context in layers from back to front, so later shapes hide the
 * feet and edges of earlier ones and the order of the blocks is part of the picture. The entry
 * point picks one painter by family name, and that painter reads its colours and options from the
 * JSON spec, with a fallback for optional ones. Sizes are mostly fractions of the width and height
 * given. Scattered details take their numbers from one seeded generator per picture, so adding or
 * dropping a draw shifts everything placed after it.
 */
#include "ScenePainter.h"

#include <cmath>
#include <set>
#include <stdexcept>
#include <tuple>

using nlohmann::json;

namespace art {

bool ScenePainter::draw(cairo_t* cr, const std::string& family, const json& s, double w, double h,
                        bool) const {
    // The pressed flag is ignored, as these pictures have a single state. An unknown family
    // returns false before anything is drawn, so the result tells the caller whether the family
    // belongs here.
    if (family == "background")
        background(cr, s, w, h);
    else if (family == "building")
        building(cr, s, w, h);
    else if (family == "cloud")
        cloud(cr, s, w, h);
    else if (family == "townscape")
        townscape(cr, s, w, h);
    else
        return false;
    return true;
}

// A full-screen backdrop: a dusk sky, stars, layered hills and, when asked, a castle on the far ridge.
void ScenePainter::background(cairo_t* cr, const json& s, double w, double h) const {
    const Rgb sky = colorOf(s, "sky", "night");
    const Rgb glow = colorOf(s, "glow", "ember");
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    const Rgb top = darker(sky, 0.35);
    // Below the last stop at 0.66 the gradient keeps the glow colour, since cairo extends a
    // gradient's end colours by default. The hills later cover most of that band.
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 0.35, sky.r, sky.g, sky.b);
    cairo_pattern_add_color_stop_rgb(p, 0.66, glow.r, glow.g, glow.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Random rnd{static_cast<unsigned>(num(s, "seed", 7))};
    // Each star takes four draws in a fixed order: x, y, radius, opacity. The hills below use the
    // same generator, so changing the number of stars or of draws per star also reshapes the
    // ridges for a given seed.
    for (int i = 0; i < 140; ++i) {
        const double x = rnd.next() * w, y = rnd.next() * h * 0.55, r = 0.6 + rnd.next() * 1.4;
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        source(cr, {1, 1, 0.9}, 0.3 + rnd.next() * 0.6);
        cairo_fill(cr);
    }
    const double mx = w * 0.78, my = h * 0.2, mr = h * 0.06;
    // The halo starts at the moon's rim and fades to zero opacity at four radii, exactly where the
    // filled circle ends, so no edge shows. With h = 1000 the moon has a radius of 60 and the halo
    // one of 240.
    p = cairo_pattern_create_radial(mx, my, mr, mx, my, mr * 4);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.85, 0.25);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.95, 0.85, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, mx, my, mr * 4, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_arc(cr, mx, my, mr, 0, 2 * kPi);
    source(cr, color("paper"));
    cairo_fill(cr);
    // Two craters in one path. cairo joins the second arc to the first with a line, but the
    // implicit close on filling runs back along it, so it encloses no area.
    cairo_arc(cr, mx + mr * 0.3, my - mr * 0.2, mr * 0.25, 0, 2 * kPi);
    cairo_arc(cr, mx - mr * 0.35, my + mr * 0.3, mr * 0.15, 0, 2 * kPi);
    source(cr, color("sand"), 0.5);
    cairo_fill(cr);
    const Rgb hills = colorOf(s, "hills", "forest");
    for (int layer = 0; layer < 3; ++layer) {
        // The ridges sit at 0.62, 0.74 and 0.86 of the height, from far to near.
        const double base = h * (0.62 + layer * 0.12);
        // The castle goes in before the farthest hill is filled, with its foot 0.01 h below the
        // base line, so the hill hides the bottom of the wall. Drawn after the fill it would stand
        // in front of the ridge.
        if (layer == 0 && s.value("castle", false)) castle(cr, w * 0.24, base + h * 0.01, h * 0.02, sky);
        cairo_move_to(cr, 0, h);
        cairo_line_to(cr, 0, base);
        const int steps = 12;
        for (int i = 1; i <= steps; ++i) {
            const double x = w * i / steps;
            // Each step is one hump between points on the ridge, with both control points at
            // height y; the curve reaches three quarters of the way to y. The last factor is 1.2,
            // 0.9 and 0.6, so nearer ridges are flatter.
            const double y = base - h * (0.04 + rnd.next() * 0.1) * (1.2 - layer * 0.3);
            cairo_curve_to(cr, x - w / steps * 0.6, y, x - w / steps * 0.4, y, x, base - h * 0.02);
        }
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        // The darkening amounts are 0.55, 0.35 and 0.15 and the sky shares 0.45, 0.25 and 0.05,
        // which sets far hills off from near ones. A fourth layer would make both amounts
        // negative, so these steps must change along with the layer count.
        source(cr, mix(darker(hills, 0.55 - layer * 0.2), sky, 0.45 - layer * 0.2));
        cairo_fill(cr);
    }
    // A soft vignette.
    p = cairo_pattern_create_radial(w / 2, h / 2, h * 0.3, w / 2, h / 2, w * 0.7);
    // Inside the inner radius the picture is untouched. At 1920 by 1080 the darkening runs from
    // 324 to 1344 px, and a corner, about 1101 px from the centre, gets an opacity near 0.34.
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.45);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A castle silhouette standing on `by`, `u` its unit: a crenellated wall, three towers with spires, a keep
// with a banner, and lit windows in gold.
void ScenePainter::castle(cairo_t* cr, double cx, double by, double u, const Rgb& sky) const {
    // This colour serves the wall, the battlements, the towers and the flagpole; it stays the
    // source until the banner sets its own.
    source(cr, darker(sky, 0.6));
    cairo_rectangle(cr, cx - 7 * u, by - 5 * u, 14 * u, 5 * u);
    // Merlons 0.8 units wide on a pitch of 1.4 leave gaps of 0.6. They start where the wall ends,
    // 5 units up.
    for (double tx = -7; tx < 7; tx += 1.4) cairo_rectangle(cr, cx + tx * u, by - 5.8 * u, 0.8 * u, 0.8 * u);
    struct Tower {
        double x, width, top;
    };
    // x is the left edge, and all three numbers are in units. The middle tower runs from -1.6 to
    // 1.6 and so is centred on cx. Spires overhang by 0.4 on each side and rise 3.2 above the
    // tower. Wall, towers and spires are gathered in one path and filled once; they all run in the
    // same direction, because under cairo's default winding rule an overlap of opposite directions
    // would become a hole.
    for (const Tower& t : {Tower{-7, 2.4, 9}, Tower{-1.6, 3.2, 12}, Tower{4.6, 2.4, 9}}) {
        cairo_rectangle(cr, cx + t.x * u, by - t.top * u, t.width * u, t.top * u);
        cairo_move_to(cr, cx + (t.x - 0.4) * u, by - t.top * u);
        cairo_line_to(cr, cx + (t.x + t.width / 2) * u, by - (t.top + 3.2) * u);
        cairo_line_to(cr, cx + (t.x + t.width + 0.4) * u, by - t.top * u);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    // The pole starts at the tip of the middle spire: 12 + 3.2 = 15.2 units.
    cairo_move_to(cr, cx, by - 15.2 * u);
    cairo_line_to(cr, cx, by - 17.5 * u);
    cairo_set_line_width(cr, 0.25 * u);
    cairo_stroke(cr);
    cairo_move_to(cr, cx, by - 17.5 * u);
    cairo_line_to(cr, cx + 2 * u, by - 17 * u);
    cairo_line_to(cr, cx, by - 16.4 * u);
    cairo_close_path(cr);
    source(cr, color("crimson"));
    cairo_fill(cr);
    // With y pointing down, the angles from pi to 2 pi give the upper half of the circle, which
    // makes the arch. The rectangle below it has the same width, and one fill keeps the
    // translucent black even across both.
    cairo_arc(cr, cx, by - 1.6 * u, 1.2 * u, kPi, 2 * kPi);
    cairo_rectangle(cr, cx - 1.2 * u, by - 1.6 * u, 2.4 * u, 1.6 * u);
    source(cr, {0, 0, 0}, 0.6);
    cairo_fill(cr);
    source(cr, color("gold"), 0.9);
    // Each pair is the left edge and the height of the top edge, in units. The first entry names
    // std::pair so that the list has an element type; the others can then be bare braces.
    for (auto [x, y] : {std::pair{-6.2, 6.5}, {5.4, 6.5}, {-0.4, 9.0}, {-0.4, 6.0}, {-4.0, 3.0}, {3.3, 3.0}})
        cairo_rectangle(cr, cx + x * u, by - y * u, 0.7 * u, 1.1 * u);
    cairo_fill(cr);
}

// A town building standing on the bottom edge: a stone or timber body ("wall"), a roof ("roof": gable,
// cone, dome or crenel, in "color"), side towers ("towers": 0-2), lit windows, a door and a round sign with
// a glyph ("sign") over the door.
void ScenePainter::building(cairo_t* cr, const json& s, double w, double h) const {
    const Rgb wall = colorOf(s, "wall", "sand");
    const Rgb roof = colorOf(s, "color", "brick");
    const std::string roofShape = str(s, "roof", "gable");
    const int towers = static_cast<int>(num(s, "towers", 0));
    // Works on the path already on the context: fills it with a gradient between y0 and y1, then
    // strokes the same path in a shade taken from the bottom colour. Callers build the shape
    // first.
    auto outlined = [&](const Rgb& top, const Rgb& bottom, double y0, double y1) {
        vertical(cr, y0, y1, top, bottom);
        cairo_fill_preserve(cr);
        stroke(cr, darker(bottom, 0.55), 2);
    };
    // The ground shadow.
    cairo_save(cr);
    // A unit circle scaled to an ellipse. The path is not part of the state that cairo_restore
    // brings back, so the ellipse keeps its shape while later drawing returns to normal scale. A
    // width of 0 would make the scale singular, which puts the context in an error state.
    cairo_translate(cr, w / 2, h - 6);
    cairo_scale(cr, w * 0.48, 6);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    source(cr, {0, 0, 0}, 0.25);
    cairo_fill(cr);
    // Builds the roof outline for a body between x0 and x1, then tiles it. The eaves stick out by
    // 8 % of the body's width on each side.
    auto roofOf = [&](double x0, double x1, double top, double base, const std::string& shape) {
        const double over = (x1 - x0) * 0.08;
        if (shape == "cone") {
            cairo_move_to(cr, x0 - over, base);
            cairo_line_to(cr, (x0 + x1) / 2, top);
            cairo_line_to(cr, x1 + over, base);
            cairo_close_path(cr);
        } else if (shape == "dome") {
            cairo_move_to(cr, x0 - over, base);
            // A curve with both control points at the top reaches only three quarters of the way
            // up: with the base at 0.45 h and the top at 0.05 h, the dome peaks at 0.15 h.
            cairo_curve_to(cr, x0 - over, top, x1 + over, top, x1 + over, base);
            cairo_close_path(cr);
        } else if (shape == "crenel") {
            const int n = 5;
            // Five teeth and four gaps make nine equal steps. A body 90 px wide has a roof of
            // 104.4 px with its eaves, so a step is 11.6 px; even steps are teeth and odd ones
            // drop 45 % of the roof's height.
            const double step = (x1 - x0 + 2 * over) / (2 * n - 1);
            cairo_move_to(cr, x0 - over, base);
            for (int i = 0; i < 2 * n - 1; ++i) {
                const double x = x0 - over + i * step, y = i % 2 ? top + (base - top) * 0.45 : top;
                cairo_line_to(cr, x, y);
                cairo_line_to(cr, x + step, y);
            }
            cairo_line_to(cr, x1 + over, base);
            cairo_close_path(cr);
        } else if (shape == "gable") {
            cairo_move_to(cr, x0 - over, base);
            cairo_line_to(cr, x0 + (x1 - x0) * 0.2, top);
            cairo_line_to(cr, x1 - (x1 - x0) * 0.2, top);
            cairo_line_to(cr, x1 + over, base);
            cairo_close_path(cr);
        } else {
            // Thrown before the save below, so saves and restores stay paired. The body's walls
            // are already painted by then.
            throw std::runtime_error("unknown roof '" + shape + "'");
        }
        // Roof tiles, inside the roof.
        cairo_save(cr);
        // Clipping keeps the path for the fill and holds the tile lines within slanted roofs. It
        // also cuts off the outer half of the outline.
        cairo_clip_preserve(cr);
        outlined(lighter(roof, 0.2), darker(roof, 0.25), top, base);
        // With h = 200 and the default gable the roof spans 10 to 90, giving lines at 34, 51.6,
        // 69.2 and 86.8. A roof of no height gets none.
        for (double y = top + (base - top) * 0.3; y < base - 2; y += (base - top) * 0.22) {
            cairo_move_to(cr, x0, y);
            cairo_line_to(cr, x1, y);
        }
        stroke(cr, darker(roof, 0.4), 1, 0.35);
        cairo_restore(cr);
    };
    auto windowAt = [&](double x, double y, double ww, double wh) {
        rounded(cr, x, y, ww, wh, ww / 2);
        source(cr, darker(wall, 0.6));
        cairo_fill(cr);
        // The lit pane is inset by 2 px at the sides and top and by 1 px at the bottom, leaving a
        // dark rim. Its corner radius shrinks by the same 2 px. The window must be wider than 4 px
        // and taller than 3 px for a pane to remain.
        rounded(cr, x + 2, y + 2, ww - 4, wh - 3, ww / 2 - 2);
        vertical(cr, y, y + wh, lighter(color("gold"), 0.3), color("orange"));
        cairo_fill(cr);
    };
    // The walls end at the middle of the ground shadow, so its front half shows below them.
    const double base = h - 6;
    // Towers narrow the body from 80 % to 60 % of the width. It then starts at 0.2 w while the
    // left tower ends at 0.24 w, and the body, painted later, covers that overlap.
    const double bodyX0 = w * (towers > 0 ? 0.2 : 0.1), bodyX1 = w - bodyX0;
    const double bodyTop = h * num(s, "bodyTop", 0.45);
    // Side towers behind the body.
    for (int t = 0; t < towers; ++t) {
        // Index 0 is the left tower and any other index lands on the right, so a third tower would
        // only paint over the second.
        const double tx0 = t == 0 ? w * 0.04 : w * 0.76, tx1 = tx0 + w * 0.2;
        const double ttop = h * 0.3;
        cairo_rectangle(cr, tx0, ttop, tx1 - tx0, base - ttop);
        outlined(lighter(wall, 0.05), darker(wall, 0.25), ttop, base);
        roofOf(tx0, tx1, h * 0.04, ttop, "cone");
        windowAt((tx0 + tx1) / 2 - w * 0.03, ttop + h * 0.1, w * 0.06, h * 0.1);
    }
    cairo_rectangle(cr, bodyX0, bodyTop, bodyX1 - bodyX0, base - bodyTop);
    outlined(lighter(wall, 0.12), darker(wall, 0.2), bodyTop, base);
    // Stone courses.
    for (double y = bodyTop + 12; y < base - 4; y += 14) {
        cairo_move_to(cr, bodyX0 + 2, y);
        cairo_line_to(cr, bodyX1 - 2, y);
    }
    stroke(cr, darker(wall, 0.35), 1, 0.35);
    // With side towers the roof's default top is lower, 0.12 h instead of 0.05 h, so the cones,
    // which peak at 0.04 h, stand out above it.
    roofOf(bodyX0, bodyX1, h * num(s, "roofTop", towers > 0 ? 0.12 : 0.05), bodyTop, roofShape);
    const double bw = bodyX1 - bodyX0, bh = base - bodyTop;
    // Windows either side of the door.
    for (double f : {0.12, 0.72}) windowAt(bodyX0 + bw * f, bodyTop + bh * 0.18, bw * 0.16, bh * 0.3);
    // The door.
    const double dw = bw * 0.24, dh = bh * 0.48;
    rounded(cr, (w - dw) / 2, base - dh, dw, dh + 4, dw / 2);
    outlined(color("wood"), darker(color("wood"), 0.35), base - dh, base);
    // The sign.
    if (s.contains("sign")) {
        const double r = std::min(bw * 0.15, bh * 0.2);
        // The disc's lower edge ends 4 px above the door, whatever its radius.
        const double sx = w / 2, sy = base - dh - r - 4;
        cairo_arc(cr, sx, sy, r, 0, 2 * kPi);
        source(cr, color("gold"));
        cairo_fill_preserve(cr);
        stroke(cr, darker(color("gold"), 0.55), 2);
        cairo_arc(cr, sx, sy, r - 3, 0, 2 * kPi);
        source(cr, colorOf(s, "signColor", "night"));
        cairo_fill(cr);
        glyph(cr, s["sign"].get<std::string>(), sx, sy, r * 0.6, colorOf(s, "glyphColor", "paper"));
    }
    // A pennant on the ridge.
    if (s.value("flag", false)) {
        const double fx = w / 2, fy = h * 0.01;
        cairo_rectangle(cr, fx - 1.5, fy, 3, h * 0.08);
        source(cr, color("wood"));
        cairo_fill(cr);
        cairo_move_to(cr, fx + 1.5, fy);
        cairo_line_to(cr, fx + w * 0.12, fy + h * 0.025);
        cairo_line_to(cr, fx + 1.5, fy + h * 0.05);
        cairo_close_path(cr);
        source(cr, colorOf(s, "flagColor", "crimson"));
        cairo_fill(cr);
    }
}

// A soft cloud of overlapping puffs, lit from above; "alpha" sets how much of the sky shows through.
void ScenePainter::cloud(cairo_t* cr, const json& s, double w, double h) const {
    Random rnd{static_cast<unsigned>(num(s, "seed", 3))};
    const double alpha = num(s, "alpha", 0.85);
    const int puffs = static_cast<int>(num(s, "puffs", 7));
    // The cloud is drawn opaque into a group and then painted once with the alpha, so the whole
    // shape fades evenly.
    cairo_push_group(cr);
    for (int i = 0; i < puffs; ++i) {
        const double t = (i + 0.5) / puffs;
        // t is the middle of the puff's slot, so it stays between 0 and 1. Before the random
        // factor, the middle one of seven puffs has a radius of 0.42 h and the outer ones about
        // 0.26 h.
        const double r = h * (0.22 + 0.2 * std::sin(t * kPi)) * (0.85 + rnd.next() * 0.3);
        const double x = w * (0.1 + t * 0.8), y = h * 0.62 - r * 0.35 + (rnd.next() - 0.5) * h * 0.08;
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        // Ends the circle's subpath, so the next arc is not joined to it by a line.
        cairo_new_sub_path(cr);
    }
    // A flat slab fills the gaps between the puffs along the underside.
    cairo_rectangle(cr, w * 0.12, h * 0.55, w * 0.76, h * 0.25);
    vertical(cr, 0, h, {1, 1, 1}, mix(color("steel"), {1, 1, 1}, 0.55));
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

// The town's ground as one wide picture: a day sky with a soft sun, far blue hills, rolling meadows, a
// sandy road along the bottom and trees at the edges of the hills ("seed" varies them).
void ScenePainter::townscape(cairo_t* cr, const json& s, double w, double h) const {
    const Rgb sky = colorOf(s, "sky", "#6fb4e0");
    const Rgb grass = colorOf(s, "grass", "green");
    Random rnd{static_cast<unsigned>(num(s, "seed", 11))};
    cairo_rectangle(cr, 0, 0, w, h);
    vertical(cr, 0, h * 0.45, darker(sky, 0.15), lighter(sky, 0.45));
    cairo_fill(cr);
    // The sun.
    cairo_pattern_t* p = cairo_pattern_create_radial(w * 0.62, h * 0.12, 10, w * 0.62, h * 0.12, h * 0.3);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.97, 0.85, 0.8);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.97, 0.85, 0);
    cairo_set_source(cr, p);
    // The whole picture can be painted here because the glow's opacity is zero from 0.3 h
    // outwards.
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Far hills, then meadows that get greener towards the front.
    const Rgb far = mix(color("blue"), sky, 0.55);
    struct Layer {
        double base, rise;
        Rgb c;
    };
    // The order is from far to near: every layer reaches down to the bottom edge and hides the
    // lower part of the one before it.
    const Layer layers[] = {{h * 0.34, h * 0.12, far},
                            {h * 0.42, h * 0.08, mix(darker(grass, 0.25), far, 0.35)},
                            {h * 0.52, h * 0.06, darker(grass, 0.1)},
                            {h * 0.66, h * 0.05, lighter(grass, 0.12)}};
    for (const Layer& l : layers) {
        cairo_move_to(cr, 0, h);
        cairo_line_to(cr, 0, l.base);
        // Humps are about 240 px wide, but there are at least four: a width of 2400 gives ten, and
        // a width of 600 gives four of 150 px.
        const int steps = std::max(4, static_cast<int>(w / 240));
        for (int i = 1; i <= steps; ++i) {
            const double x = w * i / steps, y = l.base - l.rise * (0.3 + rnd.next() * 0.7);
            cairo_curve_to(cr, x - w / steps * 0.65, y, x - w / steps * 0.35, y, x, l.base);
        }
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        vertical(cr, l.base - l.rise, h, lighter(l.c, 0.12), darker(l.c, 0.2));
        cairo_fill(cr);
        // Trees along the ridge of the meadows.
        if (&l != &layers[0]) {
            const int trees = static_cast<int>(w / 90);
            for (int i = 0; i < trees; ++i) {
                // The count above is of attempts, and this test drops part of them, which leaves
                // irregular gaps.
                if (rnd.next() < 0.55) continue;
                const double x = rnd.next() * w, y = l.base - l.rise * 0.2 + rnd.next() * h * 0.02;
                const double th = h * (0.05 + rnd.next() * 0.03) * (&l == &layers[3] ? 1.4 : 1.0);
                cairo_rectangle(cr, x - th * 0.06, y - th * 0.3, th * 0.12, th * 0.35);
                source(cr, darker(color("wood"), 0.2));
                cairo_fill(cr);
                // The crown is painted over the trunk and overlaps it: for th = 50 the trunk's top
                // is 15 px above y and the crown's lower edge 10 px above it.
                cairo_move_to(cr, x, y - th * 1.2);
                cairo_line_to(cr, x + th * 0.4, y - th * 0.2);
                cairo_line_to(cr, x - th * 0.4, y - th * 0.2);
                cairo_close_path(cr);
                source(cr, darker(color("forest"), 0.1 * rnd.next()));
                cairo_fill_preserve(cr);
                stroke(cr, darker(color("forest"), 0.5), 1);
            }
        }
    }
    // Tufts of grass.
    for (int i = 0; i < static_cast<int>(w / 6); ++i) {
        const double x = rnd.next() * w, y = h * 0.6 + rnd.next() * h * 0.4;
        cairo_move_to(cr, x - 3, y);
        cairo_line_to(cr, x, y - 5 - rnd.next() * 4);
        cairo_line_to(cr, x + 3, y);
    }
    // All tufts are stroked as one path, so crossing blades do not add up to darker spots. The
    // road comes later and covers those that fall on it.
    stroke(cr, darker(grass, 0.25), 1, 0.5);
    // The road: a wide band that winds along the bottom, with a darker edge and cobbles.
    const Rgb sand = color("sand");
    // Traces the road's upper edge, raised by `half` from a line around 0.86 h, and closes along
    // the bottom of the picture. The bends come from a sine and not from the generator, so both
    // calls below follow the same course.
    auto roadPath = [&](double half) {
        const int steps = std::max(4, static_cast<int>(w / 320));
        cairo_move_to(cr, 0, h * 0.86 - half);
        for (int i = 1; i <= steps; ++i) {
            const double x = w * i / steps, y = h * (0.86 + 0.04 * std::sin(i * 1.7)) - half;
            cairo_curve_to(cr, x - w / steps * 0.6, y - h * 0.03, x - w / steps * 0.4, y + h * 0.03, x, y);
        }
        cairo_line_to(cr, w, h);
        cairo_line_to(cr, 0, h);
        cairo_close_path(cr);
    };
    roadPath(h * 0.05);
    source(cr, darker(sand, 0.35));
    cairo_fill(cr);
    // The lighter road starts 0.005 h lower than the dark one, which leaves a dark rim along the
    // upper edge: 5 px at h = 1000.
    roadPath(h * 0.045);
    vertical(cr, h * 0.78, h, lighter(sand, 0.1), darker(sand, 0.15));
    cairo_fill(cr);
    for (int i = 0; i < static_cast<int>(w / 8); ++i) {
        const double x = rnd.next() * w, y = h * 0.88 + rnd.next() * h * 0.11;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 4 + rnd.next() * 3, 2 + rnd.next());
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        source(cr, darker(sand, 0.3 + rnd.next() * 0.15), 0.45);
        cairo_fill(cr);
    }
}

}  // namespace art
