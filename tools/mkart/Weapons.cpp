/*
 * Draws one weapon upright in a box of w by h, choosing the shape by kind and building it from
 * overlapping parts, with later parts hiding the joints of earlier ones. Quality 3 and above
 * switches to gold metal and richer details in the jewel colour of that quality.
 */
#include "Weapons.h"

#include <cmath>
#include <stdexcept>

namespace art {

namespace {

// A diamond whose corners lie r away from the centre.
void gem(cairo_t* cr, double x, double y, double r, const Rgb& c) {
    cairo_move_to(cr, x, y - r);
    cairo_line_to(cr, x + r, y);
    cairo_line_to(cr, x, y + r);
    cairo_line_to(cr, x - r, y);
    cairo_close_path(cr);
    outlined(cr, c, 1);
}

}  // namespace

void drawWeapon(const Style& style, cairo_t* cr, const std::string& kind, int quality, double w, double h) {
    const bool fine = quality >= 3;
    const Rgb metal = fine ? style.color("gold") : style.color("steel");
    const Rgb wood = style.color("wood");
    // Looked up for plain weapons too, so a palette without the colour throws at any quality.
    const Rgb jewel = style.quality(quality);
    const double cx = w / 2, grip = h * 0.85;  // y down: the grip 15 % above the bottom
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (kind == "sword" || kind == "dagger") {
        // bw is half the blade's width. In a box of 40 by 100 a sword has its tip at 2, its
        // shoulders at 14.8 and its blade's end at 78; a dagger only starts at 42.
        const double top = kind == "sword" ? 2 : h * 0.42, bw = kind == "sword" ? w * 0.2 : w * 0.16;
        cairo_move_to(cr, cx, top);
        cairo_line_to(cr, cx + bw, top + bw * 1.6);
        cairo_line_to(cr, cx + bw, grip - h * 0.07);
        cairo_line_to(cr, cx - bw, grip - h * 0.07);
        cairo_line_to(cr, cx - bw, top + bw * 1.6);
        cairo_close_path(cr);
        outlined(cr, lighter(metal, 0.35));
        cairo_move_to(cr, cx, top + bw * 2);
        cairo_line_to(cr, cx, grip - h * 0.1);
        stroke(cr, darker(metal, 0.2), 1);
        // The guard covers the blade's lower end, and the handle starts at the guard's lower edge.
        // The x offset is half the width in both cases, which keeps it centred.
        rounded(cr, cx - w * (fine ? 0.46 : 0.38), grip - h * 0.08, w * (fine ? 0.92 : 0.76), h * 0.04, 1.5);
        outlined(cr, fine ? metal : darker(metal, 0.25));
        cairo_rectangle(cr, cx - w * 0.08, grip - h * 0.04, w * 0.16, h * 0.13);
        outlined(cr, wood);
        cairo_arc(cr, cx, grip + h * 0.1, w * 0.1, 0, 2 * kPi);
        outlined(cr, metal);
        if (fine) gem(cr, cx, grip - h * 0.06, w * 0.12, jewel);
    } else if (kind == "bow") {
        // A bow held at its middle grip: the limbs curve back from it, the string straight.
        const double top = 2, bottom = h - 2, mid = grip - h * 0.25;
        // The string goes first, so the limbs cover its ends.
        cairo_move_to(cr, cx + w * 0.1, top);
        cairo_line_to(cr, cx + w * 0.1, bottom);
        stroke(cr, style.color("paper"), 1);
        // The limbs are traced twice along the same curve: a dark stroke of 0.22 w, then a lighter
        // one of 0.13 w on top, which leaves a dark rim of 0.045 w on each side. A change to one
        // curve must be made to the other.
        cairo_move_to(cr, cx + w * 0.1, top);
        cairo_curve_to(cr, cx - w * 0.55, top + h * 0.2, cx - w * 0.45, mid - h * 0.1, cx - w * 0.3, mid);
        cairo_curve_to(cr, cx - w * 0.45, mid + h * 0.1, cx - w * 0.55, bottom - h * 0.12, cx + w * 0.1,
                       bottom);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        stroke(cr, darker(wood, 0.5), w * 0.22);
        cairo_move_to(cr, cx + w * 0.1, top);
        cairo_curve_to(cr, cx - w * 0.55, top + h * 0.2, cx - w * 0.45, mid - h * 0.1, cx - w * 0.3, mid);
        cairo_curve_to(cr, cx - w * 0.45, mid + h * 0.1, cx - w * 0.55, bottom - h * 0.12, cx + w * 0.1,
                       bottom);
        stroke(cr, fine ? metal : lighter(wood, 0.15), w * 0.13);
        // The wrap is centred on the point where both limbs meet, so it hides the bend there.
        rounded(cr, cx - w * 0.42, mid - h * 0.06, w * 0.24, h * 0.12, 2);
        outlined(cr, fine ? darker(style.color("crimson"), 0.1) : darker(wood, 0.3), 1);
        if (fine) gem(cr, cx - w * 0.3, mid, w * 0.1, jewel);
    } else if (kind == "staff") {
        rounded(cr, cx - w * 0.08, h * 0.2, w * 0.16, h * 0.78, w * 0.08);
        outlined(cr, fine ? darker(metal, 0.2) : wood);
        // The head: a forked crook holding an orb.
        const double oy = h * 0.12, orb = w * (fine ? 0.3 : 0.22);
        // The sign of `side` mirrors one curve into two prongs. They start at 0.24 h, inside the
        // shaft that begins at 0.2 h, and the orb is painted over them.
        for (int side : {-1, 1}) {
            cairo_move_to(cr, cx, h * 0.24);
            cairo_curve_to(cr, cx + side * w * 0.45, h * 0.2, cx + side * w * 0.4, oy - orb,
                           cx + side * w * 0.1, oy - orb * 1.1);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        stroke(cr, fine ? metal : darker(wood, 0.2), w * 0.09);
        cairo_arc(cr, cx, oy, orb, 0, 2 * kPi);
        outlined(cr, fine ? jewel : style.color("cyan"), 1);
        cairo_arc(cr, cx - orb * 0.35, oy - orb * 0.35, orb * 0.3, 0, 2 * kPi);
        source(cr, {1, 1, 1}, 0.7);
        cairo_fill(cr);
    } else if (kind == "axe") {
        rounded(cr, cx - w * 0.08, h * 0.08, w * 0.16, h * 0.9, w * 0.06);
        outlined(cr, wood);
        // A crescent blade on the front, a spike behind.
        const double by = h * 0.24, bh = h * (fine ? 0.3 : 0.24);
        cairo_move_to(cr, cx + w * 0.06, by - bh * 0.25);
        cairo_curve_to(cr, cx + w * 0.35, by - bh * 0.6, cx + w * 0.5, by - bh * 0.7, cx + w * 0.48,
                       by - bh * 0.8);
        cairo_curve_to(cr, cx + w * 0.6, by - bh * 0.2, cx + w * 0.6, by + bh * 0.2, cx + w * 0.48,
                       by + bh * 0.8);
        cairo_curve_to(cr, cx + w * 0.45, by + bh * 0.6, cx + w * 0.3, by + bh * 0.5, cx + w * 0.06,
                       by + bh * 0.25);
        cairo_close_path(cr);
        outlined(cr, lighter(metal, 0.25));
        // A fine axe gets a second, smaller blade at the back, reaching 0.6 bh, with a gem over
        // the middle; a plain one has a straight spike.
        if (fine) {
            cairo_move_to(cr, cx - w * 0.06, by - bh * 0.2);
            cairo_curve_to(cr, cx - w * 0.3, by - bh * 0.5, cx - w * 0.45, by - bh * 0.5, cx - w * 0.45,
                           by - bh * 0.6);
            cairo_curve_to(cr, cx - w * 0.55, by, cx - w * 0.55, by, cx - w * 0.45, by + bh * 0.6);
            cairo_curve_to(cr, cx - w * 0.4, by + bh * 0.5, cx - w * 0.3, by + bh * 0.4, cx - w * 0.06,
                           by + bh * 0.2);
            cairo_close_path(cr);
            outlined(cr, lighter(metal, 0.25));
            gem(cr, cx, by, w * 0.12, jewel);
        } else {
            cairo_move_to(cr, cx - w * 0.06, by - bh * 0.15);
            cairo_line_to(cr, cx - w * 0.36, by);
            cairo_line_to(cr, cx - w * 0.06, by + bh * 0.15);
            cairo_close_path(cr);
            outlined(cr, darker(metal, 0.1));
        }
    } else if (kind == "club") {
        // The sides widen from 0.1 w at the foot to 0.3 w at 0.2 h, where the rounded head begins.
        cairo_move_to(cr, cx - w * 0.1, h * 0.98);
        cairo_line_to(cr, cx - w * 0.3, h * 0.2);
        cairo_curve_to(cr, cx - w * 0.3, h * 0.02, cx + w * 0.3, h * 0.02, cx + w * 0.3, h * 0.2);
        cairo_line_to(cr, cx + w * 0.1, h * 0.98);
        cairo_close_path(cr);
        outlined(cr, wood);
        for (double y : {0.12, 0.22, 0.32})
            for (int side : {-1, 1}) {
                // Spike roots move inwards with each row: 0.264 w, 0.234 w and 0.204 w from the
                // centre. Their height is a fixed 4 px, while their length follows the width.
                const double x = cx + side * w * 0.3 * (1 - y), yy = h * y;
                cairo_move_to(cr, x, yy - 2);
                cairo_line_to(cr, x + side * w * 0.16, yy);
                cairo_line_to(cr, x, yy + 2);
                cairo_close_path(cr);
            }
        // All six spikes are collected in one path and painted together after the loops.
        outlined(cr, style.color("paper"), 1);
    } else {
        // Nothing has been painted when this is thrown; only the line join has changed.
        throw std::runtime_error("unknown weapon '" + kind + "'");
    }
}

}  // namespace art
