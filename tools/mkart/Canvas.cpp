/*
 * Path and gradient helpers for a cairo context, with y growing downwards. The path functions only
 * append a sub-path and `vertical` only sets the source, so a caller builds a path, picks a source
 * and then fills or strokes it.
 */
#include "Canvas.h"

#include <cmath>

namespace art {

void rounded(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Keeps opposite corners from overlapping: w = 10, h = 4, r = 8 gives r = 2. A negative radius
    // becomes 0.
    r = std::max(0.0, std::min({r, w / 2, h / 2}));
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void vertical(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern.
    cairo_pattern_destroy(p);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Even corners lie on the outer radius, odd ones on the inner. The first points straight
        // up; five points step 36 degrees.
        const double r = i % 2 ? inner : outer;
        const double a = -kPi / 2 + i * kPi / points;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // Cairo keeps the path across a restore, so a later stroke has an even width, not one
    // stretched by rx and ry.
    cairo_restore(cr);
}

}  // namespace art
