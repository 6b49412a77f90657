/*
 * Paints translucent overlays that fill a whole w x h texture. `draw` picks the painter by family
 * name and returns false, with nothing painted, for a family it does not know, so a caller can
 * offer the same description to another painter.
 */
#include "EffectPainter.h"

#include <cmath>
#include <set>
#include <stdexcept>
#include <tuple>

using nlohmann::json;

namespace art {

bool EffectPainter::draw(cairo_t* cr, const std::string& family, const json& s, double w, double h,
                         bool) const {
    if (family == "tint")
        tint(cr, s, w, h);
    else if (family == "shadow")
        shadow(cr, s, w, h);
    else
        return false;
    return true;
}

void EffectPainter::tint(cairo_t* cr, const json& s, double w, double h) const {
    cairo_rectangle(cr, 0, 0, w, h);
    source(cr, colorOf(s, "color", "gold"), num(s, "alpha", 0.12));
    cairo_fill(cr);
}

// A soft shadow on the ground: an ellipse filling the texture, darkest in the middle, fading out to its rim.
void EffectPainter::shadow(cairo_t* cr, const json& s, double w, double h) const {
    const Rgb c = colorOf(s, "color", "ink");
    const double a = num(s, "alpha", 0.5);
    cairo_save(cr);
    // Maps the unit circle to the texture: for 40 x 20 it becomes an ellipse reaching 20 aside and
    // 10 up and down. Circle and gradient share this scale, so both end at the rim.
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, a);
    // With the default alpha of 0.5 this stop is 0.375, so most of the fading happens in the outer
    // 45% of the radius.
    cairo_pattern_add_color_stop_rgba(p, 0.55, c.r, c.g, c.b, a * 0.75);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

}  // namespace art
