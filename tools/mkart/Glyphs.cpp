/*
 * Draws one small icon, chosen by name, around (cx, cy) with r as its approximate reach. The
 * shapes are given as fractions of r with y down, so they scale together, while line widths have a
 * lower limit to stay visible at small sizes. Most shapes are built as a path and passed to a
 * shared step that fills them and draws a darker edge; details are then painted on top, so later
 * calls cover earlier ones. Some accents take fixed colours from the style instead of the icon's
 * own.
 */
#include "Glyphs.h"

#include "Weapons.h"

#include <cmath>
#include <stdexcept>
#include <tuple>

namespace art {

// Start with an empty path on the context: the shapes append to the current path, so leftovers
// would be painted along with the first one. An unknown name throws std::runtime_error before
// anything is drawn.
void drawGlyph(const Style& style, cairo_t* cr, const std::string& g, double cx, double cy, double r,
               const Rgb& c) {
    const Rgb edge = darker(c, 0.6);
    // Fills and edges the current path and leaves it empty, so each layer of an icon builds its
    // own path. The edge is r / 9 wide but at least 1: r = 18 gives 2, r = 6 gives 1.
    auto finish = [&] {
        source(cr, c);
        cairo_fill_preserve(cr);
        stroke(cr, edge, std::max(1.0, r / 9));
    };
    if (g == "coin") {
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        finish();
        cairo_arc(cr, cx, cy, r * 0.62, 0, 2 * kPi);
        stroke(cr, edge, std::max(1.0, r / 8), 0.7);
    } else if (g == "diamond") {
        cairo_move_to(cr, cx - r, cy - r * 0.3);
        cairo_line_to(cr, cx - r * 0.5, cy - r * 0.8);
        cairo_line_to(cr, cx + r * 0.5, cy - r * 0.8);
        cairo_line_to(cr, cx + r, cy - r * 0.3);
        cairo_line_to(cr, cx, cy + r);
        cairo_close_path(cr);
        finish();
        // The facet lines: one across the widest part and a narrow V down to the tip, joined in a
        // single translucent stroke so that they do not darken where they meet.
        cairo_move_to(cr, cx - r, cy - r * 0.3);
        cairo_line_to(cr, cx + r, cy - r * 0.3);
        cairo_move_to(cr, cx - r * 0.35, cy - r * 0.3);
        cairo_line_to(cr, cx, cy + r);
        cairo_line_to(cr, cx + r * 0.35, cy - r * 0.3);
        stroke(cr, {1, 1, 1}, std::max(1.0, r / 12), 0.6);
    } else if (g == "star") {
        // The two lower points of a five-pointed star reach only 0.81 r below its centre against r
        // above, so the star is set slightly lower.
        starPath(cr, cx, cy + r * 0.05, r, r * 0.45);
        finish();
    } else if (g == "bolt") {
        cairo_move_to(cr, cx + r * 0.2, cy - r);
        cairo_line_to(cr, cx - r * 0.6, cy + r * 0.15);
        cairo_line_to(cr, cx - r * 0.05, cy + r * 0.15);
        cairo_line_to(cr, cx - r * 0.25, cy + r);
        cairo_line_to(cr, cx + r * 0.6, cy - r * 0.2);
        cairo_line_to(cr, cx + r * 0.05, cy - r * 0.2);
        cairo_close_path(cr);
        finish();
    } else if (g == "sword") {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // The sword is described upright and turned 45 degrees clockwise, so it points to the
        // upper right. Its tip, 1.2 r from the centre, ends up about 0.85 r aside and 0.85 r up.
        cairo_rotate(cr, kPi / 4);
        cairo_rectangle(cr, -r * 0.13, -r, r * 0.26, r * 1.35);
        // The tip is left open: the fill closes it, and the blade's rectangle already supplies the
        // line at its base.
        cairo_move_to(cr, -r * 0.13, -r);
        cairo_line_to(cr, 0, -r * 1.2);
        cairo_line_to(cr, r * 0.13, -r);
        finish();
        // Guard and grip form a second layer with an edge of their own, set against the end of the
        // blade.
        cairo_rectangle(cr, -r * 0.5, r * 0.35, r, r * 0.16);
        cairo_rectangle(cr, -r * 0.1, r * 0.5, r * 0.2, r * 0.45);
        finish();
        cairo_restore(cr);
    } else if (g == "plus") {
        // Two crossing bars, filled without an edge, as outlining them would draw lines through
        // the middle. Both run the same way round, so the overlap stays filled.
        cairo_rectangle(cr, cx - r * 0.25, cy - r * 0.8, r * 0.5, r * 1.6);
        cairo_rectangle(cr, cx - r * 0.8, cy - r * 0.25, r * 1.6, r * 0.5);
        source(cr, c);
        cairo_fill(cr);
    } else if (g == "tick") {
        // An open line has no inside to fill, so it is stroked thickly in the icon's own colour,
        // with round ends and a round corner.
        cairo_move_to(cr, cx - r * 0.75, cy);
        cairo_line_to(cr, cx - r * 0.2, cy + r * 0.55);
        cairo_line_to(cr, cx + r * 0.8, cy - r * 0.6);
        source(cr, c);
        cairo_set_line_width(cr, r * 0.32);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else if (g == "cross") {
        cairo_move_to(cr, cx - r * 0.6, cy - r * 0.6);
        cairo_line_to(cr, cx + r * 0.6, cy + r * 0.6);
        cairo_move_to(cr, cx + r * 0.6, cy - r * 0.6);
        cairo_line_to(cr, cx - r * 0.6, cy + r * 0.6);
        source(cr, c);
        cairo_set_line_width(cr, r * 0.32);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    } else if (g == "flame") {
        // Two mirrored curves from the top point to the bottom. Control points 0.9 r aside pull
        // the sides out to 0.675 r.
        cairo_move_to(cr, cx, cy - r);
        cairo_curve_to(cr, cx + r * 0.9, cy - r * 0.1, cx + r * 0.9, cy + r, cx, cy + r);
        cairo_curve_to(cr, cx - r * 0.9, cy + r, cx - r * 0.9, cy - r * 0.1, cx, cy - r);
        finish();
    } else if (g == "horn") {
        // A plain cone: 0.5 r high at the left end and 1.6 r at the right.
        cairo_move_to(cr, cx - r * 0.8, cy - r * 0.25);
        cairo_line_to(cr, cx + r * 0.7, cy - r * 0.8);
        cairo_line_to(cr, cx + r * 0.7, cy + r * 0.8);
        cairo_line_to(cr, cx - r * 0.8, cy + r * 0.25);
        cairo_close_path(cr);
        finish();
    } else if (g == "scroll") {
        rounded(cr, cx - r * 0.7, cy - r * 0.8, r * 1.4, r * 1.6, r * 0.2);
        finish();
        // Three lines of writing, at 0.35 r above the centre, on it and 0.35 r below, collected
        // into one stroke.
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, cx - r * 0.4, cy - r * 0.35 + i * r * 0.35);
            cairo_line_to(cr, cx + r * 0.4, cy - r * 0.35 + i * r * 0.35);
        }
        stroke(cr, edge, std::max(1.0, r / 9));
    } else if (g == "potion") {
        cairo_arc(cr, cx, cy + r * 0.25, r * 0.7, 0, 2 * kPi);
        finish();
        // The neck ends 0.5 r above the centre and the flask begins at 0.45 r; the two edges, each
        // reaching half its width outwards, bridge that gap.
        cairo_rectangle(cr, cx - r * 0.22, cy - r, r * 0.44, r * 0.5);
        finish();
    } else if (g == "chest") {
        rounded(cr, cx - r, cy - r * 0.6, r * 2, r * 1.4, r * 0.2);
        finish();
        // The line parts lid from box; the golden lock plate comes after it, because it sits
        // across the line.
        cairo_move_to(cr, cx - r, cy - r * 0.1);
        cairo_line_to(cr, cx + r, cy - r * 0.1);
        stroke(cr, edge, std::max(1.0, r / 8));
        cairo_rectangle(cr, cx - r * 0.15, cy - r * 0.25, r * 0.3, r * 0.35);
        source(cr, style.color("gold"));
        cairo_fill(cr);
    } else if (g == "orb") {
        cairo_arc(cr, cx, cy, r * 0.85, 0, 2 * kPi);
        finish();
        // A translucent highlight to the upper left makes the disc look round.
        cairo_arc(cr, cx - r * 0.3, cy - r * 0.3, r * 0.22, 0, 2 * kPi);
        source(cr, {1, 1, 1}, 0.7);
        cairo_fill(cr);
    } else if (g == "speaker" || g == "muted") {
        // A loudspeaker; "speaker" with its sound waves, "muted" struck through.
        cairo_move_to(cr, cx - r * 0.85, cy - r * 0.3);
        cairo_line_to(cr, cx - r * 0.45, cy - r * 0.3);
        cairo_line_to(cr, cx + r * 0.1, cy - r * 0.8);
        cairo_line_to(cr, cx + r * 0.1, cy + r * 0.8);
        cairo_line_to(cr, cx - r * 0.45, cy + r * 0.3);
        cairo_line_to(cr, cx - r * 0.85, cy + r * 0.3);
        cairo_close_path(cr);
        finish();
        if (g == "speaker") {
            // Two quarter circles around the middle of the cone's wide end, opening to the right,
            // stroked separately at 0.45 r and 0.8 r.
            for (double k : {0.45, 0.8}) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, cx + r * 0.1, cy, r * k, -kPi / 4, kPi / 4);
                stroke(cr, c, std::max(1.5, r / 7));
            }
        } else {
            // The same slash is drawn twice, wide and dark, then narrower in crimson, which leaves
            // a dark rim. For r = 14 the widths are 4 and 2.8, so 0.6 shows on each side. The path
            // is built again because stroking clears it.
            cairo_move_to(cr, cx - r * 0.9, cy - r * 0.9);
            cairo_line_to(cr, cx + r * 0.9, cy + r * 0.9);
            stroke(cr, edge, std::max(2.5, r / 3.5));
            cairo_move_to(cr, cx - r * 0.9, cy - r * 0.9);
            cairo_line_to(cr, cx + r * 0.9, cy + r * 0.9);
            stroke(cr, style.color("crimson"), std::max(1.5, r / 5));
        }
    } else if (g == "stone") {
        // A rough cut stone with a lit facet.
        cairo_move_to(cr, cx - r * 0.9, cy + r * 0.1);
        cairo_line_to(cr, cx - r * 0.45, cy - r * 0.75);
        cairo_line_to(cr, cx + r * 0.4, cy - r * 0.85);
        cairo_line_to(cr, cx + r * 0.95, cy - r * 0.05);
        cairo_line_to(cr, cx + r * 0.55, cy + r * 0.8);
        cairo_line_to(cr, cx - r * 0.5, cy + r * 0.75);
        cairo_close_path(cr);
        finish();
        // The facet shares its two upper corners with the outline, so the lit face meets the
        // stone's top edge.
        cairo_move_to(cr, cx - r * 0.45, cy - r * 0.75);
        cairo_line_to(cr, cx + r * 0.4, cy - r * 0.85);
        cairo_line_to(cr, cx + r * 0.15, cy - r * 0.1);
        cairo_line_to(cr, cx - r * 0.35, cy - r * 0.05);
        cairo_close_path(cr);
        source(cr, lighter(c, 0.5));
        cairo_fill(cr);
    } else if (g == "dust") {
        // A heap of grains under three sparkles.
        cairo_move_to(cr, cx - r * 0.95, cy + r * 0.8);
        cairo_curve_to(cr, cx - r * 0.6, cy - r * 0.1, cx + r * 0.6, cy - r * 0.1, cx + r * 0.95,
                       cy + r * 0.8);
        cairo_close_path(cr);
        finish();
        // The first entry names std::tuple to fix the element type for the braces after it. Each
        // entry holds an offset and a size, in fractions of r. The third sparkle lies on the heap
        // itself, whose top is about 0.125 r below the centre.
        for (const auto& [dx, dy, k] :
             {std::tuple{-0.45, -0.55, 0.4}, {0.35, -0.75, 0.3}, {0.05, 0.35, 0.28}}) {
            starPath(cr, cx + r * dx, cy + r * dy, r * k, r * k * 0.35, 4);
            source(cr, lighter(c, 0.7));
            cairo_fill(cr);
        }
    } else if (g == "scale") {
        // Three overlapping scales, the top one whole.
        for (const auto& [dx, dy] : {std::pair{-0.42, 0.25}, {0.42, 0.25}, {0.0, -0.3}}) {
            const double x = cx + r * dx, y = cy + r * dy;
            cairo_move_to(cr, x, y + r * 0.65);
            cairo_curve_to(cr, x - r * 0.65, y + r * 0.3, x - r * 0.6, y - r * 0.45, x, y - r * 0.55);
            cairo_curve_to(cr, x + r * 0.6, y - r * 0.45, x + r * 0.65, y + r * 0.3, x, y + r * 0.65);
            cairo_close_path(cr);
            finish();
        }
    } else if (g == "shield") {
        // A flat top with two mirrored curves that meet in a point at the bottom.
        cairo_move_to(cr, cx - r * 0.8, cy - r * 0.8);
        cairo_line_to(cr, cx + r * 0.8, cy - r * 0.8);
        cairo_curve_to(cr, cx + r * 0.8, cy + r * 0.2, cx + r * 0.3, cy + r * 0.7, cx, cy + r);
        cairo_curve_to(cr, cx - r * 0.3, cy + r * 0.7, cx - r * 0.8, cy + r * 0.2, cx - r * 0.8,
                       cy - r * 0.8);
        cairo_close_path(cr);
        finish();
    } else if (g == "mail") {
        rounded(cr, cx - r, cy - r * 0.65, r * 2, r * 1.3, r * 0.12);
        finish();
        // The flap's fold. It starts slightly below the top so that its ends meet the straight
        // sides and not the rounded corners.
        cairo_move_to(cr, cx - r, cy - r * 0.6);
        cairo_line_to(cr, cx, cy + r * 0.15);
        cairo_line_to(cr, cx + r, cy - r * 0.6);
        stroke(cr, edge, std::max(1.0, r / 8));
    } else if (g == "bag") {
        cairo_move_to(cr, cx - r * 0.35, cy - r * 0.55);
        cairo_curve_to(cr, cx - r, cy - r * 0.2, cx - r, cy + r, cx - r * 0.2, cy + r);
        cairo_line_to(cr, cx + r * 0.2, cy + r);
        cairo_curve_to(cr, cx + r, cy + r, cx + r, cy - r * 0.2, cx + r * 0.35, cy - r * 0.55);
        cairo_close_path(cr);
        finish();
        // The tie is painted after the sack and slightly overlaps its open neck.
        rounded(cr, cx - r * 0.45, cy - r * 0.95, r * 0.9, r * 0.42, r * 0.15);
        finish();
    } else if (g == "book") {
        // `side` mirrors one page about the spine. The lower edge drops from 0.8 r at the outside
        // to 0.95 r at the spine, which makes the book look open.
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, cx, cy - r * 0.6);
            cairo_curve_to(cr, cx + side * r * 0.4, cy - r * 0.85, cx + side * r * 0.8, cy - r * 0.8,
                           cx + side * r, cy - r * 0.7);
            cairo_line_to(cr, cx + side * r, cy + r * 0.8);
            cairo_curve_to(cr, cx + side * r * 0.7, cy + r * 0.7, cx + side * r * 0.35, cy + r * 0.75, cx,
                           cy + r * 0.95);
            cairo_close_path(cr);
            finish();
        }
    } else if (g == "arrowUp" || g == "arrowDown" || g == "arrowLeft" || g == "arrowRight") {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // The arrow is described pointing up, and the other directions are turns of it. The origin
        // was moved to the centre first, so it turns in place; "arrowUp" needs no turn.
        if (g == "arrowDown") cairo_rotate(cr, kPi);
        if (g == "arrowLeft") cairo_rotate(cr, -kPi / 2);
        if (g == "arrowRight") cairo_rotate(cr, kPi / 2);
        cairo_move_to(cr, 0, -r);
        cairo_line_to(cr, r * 0.9, r * 0.1);
        cairo_line_to(cr, r * 0.35, r * 0.1);
        cairo_line_to(cr, r * 0.35, r * 0.9);
        cairo_line_to(cr, -r * 0.35, r * 0.9);
        cairo_line_to(cr, -r * 0.35, r * 0.1);
        cairo_line_to(cr, -r * 0.9, r * 0.1);
        cairo_close_path(cr);
        finish();
        cairo_restore(cr);
    } else if (g == "bang") {
        // A corner radius of half the width gives the bar fully round ends. The bar stops 0.3 r
        // below the centre and the dot starts at 0.48 r, so a gap remains between them.
        rounded(cr, cx - r * 0.2, cy - r * 0.9, r * 0.4, r * 1.2, r * 0.2);
        cairo_arc(cr, cx, cy + r * 0.7, r * 0.22, 0, 2 * kPi);
        source(cr, c);
        cairo_fill(cr);
    } else if (g == "bow" || g == "staff" || g == "axe") {
        // The weapon's own picture laid corner to corner.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, kPi / 4);
        // The weapon is painted in a cell of 28 x 64, and the width keeps that proportion: r = 20
        // gives 46 high and about 20 wide.
        const double wh = r * 2.3, ww = wh * 28 / 64;
        // After the turn, half the size is taken off so that the cell's middle lies on the icon's
        // centre. Scaling comes last, because drawWeapon works in the cell's own units.
        cairo_translate(cr, -ww / 2, -wh / 2);
        cairo_scale(cr, ww / 28, wh / 64);
        drawWeapon(style, cr, g, 2, 28, 64);
        cairo_restore(cr);
    } else if (g == "necklace") {
        // A chain hanging in a loop with a drop-shaped pendant.
        cairo_new_sub_path(cr);
        // The chain is two arcs of one circle: the lower one clockwise, then the upper one
        // counter-clockwise over the top. The new sub-path keeps cairo from joining them with a
        // straight line.
        cairo_arc(cr, cx, cy - r * 0.35, r * 0.7, 0.15 * kPi, 0.85 * kPi);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, cx, cy - r * 0.35, r * 0.7, -0.05 * kPi, -0.95 * kPi);
        // Dashes of 0.16 r with gaps of 0.08 r make the links.
        const double dash[] = {r * 0.16, r * 0.08};
        cairo_set_dash(cr, dash, 2, 0);
        stroke(cr, c, std::max(1.5, r / 6));
        // The dash pattern would stay on the context, so it is cleared here; otherwise the
        // pendant's edge would come out dashed too.
        cairo_set_dash(cr, nullptr, 0, 0);
        const double py = cy + r * 0.35;
        // The drop starts 0.3 r below the centre, slightly above the chain's lowest point at 0.35
        // r, so the two are joined.
        cairo_move_to(cr, cx, py - r * 0.05);
        cairo_curve_to(cr, cx + r * 0.5, py + r * 0.3, cx + r * 0.3, py + r * 0.65, cx, py + r * 0.65);
        cairo_curve_to(cr, cx - r * 0.3, py + r * 0.65, cx - r * 0.5, py + r * 0.3, cx, py - r * 0.05);
        cairo_close_path(cr);
        source(cr, style.color("crimson"));
        cairo_fill_preserve(cr);
        stroke(cr, edge, std::max(1.0, r / 9));
    } else if (g == "ring") {
        // A band seen at a slant with a stone set on top.
        ellipse(cr, cx, cy + r * 0.25, r * 0.75, r * 0.6);
        ellipse(cr, cx, cy + r * 0.25, r * 0.52, r * 0.4);
        // Both ellipses run the same way round, so the winding rule would fill the hole as well.
        // Even-odd leaves it open, and the winding rule is put back for whatever is drawn next.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        finish();
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        // The stone reaches down to 0.2 r above the centre and the band up to 0.35 r, so it covers
        // the band's top and looks set into it.
        cairo_move_to(cr, cx, cy - r * 0.85);
        cairo_line_to(cr, cx + r * 0.35, cy - r * 0.45);
        cairo_line_to(cr, cx, cy - r * 0.2);
        cairo_line_to(cr, cx - r * 0.35, cy - r * 0.45);
        cairo_close_path(cr);
        source(cr, style.color("cyan"));
        cairo_fill_preserve(cr);
        stroke(cr, edge, std::max(1.0, r / 9));
    } else if (g == "crown") {
        cairo_move_to(cr, cx - r * 0.9, cy + r * 0.6);
        cairo_line_to(cr, cx - r * 0.95, cy - r * 0.5);
        cairo_line_to(cr, cx - r * 0.45, cy);
        cairo_line_to(cr, cx, cy - r * 0.8);
        cairo_line_to(cr, cx + r * 0.45, cy);
        cairo_line_to(cr, cx + r * 0.95, cy - r * 0.5);
        cairo_line_to(cr, cx + r * 0.9, cy + r * 0.6);
        cairo_close_path(cr);
        finish();
        for (double x : {-0.95, 0.0, 0.95}) {
            // One jewel on each point of the crown: the middle point is 0.8 r above the centre,
            // the outer two 0.5 r. The comparison with 0 is exact, as x comes straight from the
            // list.
            cairo_arc(cr, cx + x * r, cy + (x == 0 ? -0.8 : -0.5) * r, r * 0.14, 0, 2 * kPi);
            source(cr, style.color("crimson"));
            cairo_fill(cr);
        }
        // A half transparent strip darkens the foot of the crown into a band.
        cairo_rectangle(cr, cx - r * 0.9, cy + r * 0.35, r * 1.8, r * 0.25);
        source(cr, edge, 0.5);
        cairo_fill(cr);
    } else if (g == "gift") {
        // A box tied with a ribbon and a bow.
        rounded(cr, cx - r * 0.85, cy - r * 0.25, r * 1.7, r * 1.1, r * 0.1);
        finish();
        // The lid is wider than the box and overlaps its upper edge, so it has to be painted after
        // it.
        rounded(cr, cx - r * 0.95, cy - r * 0.5, r * 1.9, r * 0.35, r * 0.08);
        finish();
        // The ribbon runs from the lid's top, 0.5 r above the centre, to the box's bottom, 0.85 r
        // below it.
        cairo_rectangle(cr, cx - r * 0.14, cy - r * 0.5, r * 0.28, r * 1.35);
        source(cr, style.color("crimson"));
        cairo_fill(cr);
        for (int side : {-1, 1}) {
            cairo_move_to(cr, cx, cy - r * 0.5);
            // Each loop of the bow starts and ends at the knot, so one curve encloses an area that
            // can be filled.
            cairo_curve_to(cr, cx + side * r * 0.7, cy - r * 1.1, cx + side * r * 0.8, cy - r * 0.5, cx,
                           cy - r * 0.5);
        }
        source(cr, style.color("crimson"));
        cairo_fill_preserve(cr);
        stroke(cr, darker(style.color("crimson"), 0.5), std::max(1.0, r / 10));
    } else if (g == "trophy") {
        // A cup with two handles on a foot.
        cairo_move_to(cr, cx - r * 0.6, cy - r * 0.8);
        cairo_line_to(cr, cx + r * 0.6, cy - r * 0.8);
        cairo_curve_to(cr, cx + r * 0.6, cy + r * 0.1, cx + r * 0.2, cy + r * 0.25, cx + r * 0.1,
                       cy + r * 0.3);
        cairo_line_to(cr, cx + r * 0.1, cy + r * 0.6);
        cairo_line_to(cr, cx + r * 0.45, cy + r * 0.85);
        cairo_line_to(cr, cx - r * 0.45, cy + r * 0.85);
        cairo_line_to(cr, cx - r * 0.1, cy + r * 0.6);
        cairo_line_to(cr, cx - r * 0.1, cy + r * 0.3);
        cairo_curve_to(cr, cx - r * 0.2, cy + r * 0.25, cx - r * 0.6, cy + r * 0.1, cx - r * 0.6,
                       cy - r * 0.8);
        cairo_close_path(cr);
        finish();
        for (int side : {-1, 1}) {
            cairo_new_sub_path(cr);
            // Half circles centred on the cup's sides that bulge outwards: the left one runs
            // through pi, the right one through 0.
            cairo_arc(cr, cx + side * r * 0.6, cy - r * 0.45, r * 0.28, side < 0 ? 0.5 * kPi : -0.5 * kPi,
                      side < 0 ? 1.5 * kPi : 0.5 * kPi);
            stroke(cr, c, std::max(1.5, r / 6));
        }
    } else if (g == "lock") {
        // A padlock: a shackle over a body with a keyhole.
        cairo_new_sub_path(cr);
        // The shackle goes first so that the body covers the ends of its legs. The arc and the
        // right leg form one line; the left leg is a separate one.
        cairo_arc(cr, cx, cy - r * 0.2, r * 0.42, kPi, 2 * kPi);
        cairo_line_to(cr, cx + r * 0.42, cy);
        cairo_move_to(cr, cx - r * 0.42, cy);
        cairo_line_to(cr, cx - r * 0.42, cy - r * 0.2);
        stroke(cr, c, std::max(2.0, r / 5));
        rounded(cr, cx - r * 0.65, cy - r * 0.05, r * 1.3, r * 0.95, r * 0.15);
        finish();
        cairo_arc(cr, cx, cy + r * 0.3, r * 0.13, 0, 2 * kPi);
        // The slot widens downwards and overlaps the round hole above it, so a single fill gives
        // one keyhole.
        cairo_move_to(cr, cx - r * 0.06, cy + r * 0.35);
        cairo_line_to(cr, cx + r * 0.06, cy + r * 0.35);
        cairo_line_to(cr, cx + r * 0.1, cy + r * 0.65);
        cairo_line_to(cr, cx - r * 0.1, cy + r * 0.65);
        cairo_close_path(cr);
        source(cr, edge);
        cairo_fill(cr);
    } else {
        throw std::runtime_error("unknown glyph '" + g + "'");
    }
}

}  // namespace art
