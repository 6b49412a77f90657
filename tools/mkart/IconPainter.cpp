#include "IconPainter.h"

#include "Weapons.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <tuple>

using nlohmann::json;

namespace art {

bool IconPainter::draw(cairo_t* cr, const std::string& family, const json& s, double w, double h,
                       bool) const {
    if (family == "icon")
        icon(cr, s, w, h);
    else if (family == "star")
        star(cr, s, w, h);
    else
        return false;
    return true;
}

// A round token with a glyph, a weapon ("weapon": its kind, gilded from quality 3) or initials; "plate":
// "none" leaves the glyph alone on a clear ground, "veil" lays a dark see-through square (a locked cell);
// "ghost": true draws the glyph faint in a dashed frame (an empty slot's mark, not an item); "caption" puts
// a word on a band under the glyph (what a button opens); "token": a diameter draws all of it that size in
// the top right corner, the rest clear (a mark that a control puts over its own corner).
void IconPainter::icon(cairo_t* cr, const json& s, double w, double h) const {
    if (s.contains("token")) {
        const double t = std::min({num(s, "token", w), w, h});
        json inner = s;
        inner.erase("token");
        cairo_save(cr);
        cairo_translate(cr, w - t, 0);
        icon(cr, inner, t, t);
        cairo_restore(cr);
        return;
    }
    const Rgb c = colorOf(s, "color", "steel");
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 1;
    const std::string plate = str(s, "plate", "round");
    if (plate == "round" || plate == "square") {
        if (plate == "round")
            cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        else
            rounded(cr, 1, 1, w - 2, h - 2, r * 0.3);
        cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
        const Rgb a = lighter(c, 0.35), b = darker(c, 0.35);
        cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
        cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        stroke(cr, s.contains("quality") ? quality(s["quality"].get<int>()) : darker(c, 0.6),
               std::max(1.5, r / 10));
    } else if (plate == "veil") {
        rounded(cr, 1, 1, w - 2, h - 2, r * 0.3);
        source(cr, color("ink"), num(s, "alpha", 0.62));
        cairo_fill(cr);
    } else if (plate != "none") {
        throw std::runtime_error("unknown plate '" + plate + "'");
    }
    const Rgb ink = colorOf(s, "glyphColor", "paper");
    if (s.value("ghost", false)) {
        rounded(cr, 4, 4, w - 8, h - 8, r * 0.25);
        const double dash[] = {6, 4};
        cairo_set_dash(cr, dash, 2, 0);
        stroke(cr, ink, 2, 0.5);
        cairo_set_dash(cr, nullptr, 0, 0);
        cairo_push_group(cr);
        glyph(cr, s.at("glyph").get<std::string>(), cx, cy, r * 0.6, ink);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.3);
        return;
    }
    if (s.contains("weapon")) {
        // Laid corner to corner, the grip at the bottom left.
        const double side = (plate == "none" ? r : r * 0.8) * 2;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, kPi / 4);
        const double wh = side * 1.15, ww = wh * 28 / 64;
        cairo_translate(cr, -ww / 2, -wh / 2);
        cairo_scale(cr, ww / 28, wh / 64);
        drawWeapon(style_, cr, s["weapon"].get<std::string>(), s.value("quality", 2), 28, 64);
        cairo_restore(cr);
    } else if (s.contains("caption")) {
        // What the button opens, on a band across the bottom, the glyph raised above it.
        glyph(cr, s.at("glyph").get<std::string>(), cx, cy - r * 0.2, r * 0.5, ink);
        const std::string caption = s["caption"].get<std::string>();
        const double bh = r * 0.5, by = cy + r * 0.42;
        rounded(cr, cx - r * 0.95, by - bh / 2, r * 1.9, bh, bh / 2);
        source(cr, color("ink"), 0.8);
        cairo_fill_preserve(cr);
        stroke(cr, lighter(c, 0.3), 1.2);
        const double size = fitted(cr, caption, "label", bh * 0.72, r * 1.7);
        text(cr, caption, "label", cx, by, size, color("paper"), false);
    } else if (s.contains("glyph"))
        glyph(cr, s["glyph"].get<std::string>(), cx, cy, plate == "none" ? r : r * 0.62, ink);
    else if (s.contains("text"))
        text(cr, s["text"].get<std::string>(), "label", cx, cy, num(s, "textSize", r * 0.9), ink);
}

void IconPainter::star(cairo_t* cr, const json& s, double w, double h) const {
    const bool lit = s.value("lit", true);
    const Rgb c = lit ? colorOf(s, "color", "gold") : color("slate");
    const double r = std::min(w, h) / 2 - 1;
    starPath(cr, w / 2, h / 2 + r * 0.06, r, r * 0.45);
    vertical(cr, 0, h, lighter(c, 0.4), darker(c, 0.2));
    cairo_fill_preserve(cr);
    stroke(cr, darker(c, 0.6), std::max(1.0, r / 10));
}

}  // namespace art
