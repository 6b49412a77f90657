/*
 * Paints portraits and the heads they share with other figures. `draw` accepts the one family
 * "portrait"; `portrait` lays down the ground, the shoulders, the head, the text and the rim, in
 * that order. `head` reads its features from the same description and can be called by itself with
 * any centre and radius. Both work back to front, each layer hiding the joins of the one before,
 * so the order of the blocks is part of the picture.
 */
#include "FigurePainter.h"

#include <cmath>
#include <set>
#include <stdexcept>
#include <tuple>

using nlohmann::json;

namespace art {

bool FigurePainter::draw(cairo_t* cr, const std::string& family, const json& s, double w, double h,
                         bool) const {
    if (family == "portrait")
        portrait(cr, s, w, h);
    else
        return false;
    return true;
}

// A head and shoulders on a coloured ground, initials on a band: `style` gives the hair (short, long, spiky,
// bald, hood, helm, crown), `extra` what tells one face from another (beard, horns, ears, fangs, scar, snout,
// mask, eyepatch), `eyes` their colour.
void FigurePainter::portrait(cairo_t* cr, const json& s, double w, double h) const {
    const Rgb c = colorOf(s, "color", "steel");
    // The inset of 1 leaves room for the rim: stroked 2 wide on this same path, it spans 0 to 2
    // and is not cut off at the texture's edge.
    rounded(cr, 1, 1, w - 2, h - 2, w / 8);
    vertical(cr, 0, h, lighter(c, 0.3), darker(c, 0.4));
    cairo_fill(cr);
    cairo_save(cr);
    // The fill consumed the path, so it is built again, now as a clip that keeps shoulders and
    // hair inside the rounded corners. The surrounding save and restore take the clip off again
    // before the text and rim are drawn.
    rounded(cr, 1, 1, w - 2, h - 2, w / 8);
    cairo_clip(cr);
    const double cx = w / 2, cy = h * 0.44, r = w * 0.2;
    // Shoulders, and long hair falling behind them.
    source(cr, darker(c, 0.55));
    // The upper half of a circle centred just below the texture. At 100 x 100 its top is at y =
    // 63, while the face ends near y = 66, so the head overlaps the shoulders without a gap.
    cairo_arc(cr, cx, h * 1.05, w * 0.42, kPi, 2 * kPi);
    cairo_fill(cr);
    head(cr, s, cx, cy, r);
    cairo_restore(cr);
    if (s.contains("text"))
        text(cr, s["text"].get<std::string>(), "label", w / 2, h * 0.86, h * 0.18, color("paper"));
    // Drawn last, so that the rim lies over whatever touches the edge.
    rounded(cr, 1, 1, w - 2, h - 2, w / 8);
    stroke(cr, darker(c, 0.6), 2);
}

// The face of a portrait or a figure, radius r about (cx, cy), from the description's features; hair, hoods
// and beards reach up to 1.6 r beyond it, horns 2 r above it, ears 1.7 r aside.
void FigurePainter::head(cairo_t* cr, const json& s, double cx, double cy, double r) const {
    const Rgb c = colorOf(s, "color", "steel");
    const Rgb skin = colorOf(s, "skin", "skin");
    const Rgb hair = colorOf(s, "hair", "ink");
    // A missing or non-string style counts as "short". A missing extra becomes the empty string,
    // which is why the empty string is listed in kExtras.
    const std::string style = str(s, "style", "short");
    const std::string extra = str(s, "extra");
    static const std::set<std::string> kStyles{"short", "long", "spiky", "bald", "hood", "helm", "crown"};
    static const std::set<std::string> kExtras{"",     "beard", "horns", "ears",    "fangs",
                                               "scar", "snout", "mask",  "eyepatch"};
    // Both names are checked before the head paints anything. A new style or extra must be added
    // to these sets as well as to the branches below.
    if (!kStyles.count(style)) throw std::runtime_error("unknown portrait style '" + style + "'");
    if (!kExtras.count(extra)) throw std::runtime_error("unknown portrait extra '" + extra + "'");
    // Painted before the face, which then covers the middle and leaves hair or cloth at the sides
    // and below, down to 1.5 r under the centre.
    if (style == "long" || style == "hood") {
        rounded(cr, cx - r * 1.25, cy - r * 1.1, r * 2.5, r * 2.6, r);
        source(cr, style == "hood" ? darker(hair, 0.2) : hair);
        cairo_fill(cr);
    }
    if (extra == "ears") {
        // `side` mirrors the same triangle to left and right. Both go into one path, and the face
        // painted next hides their inner ends.
        for (int side : {-1, 1}) {
            cairo_move_to(cr, cx + side * r * 0.8, cy - r * 0.3);
            cairo_line_to(cr, cx + side * r * 1.7, cy - r * 1.1);
            cairo_line_to(cr, cx + side * r * 0.9, cy + r * 0.35);
            cairo_close_path(cr);
        }
        source(cr, skin);
        cairo_fill_preserve(cr);
        stroke(cr, darker(skin, 0.35), 1);
    }
    // The face.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Without a snout the face is 12% taller than wide. The scale is undone before the stroke, so
    // the outline keeps one width all round.
    cairo_scale(cr, 1, extra == "snout" ? 1.0 : 1.12);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_restore(cr);
    source(cr, skin);
    cairo_fill_preserve(cr);
    stroke(cr, darker(skin, 0.35), 1);
    if (extra == "snout") {
        cairo_save(cr);
        cairo_translate(cr, cx, cy + r * 0.45);
        // Flattens the circle to an ellipse 0.6 r by 0.36 r, low on the face; the nose goes on top
        // of it.
        cairo_scale(cr, 1, 0.6);
        cairo_arc(cr, 0, 0, r * 0.6, 0, 2 * kPi);
        cairo_restore(cr);
        source(cr, lighter(skin, 0.25));
        cairo_fill(cr);
        cairo_arc(cr, cx, cy + r * 0.3, r * 0.16, 0, 2 * kPi);
        source(cr, color("ink"));
        cairo_fill(cr);
    }
    // Eyes, a mouth.
    const Rgb eyes = colorOf(s, "eyes", "ink");
    // The lower limit keeps eyes visible on small heads: r = 20 gives 2.6, but r = 5 would give
    // 0.65 and is raised to 1.2.
    const double ey = cy - r * 0.05, ex = r * 0.42, er = std::max(1.2, r * 0.13);
    for (int side : {-1, 1}) {
        // The eye on the picture's left is left out, since the patch below covers that place.
        if (extra == "eyepatch" && side < 0) continue;
        cairo_arc(cr, cx + side * ex, ey, er, 0, 2 * kPi);
        source(cr, eyes);
        cairo_fill(cr);
    }
    if (extra == "eyepatch") {
        cairo_arc(cr, cx - ex, ey, er * 1.8, 0, 2 * kPi);
        source(cr, color("ink"));
        cairo_fill(cr);
        cairo_move_to(cr, cx - r, cy - r * 0.6);
        cairo_line_to(cr, cx + r, cy - r * 0.2);
        stroke(cr, color("ink"), std::max(1.0, r * 0.08));
    }
    if (extra == "mask") {
        // The mask covers the eyes painted above, so they are painted a second time on top of it.
        rounded(cr, cx - r * 0.85, ey - er * 2, r * 1.7, er * 4, er * 2);
        source(cr, darker(c, 0.5), 0.85);
        cairo_fill(cr);
        for (int side : {-1, 1}) {
            cairo_arc(cr, cx + side * ex, ey, er, 0, 2 * kPi);
            source(cr, eyes);
            cairo_fill(cr);
        }
    }
    if (extra != "snout") {
        // Cairo's angles run clockwise with y down, so 0.15 pi to 0.85 pi is the lower part of the
        // circle: a smile.
        cairo_arc(cr, cx, cy + r * 0.42, r * 0.3, 0.15 * kPi, 0.85 * kPi);
        stroke(cr, darker(skin, 0.5), std::max(1.0, r * 0.08));
    }
    if (extra == "fangs" || extra == "snout") {
        for (int side : {-1, 1}) {
            // A snout pushes the fangs lower, from 0.5 r to 0.62 r below the centre.
            const double fx = cx + side * r * 0.25, fy = cy + r * (extra == "snout" ? 0.62 : 0.5);
            cairo_move_to(cr, fx - r * 0.09, fy);
            cairo_line_to(cr, fx + r * 0.09, fy);
            cairo_line_to(cr, fx, fy + r * 0.3);
            cairo_close_path(cr);
        }
        source(cr, color("paper"));
        cairo_fill(cr);
    }
    if (extra == "scar") {
        cairo_move_to(cr, cx + r * 0.2, cy - r * 0.55);
        cairo_line_to(cr, cx + r * 0.65, cy + r * 0.35);
        stroke(cr, color("crimson"), std::max(1.0, r * 0.09));
    }
    if (extra == "beard") {
        cairo_move_to(cr, cx - r * 0.95, cy + r * 0.2);
        cairo_curve_to(cr, cx - r * 0.8, cy + r * 1.7, cx + r * 0.8, cy + r * 1.7, cx + r * 0.95,
                       cy + r * 0.2);
        // The way back is a shallower curve, which leaves a crescent: in the middle it runs from
        // about 0.72 r to 1.32 r below the centre, starting where the mouth ends.
        cairo_curve_to(cr, cx + r * 0.5, cy + r * 0.9, cx - r * 0.5, cy + r * 0.9, cx - r * 0.95,
                       cy + r * 0.2);
        source(cr, hair);
        cairo_fill(cr);
    }
    // Hair, hood or helm over the head.
    if (style == "short" || style == "long") {
        // The arc is left open; the fill closes it with a straight line, which gives a cap with a
        // level hairline.
        cairo_arc(cr, cx, cy - r * 0.1, r * 1.05, kPi * 1.05, kPi * 1.95);
        source(cr, hair);
        cairo_fill(cr);
    } else if (style == "spiky") {
        cairo_move_to(cr, cx - r * 1.05, cy - r * 0.2);
        // Six points over the top from left to right: i = 0, 2 and 4 reach out 1.6 r, and 1, 3 and
        // 5 fall back to 1.05 r.
        for (int i = 0; i <= 5; ++i) {
            const double a = kPi * (1.0 + i / 5.0);
            const double tip = i % 2 ? 1.05 : 1.6;
            cairo_line_to(cr, cx + r * tip * std::cos(a), cy - r * 0.2 + r * tip * std::sin(a));
        }
        cairo_close_path(cr);
        source(cr, hair);
        cairo_fill(cr);
    } else if (style == "hood") {
        cairo_arc(cr, cx, cy, r * 1.25, kPi * 1.0, kPi * 2.0);
        // Running the inner arc backwards makes a half ring between r and 1.25 r, so the face
        // stays open.
        cairo_arc_negative(cr, cx, cy, r * 1.0, kPi * 2.0, kPi * 1.0);
        cairo_close_path(cr);
        source(cr, hair);
        cairo_fill(cr);
    } else if (style == "helm") {
        cairo_arc(cr, cx, cy - r * 0.15, r * 1.1, kPi, 2 * kPi);
        cairo_close_path(cr);
        vertical(cr, cy - r * 1.3, cy, lighter(hair, 0.4), hair);
        cairo_fill(cr);
        // The nose guard, painted over the face below the dome.
        cairo_rectangle(cr, cx - r * 0.12, cy - r * 0.3, r * 0.24, r * 0.5);
        source(cr, hair);
        cairo_fill(cr);
    } else if (style == "crown") {
        cairo_arc(cr, cx, cy - r * 0.1, r * 1.02, kPi * 1.1, kPi * 1.9);
        source(cr, hair);
        cairo_fill(cr);
        // The band's lower edge is 0.75 r above the centre, the middle point 1.55 r and the outer
        // points 1.35 r.
        const double by = cy - r * 0.75, top = by - r * 0.8;
        cairo_move_to(cr, cx - r * 0.9, by);
        cairo_line_to(cr, cx - r * 0.9, top + r * 0.2);
        cairo_line_to(cr, cx - r * 0.45, by - r * 0.35);
        cairo_line_to(cr, cx, top);
        cairo_line_to(cr, cx + r * 0.45, by - r * 0.35);
        cairo_line_to(cr, cx + r * 0.9, top + r * 0.2);
        cairo_line_to(cr, cx + r * 0.9, by);
        cairo_close_path(cr);
        source(cr, color("gold"));
        cairo_fill_preserve(cr);
        stroke(cr, darker(color("gold"), 0.4), 1);
    }
    // Comes after the hair, so horns stand in front of any style, a crown included.
    if (extra == "horns") {
        for (int side : {-1, 1}) {
            cairo_move_to(cr, cx + side * r * 0.45, cy - r * 0.85);
            cairo_curve_to(cr, cx + side * r * 0.9, cy - r * 1.3, cx + side * r * 1.4, cy - r * 1.5,
                           cx + side * r * 1.5, cy - r * 2.0);
            cairo_line_to(cr, cx + side * r * 0.85, cy - r * 0.7);
            cairo_close_path(cr);
        }
        source(cr, color("paper"));
        cairo_fill_preserve(cr);
        stroke(cr, darker(color("paper"), 0.5), 1);
    }
}

}  // namespace art
