#include "PanelPainter.h"

#include <cmath>
#include <set>
#include <stdexcept>
#include <tuple>

using nlohmann::json;

namespace art {

bool PanelPainter::draw(cairo_t* cr, const std::string& family, const json& s, double w, double h,
                        bool pressed) const {
    if (family == "button")
        button(cr, s, w, h, pressed);
    else if (family == "panel")
        panel(cr, s, w, h);
    else if (family == "line")
        line(cr, s, w, h);
    else if (family == "ornament")
        ornament(cr, s, w, h);
    else if (family == "heading")
        heading(cr, s, w, h);
    else if (family == "field")
        field(cr, s, w, h);
    else if (family == "badge")
        badge(cr, s, w, h);
    else if (family == "tab")
        tab(cr, s, w, h, pressed);
    else if (family == "bar")
        bar(cr, s, w, h);
    else if (family == "frame")
        frame(cr, s, w, h);
    else if (family == "card")
        card(cr, s, w, h);
    else if (family == "digit")
        digit(cr, s, w, h);
    else
        return false;
    return true;
}

// A raised, rounded plate: gradient body, light top bevel, dark lower lip and a thin rim. Pressed, it sinks:
// darker, the lip gone, the bevel at the bottom.
void PanelPainter::button(cairo_t* cr, const json& s, double w, double h, bool pressed) const {
    const Rgb base = colorOf(s, "color", "green");
    const double r = num(s, "radius", std::min(w, h) * 0.28);
    const double lip = pressed ? 0 : std::max(2.0, h * 0.07);
    rounded(cr, 1, 1, w - 2, h - 2, r);
    source(cr, darker(base, 0.65));
    cairo_fill(cr);
    const double top = pressed ? 3 : 2;
    rounded(cr, 2, top, w - 4, h - top - 2 - lip, r - 1);
    vertical(cr, top, h - lip, pressed ? darker(base, 0.25) : lighter(base, 0.28),
             pressed ? darker(base, 0.05) : darker(base, 0.18));
    cairo_fill(cr);
    // The gloss on the upper half.
    rounded(cr, 5, top + 3, w - 10, (h - lip) * 0.42, r * 0.8);
    source(cr, {1, 1, 1}, pressed ? 0.06 : 0.2);
    cairo_fill(cr);
    rounded(cr, 2.5, top + 0.5, w - 5, h - top - 3 - lip, r - 1);
    stroke(cr, pressed ? darker(base, 0.5) : lighter(base, 0.55), 1.5, 0.9);
    if (s.contains("rim")) {
        rounded(cr, 1, 1, w - 2, h - 2, r);
        stroke(cr, colorOf(s, "rim", "gold"), 2);
    }
    if (s.contains("text"))
        text(cr, s["text"].get<std::string>(), "label", w / 2, (h - lip) / 2 + (pressed ? 1 : 0),
             num(s, "textSize", h * 0.4), colorOf(s, "textColor", "paper"));
    if (s.contains("glyph"))
        glyph(cr, s["glyph"].get<std::string>(), w / 2, (h - lip) / 2, h * 0.3, {1, 1, 1});
}

// A nine-slice frame: the body fill, a double rim in the rim colour and rivets at the corners, all inside the
// corner thirds so that the frame stretches cleanly.
void PanelPainter::panel(cairo_t* cr, const json& s, double w, double h) const {
    // "half": "left" or "right" draws one half of a panel twice as wide, for layouts that join two pictures.
    const std::string half = str(s, "half");
    if (half == "left" || half == "right") {
        if (half == "right") cairo_translate(cr, -w, 0);
        w *= 2;
    } else if (!half.empty()) {
        throw std::runtime_error("unknown half '" + half + "'");
    }
    const Rgb fill = colorOf(s, "color", "night");
    const Rgb rim = colorOf(s, "rim", "gold");
    const double r = num(s, "radius", std::min(w, h) / 6);
    const double alpha = num(s, "alpha", 1);
    rounded(cr, 1, 1, w - 2, h - 2, r);
    // The shading changes only in the top and bottom thirds, so the stretched middle stays even.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, h);
    for (auto [at, c] :
         {std::pair{0.0, lighter(fill, 0.12)}, {1 / 3.0, fill}, {2 / 3.0, fill}, {1.0, darker(fill, 0.25)}})
        cairo_pattern_add_color_stop_rgba(shade, at, c.r, c.g, c.b, alpha);
    cairo_set_source(cr, shade);
    cairo_pattern_destroy(shade);
    cairo_fill_preserve(cr);
    stroke(cr, darker(rim, 0.45), 2, alpha);
    rounded(cr, 4, 4, w - 8, h - 8, r - 3);
    stroke(cr, rim, 2.5, alpha);
    rounded(cr, 8, 8, w - 16, h - 16, r - 6);
    stroke(cr, lighter(rim, 0.3), 1, 0.35 * alpha);
    // "plate": [x, y, w, h], a name plate in "plateColor" laid on the body (in the unmirrored picture).
    if (s.contains("plate")) {
        const auto& p = s.at("plate");
        const double px = p.at(0), py = p.at(1), pw = p.at(2), ph = p.at(3);
        rounded(cr, px, py, pw, ph, ph / 3);
        source(cr, colorOf(s, "plateColor", "wood"), alpha);
        cairo_fill_preserve(cr);
        stroke(cr, rim, 2, alpha);
    }
    if (s.value("rivets", true)) {
        const double d = r * 0.55 + 4;
        for (auto [x, y] : {std::pair{d, d}, {w - d, d}, {d, h - d}, {w - d, h - d}}) {
            cairo_arc(cr, x, y, 3, 0, 2 * kPi);
            source(cr, lighter(rim, 0.4), alpha);
            cairo_fill(cr);
        }
    }
}

// A divider: a rule in the rim colour that fades out at both ends.
void PanelPainter::line(cairo_t* cr, const json& s, double w, double h) const {
    const Rgb c = colorOf(s, "color", "gold");
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.15);
    cairo_pattern_add_color_stop_rgba(p, 0.34, c.r, c.g, c.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.66, c.r, c.g, c.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0.15);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, h * 0.25, w, h * 0.5);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_rectangle(cr, 0, 0, w, h * 0.25);
    source(cr, darker(c, 0.6), 0.5);
    cairo_fill(cr);
}

// A corner flourish: two arcs and a diamond, turned for the corner it sits in ("topLeft" or "bottomRight").
void PanelPainter::ornament(cairo_t* cr, const json& s, double w, double h) const {
    const Rgb c = colorOf(s, "color", "gold");
    const std::string corner = str(s, "corner", "topLeft");
    if (corner == "bottomRight") {
        cairo_translate(cr, w, h);
        cairo_rotate(cr, kPi);
    } else if (corner != "topLeft") {
        throw std::runtime_error("unknown corner '" + corner + "'");
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 3);
    source(cr, c);
    cairo_move_to(cr, 4, h - 4);
    cairo_curve_to(cr, 4, h * 0.3, w * 0.3, 4, w - 4, 4);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, 12, h - 10);
    cairo_curve_to(cr, 12, h * 0.45, w * 0.45, 12, w - 10, 12);
    cairo_stroke(cr);
    const double d = w * 0.2;
    cairo_move_to(cr, d, d - 7);
    cairo_line_to(cr, d + 7, d);
    cairo_line_to(cr, d, d + 7);
    cairo_line_to(cr, d - 7, d);
    cairo_close_path(cr);
    source(cr, lighter(c, 0.3));
    cairo_fill(cr);
}

// A title ribbon with its word.
void PanelPainter::heading(cairo_t* cr, const json& s, double w, double h) const {
    const Rgb c = colorOf(s, "color", "crimson");
    const double notch = h * 0.35;
    cairo_move_to(cr, 0, 4);
    cairo_line_to(cr, w, 4);
    cairo_line_to(cr, w - notch, h / 2);
    cairo_line_to(cr, w, h - 4);
    cairo_line_to(cr, 0, h - 4);
    cairo_line_to(cr, notch, h / 2);
    cairo_close_path(cr);
    vertical(cr, 4, h - 4, lighter(c, 0.15), darker(c, 0.3));
    cairo_fill_preserve(cr);
    stroke(cr, color("gold"), 2);
    const std::string caption = str(s, "text", "?");
    // The caption stays between the notches.
    const double size = fitted(cr, caption, "title", num(s, "textSize", h * 0.5), w - 2 * notch - 4);
    text(cr, caption, "title", w / 2, h / 2, size, color("paper"));
}

// A sunken input box.
void PanelPainter::field(cairo_t* cr, const json& s, double w, double h) const {
    const Rgb c = colorOf(s, "color", "ink");
    const double r = num(s, "radius", h / 5);
    rounded(cr, 1, 1, w - 2, h - 2, r);
    vertical(cr, 0, h, darker(c, 0.3), lighter(c, 0.08));
    cairo_fill_preserve(cr);
    stroke(cr, colorOf(s, "rim", "steel"), 2);
    cairo_move_to(cr, r, 3.5);
    cairo_line_to(cr, w - r, 3.5);
    stroke(cr, {0, 0, 0}, 2, 0.5);
}

// A pill with a short word ("NEW", "HOT").
void PanelPainter::badge(cairo_t* cr, const json& s, double w, double h) const {
    const Rgb c = colorOf(s, "color", "crimson");
    rounded(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
    vertical(cr, 0, h, lighter(c, 0.2), darker(c, 0.2));
    cairo_fill_preserve(cr);
    stroke(cr, color("paper"), 1.5);
    text(cr, str(s, "text", "?"), "label", w / 2, h / 2, num(s, "textSize", h * 0.55), color("paper"));
}

// A tab with a rounded top; pressed is the selected state (lighter, joined to the page under it).
void PanelPainter::tab(cairo_t* cr, const json& s, double w, double h, bool pressed) const {
    const Rgb c = colorOf(s, "color", "slate");
    const double r = h / 3;
    cairo_move_to(cr, 1, h);
    cairo_arc(cr, 1 + r, 1 + r, r, kPi, 3 * kPi / 2);
    cairo_arc(cr, w - 1 - r, 1 + r, r, 3 * kPi / 2, 2 * kPi);
    cairo_line_to(cr, w - 1, h);
    cairo_close_path(cr);
    vertical(cr, 0, h, pressed ? lighter(c, 0.35) : c, pressed ? c : darker(c, 0.35));
    cairo_fill_preserve(cr);
    stroke(cr, pressed ? color("gold") : darker(c, 0.5), 2);
    if (s.contains("text"))
        text(cr, s["text"].get<std::string>(), "label", w / 2, h * 0.55, h * 0.42,
             pressed ? color("paper") : lighter(c, 0.5));
}

// A bar: "part": "track" is the sunken groove, "fill" the coloured fill that is stretched over it.
void PanelPainter::bar(cairo_t* cr, const json& s, double w, double h) const {
    const std::string part = str(s, "part", "fill");
    const double r = h / 2;
    if (part == "track") {
        rounded(cr, 0.5, 0.5, w - 1, h - 1, r);
        vertical(cr, 0, h, color("ink"), darker(color("slate"), 0.2));
        cairo_fill_preserve(cr);
        stroke(cr, color("steel"), 1);
    } else if (part == "fill") {
        const Rgb c = colorOf(s, "color", "green");
        rounded(cr, 1, 1, w - 2, h - 2, r - 1);
        vertical(cr, 0, h, lighter(c, 0.4), darker(c, 0.2));
        cairo_fill(cr);
        rounded(cr, 3, 2, w - 6, h * 0.35, r * 0.5);
        source(cr, {1, 1, 1}, 0.3);
        cairo_fill(cr);
    } else {
        throw std::runtime_error("unknown bar part '" + part + "'");
    }
}

// An item or hero frame in its quality colour; the inside stays clear for the picture under it.
void PanelPainter::frame(cairo_t* cr, const json& s, double w, double h) const {
    const Rgb c = s.contains("quality") ? quality(s["quality"].get<int>()) : colorOf(s, "color", "steel");
    const double r = num(s, "radius", std::min(w, h) / 8);
    const double t = num(s, "thickness", std::max(3.0, std::min(w, h) / 16));
    if (s.value("filled", false)) {
        rounded(cr, 1, 1, w - 2, h - 2, r);
        vertical(cr, 0, h, color("slate"), darker(color("slate"), 0.4));
        cairo_fill(cr);
        rounded(cr, 6, 6, w - 12, h - 12, r * 0.6);
        source(cr, {0, 0, 0}, 0.25);
        cairo_fill(cr);
    }
    rounded(cr, t / 2 + 1, t / 2 + 1, w - t - 2, h - t - 2, r);
    stroke(cr, c, t);
    rounded(cr, 1, 1, w - 2, h - 2, r + t / 2);
    stroke(cr, darker(c, 0.55), 1.5);
    rounded(cr, t + 1, t + 1, w - 2 * t - 2, h - 2 * t - 2, std::max(0.0, r - t / 2));
    stroke(cr, lighter(c, 0.5), 1, 0.8);
}

// A hero card by quality: a tall plate in the quality's colour, a clear window for the picture and a band
// below it.
void PanelPainter::card(cairo_t* cr, const json& s, double w, double h) const {
    const int q = s.value("quality", 1);
    const Rgb c = quality(q);
    // The window is cut out of the plate: a screen that lays the card over a face shows the face; only a
    // soft shade along the window's rim darkens it.
    const double wx = w * 0.08, wy = h * 0.06, ww = w * 0.84, wh = h * 0.7, wr = w / 12;
    rounded(cr, 1, 1, w - 2, h - 2, w / 10);
    rounded(cr, wx, wy, ww, wh, wr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    vertical(cr, 0, h, lighter(c, 0.1), darker(c, 0.45));
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_save(cr);
    rounded(cr, wx, wy, ww, wh, wr);
    cairo_clip(cr);
    for (int i = 4; i >= 1; --i) {
        rounded(cr, wx, wy, ww, wh, wr);
        stroke(cr, color("night"), w * 0.03 * i, 0.16);
    }
    cairo_restore(cr);
    rounded(cr, wx, wy, ww, wh, wr);
    stroke(cr, lighter(c, 0.45), 2);
    // The name and the star row go on the lower band; the screens draw both over it.
    rounded(cr, w * 0.08, h * 0.79, w * 0.84, h * 0.17, w / 16);
    source(cr, darker(c, 0.55), 0.6);
    cairo_fill(cr);
}

void PanelPainter::digit(cairo_t* cr, const json& s, double w, double h) const {
    text(cr, str(s, "text", "0"), str(s, "font", "title"), w / 2, h / 2, num(s, "textSize", h * 0.85),
         colorOf(s, "color", "gold"));
}

}  // namespace art
