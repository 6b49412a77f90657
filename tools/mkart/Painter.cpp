#include "Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <stdexcept>
#include <tuple>

using nlohmann::json;

namespace {

constexpr double kPi = std::numbers::pi;

Painter::Rgb mix(const Painter::Rgb& a, const Painter::Rgb& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Painter::Rgb lighter(const Painter::Rgb& c, double t) {
    return mix(c, {1, 1, 1}, t);
}
Painter::Rgb darker(const Painter::Rgb& c, double t) {
    return mix(c, {0, 0, 0}, t);
}

void source(cairo_t* cr, const Painter::Rgb& c, double a = 1) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
}

// Strokes the current path in one colour and width.
void stroke(cairo_t* cr, const Painter::Rgb& c, double width, double a = 1) {
    source(cr, c, a);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void rounded(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::max(0.0, std::min({r, w / 2, h / 2}));
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// A vertical gradient from `top` to `bottom` as the source.
void vertical(cairo_t* cr, double y0, double y1, const Painter::Rgb& top, const Painter::Rgb& bottom,
              double alpha = 1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = -kPi / 2 + i * kPi / points;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// A small deterministic generator, so that every build draws the same pixels.
struct Random {
    unsigned state;
    double next() {
        state = state * 1103515245u + 12345u;
        return ((state >> 8) & 0xffff) / 65535.0;
    }
};

double num(const json& s, const char* key, double fallback) {
    auto it = s.find(key);
    return it != s.end() && it->is_number() ? it->get<double>() : fallback;
}
std::string str(const json& s, const char* key, const std::string& fallback = {}) {
    auto it = s.find(key);
    return it != s.end() && it->is_string() ? it->get<std::string>() : fallback;
}

}  // namespace

Painter::Painter(const json& style) {
    for (auto& [name, hex] : style.at("palette").items()) {
        const std::string h = hex.get<std::string>();
        if (h.size() != 7 || h[0] != '#')
            throw std::runtime_error("palette colour '" + name + "' is not #rrggbb");
        const auto v = std::stoul(h.substr(1), nullptr, 16);
        palette_[name] = {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
    }
    for (auto& [role, f] : style.at("fonts").items())
        fonts_[role] = {f.at("family").get<std::string>(), f.value("bold", true)};
    if (!fonts_.count("title") || !fonts_.count("label"))
        throw std::runtime_error("the style names no \"title\" and \"label\" fonts");
}

Painter::Rgb Painter::color(const std::string& name) const {
    if (auto it = palette_.find(name); it != palette_.end()) return it->second;
    if (name.size() == 7 && name[0] == '#') {
        const auto v = std::stoul(name.substr(1), nullptr, 16);
        return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
    }
    throw std::runtime_error("no colour '" + name + "' in the palette");
}

Painter::Rgb Painter::colorOf(const json& s, const char* key, const std::string& fallback) const {
    return color(str(s, key, fallback));
}

Painter::Rgb Painter::quality(int q) const {
    return color("quality" + std::to_string(std::clamp(q, 1, 5)));
}

void Painter::draw(cairo_t* cr, const std::string& family, const json& s, int wi, int hi,
                   bool pressed) const {
    const double w = wi, h = hi;
    cairo_save(cr);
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
    else if (family == "icon")
        icon(cr, s, w, h);
    else if (family == "frame")
        frame(cr, s, w, h);
    else if (family == "card")
        card(cr, s, w, h);
    else if (family == "portrait")
        portrait(cr, s, w, h);
    else if (family == "tab")
        tab(cr, s, w, h, pressed);
    else if (family == "bar")
        bar(cr, s, w, h);
    else if (family == "star")
        star(cr, s, w, h);
    else if (family == "digit")
        digit(cr, s, w, h);
    else if (family == "scenery")
        scenery(cr, s, w, h);
    else if (family == "background")
        background(cr, s, w, h);
    else if (family == "building")
        building(cr, s, w, h);
    else if (family == "cloud")
        cloud(cr, s, w, h);
    else if (family == "townscape")
        townscape(cr, s, w, h);
    else if (family == "mapground")
        mapground(cr, s, w, h);
    else if (family == "tint")
        tint(cr, s, w, h);
    else if (family == "shadow")
        shadow(cr, s, w, h);
    else
        throw std::runtime_error("unknown family '" + family + "'");
    cairo_restore(cr);
}

double Painter::fitted(cairo_t* cr, const std::string& value, const std::string& font, double size,
                       double width) const {
    auto it = fonts_.find(font);
    if (it == fonts_.end()) throw std::runtime_error("no font role '" + font + "'");
    cairo_select_font_face(cr, it->second.first.c_str(), CAIRO_FONT_SLANT_NORMAL,
                           it->second.second ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, value.c_str(), &e);
    return e.width > width && e.width > 0 ? size * width / e.width : size;
}

void Painter::text(cairo_t* cr, const std::string& value, const std::string& font, double cx, double cy,
                   double size, const Rgb& fill, bool outline) const {
    auto it = fonts_.find(font);
    if (it == fonts_.end()) throw std::runtime_error("no font role '" + font + "'");
    cairo_select_font_face(cr, it->second.first.c_str(), CAIRO_FONT_SLANT_NORMAL,
                           it->second.second ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, value.c_str(), &e);
    const double x = cx - e.width / 2 - e.x_bearing, y = cy - e.height / 2 - e.y_bearing;
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, value.c_str());
    if (outline) {
        source(cr, color("ink"), 0.85);
        cairo_set_line_width(cr, std::max(2.0, size / 7));
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    source(cr, fill);
    cairo_fill(cr);
}

// A raised, rounded plate: gradient body, light top bevel, dark lower lip and a thin rim. Pressed, it sinks:
// darker, the lip gone, the bevel at the bottom.
void Painter::button(cairo_t* cr, const json& s, double w, double h, bool pressed) const {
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
void Painter::panel(cairo_t* cr, const json& s, double w, double h) const {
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
void Painter::line(cairo_t* cr, const json& s, double w, double h) const {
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
void Painter::ornament(cairo_t* cr, const json& s, double w, double h) const {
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
void Painter::heading(cairo_t* cr, const json& s, double w, double h) const {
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
void Painter::field(cairo_t* cr, const json& s, double w, double h) const {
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
void Painter::badge(cairo_t* cr, const json& s, double w, double h) const {
    const Rgb c = colorOf(s, "color", "crimson");
    rounded(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
    vertical(cr, 0, h, lighter(c, 0.2), darker(c, 0.2));
    cairo_fill_preserve(cr);
    stroke(cr, color("paper"), 1.5);
    text(cr, str(s, "text", "?"), "label", w / 2, h / 2, num(s, "textSize", h * 0.55), color("paper"));
}

// A round token with a glyph or initials; "plate": "none" leaves the glyph alone on a clear ground.
void Painter::icon(cairo_t* cr, const json& s, double w, double h) const {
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
    } else if (plate != "none") {
        throw std::runtime_error("unknown plate '" + plate + "'");
    }
    const Rgb ink = colorOf(s, "glyphColor", "paper");
    if (s.contains("glyph"))
        glyph(cr, s["glyph"].get<std::string>(), cx, cy, plate == "none" ? r : r * 0.62, ink);
    else if (s.contains("text"))
        text(cr, s["text"].get<std::string>(), "label", cx, cy, num(s, "textSize", r * 0.9), ink);
}

void Painter::glyph(cairo_t* cr, const std::string& g, double cx, double cy, double r, const Rgb& c) const {
    const Rgb edge = darker(c, 0.6);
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
        cairo_move_to(cr, cx - r, cy - r * 0.3);
        cairo_line_to(cr, cx + r, cy - r * 0.3);
        cairo_move_to(cr, cx - r * 0.35, cy - r * 0.3);
        cairo_line_to(cr, cx, cy + r);
        cairo_line_to(cr, cx + r * 0.35, cy - r * 0.3);
        stroke(cr, {1, 1, 1}, std::max(1.0, r / 12), 0.6);
    } else if (g == "star") {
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
        cairo_rotate(cr, kPi / 4);
        cairo_rectangle(cr, -r * 0.13, -r, r * 0.26, r * 1.35);
        cairo_move_to(cr, -r * 0.13, -r);
        cairo_line_to(cr, 0, -r * 1.2);
        cairo_line_to(cr, r * 0.13, -r);
        finish();
        cairo_rectangle(cr, -r * 0.5, r * 0.35, r, r * 0.16);
        cairo_rectangle(cr, -r * 0.1, r * 0.5, r * 0.2, r * 0.45);
        finish();
        cairo_restore(cr);
    } else if (g == "plus") {
        cairo_rectangle(cr, cx - r * 0.25, cy - r * 0.8, r * 0.5, r * 1.6);
        cairo_rectangle(cr, cx - r * 0.8, cy - r * 0.25, r * 1.6, r * 0.5);
        source(cr, c);
        cairo_fill(cr);
    } else if (g == "tick") {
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
        cairo_move_to(cr, cx, cy - r);
        cairo_curve_to(cr, cx + r * 0.9, cy - r * 0.1, cx + r * 0.9, cy + r, cx, cy + r);
        cairo_curve_to(cr, cx - r * 0.9, cy + r, cx - r * 0.9, cy - r * 0.1, cx, cy - r);
        finish();
    } else if (g == "horn") {
        cairo_move_to(cr, cx - r * 0.8, cy - r * 0.25);
        cairo_line_to(cr, cx + r * 0.7, cy - r * 0.8);
        cairo_line_to(cr, cx + r * 0.7, cy + r * 0.8);
        cairo_line_to(cr, cx - r * 0.8, cy + r * 0.25);
        cairo_close_path(cr);
        finish();
    } else if (g == "scroll") {
        rounded(cr, cx - r * 0.7, cy - r * 0.8, r * 1.4, r * 1.6, r * 0.2);
        finish();
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, cx - r * 0.4, cy - r * 0.35 + i * r * 0.35);
            cairo_line_to(cr, cx + r * 0.4, cy - r * 0.35 + i * r * 0.35);
        }
        stroke(cr, edge, std::max(1.0, r / 9));
    } else if (g == "potion") {
        cairo_arc(cr, cx, cy + r * 0.25, r * 0.7, 0, 2 * kPi);
        finish();
        cairo_rectangle(cr, cx - r * 0.22, cy - r, r * 0.44, r * 0.5);
        finish();
    } else if (g == "chest") {
        rounded(cr, cx - r, cy - r * 0.6, r * 2, r * 1.4, r * 0.2);
        finish();
        cairo_move_to(cr, cx - r, cy - r * 0.1);
        cairo_line_to(cr, cx + r, cy - r * 0.1);
        stroke(cr, edge, std::max(1.0, r / 8));
        cairo_rectangle(cr, cx - r * 0.15, cy - r * 0.25, r * 0.3, r * 0.35);
        source(cr, color("gold"));
        cairo_fill(cr);
    } else if (g == "orb") {
        cairo_arc(cr, cx, cy, r * 0.85, 0, 2 * kPi);
        finish();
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
            for (double k : {0.45, 0.8}) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, cx + r * 0.1, cy, r * k, -kPi / 4, kPi / 4);
                stroke(cr, c, std::max(1.5, r / 7));
            }
        } else {
            cairo_move_to(cr, cx - r * 0.9, cy - r * 0.9);
            cairo_line_to(cr, cx + r * 0.9, cy + r * 0.9);
            stroke(cr, edge, std::max(2.5, r / 3.5));
            cairo_move_to(cr, cx - r * 0.9, cy - r * 0.9);
            cairo_line_to(cr, cx + r * 0.9, cy + r * 0.9);
            stroke(cr, color("crimson"), std::max(1.5, r / 5));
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
        rounded(cr, cx - r * 0.45, cy - r * 0.95, r * 0.9, r * 0.42, r * 0.15);
        finish();
    } else if (g == "book") {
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
        rounded(cr, cx - r * 0.2, cy - r * 0.9, r * 0.4, r * 1.2, r * 0.2);
        cairo_arc(cr, cx, cy + r * 0.7, r * 0.22, 0, 2 * kPi);
        source(cr, c);
        cairo_fill(cr);
    } else {
        throw std::runtime_error("unknown glyph '" + g + "'");
    }
}

// An item or hero frame in its quality colour; the inside stays clear for the picture under it.
void Painter::frame(cairo_t* cr, const json& s, double w, double h) const {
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

// A hero card by quality: a tall plate in the quality's colour, a window for the picture and a band below it.
void Painter::card(cairo_t* cr, const json& s, double w, double h) const {
    const int q = s.value("quality", 1);
    const Rgb c = quality(q);
    rounded(cr, 1, 1, w - 2, h - 2, w / 10);
    vertical(cr, 0, h, lighter(c, 0.1), darker(c, 0.45));
    cairo_fill(cr);
    rounded(cr, w * 0.08, h * 0.06, w * 0.84, h * 0.7, w / 12);
    vertical(cr, h * 0.06, h * 0.76, color("night"), darker(color("night"), 0.5));
    cairo_fill_preserve(cr);
    stroke(cr, lighter(c, 0.45), 2);
    // The name and the star row go on the lower band; the screens draw both over it.
    rounded(cr, w * 0.08, h * 0.79, w * 0.84, h * 0.17, w / 16);
    source(cr, darker(c, 0.55), 0.6);
    cairo_fill(cr);
}

// A head and shoulders on a coloured ground, initials on a band: `style` gives the hair (short, long, spiky,
// bald, hood, helm, crown), `extra` what tells one face from another (beard, horns, ears, fangs, scar, snout,
// mask, eyepatch), `eyes` their colour.
void Painter::portrait(cairo_t* cr, const json& s, double w, double h) const {
    const Rgb c = colorOf(s, "color", "steel");
    rounded(cr, 1, 1, w - 2, h - 2, w / 8);
    vertical(cr, 0, h, lighter(c, 0.3), darker(c, 0.4));
    cairo_fill(cr);
    cairo_save(cr);
    rounded(cr, 1, 1, w - 2, h - 2, w / 8);
    cairo_clip(cr);
    const Rgb skin = colorOf(s, "skin", "skin");
    const Rgb hair = colorOf(s, "hair", "ink");
    const std::string style = str(s, "style", "short");
    const std::string extra = str(s, "extra");
    static const std::set<std::string> kStyles{"short", "long", "spiky", "bald", "hood", "helm", "crown"};
    static const std::set<std::string> kExtras{"",     "beard", "horns", "ears",    "fangs",
                                               "scar", "snout", "mask",  "eyepatch"};
    if (!kStyles.count(style)) throw std::runtime_error("unknown portrait style '" + style + "'");
    if (!kExtras.count(extra)) throw std::runtime_error("unknown portrait extra '" + extra + "'");
    const double cx = w / 2, cy = h * 0.44, r = w * 0.2;
    // Shoulders, and long hair falling behind them.
    source(cr, darker(c, 0.55));
    cairo_arc(cr, cx, h * 1.05, w * 0.42, kPi, 2 * kPi);
    cairo_fill(cr);
    if (style == "long" || style == "hood") {
        rounded(cr, cx - r * 1.25, cy - r * 1.1, r * 2.5, r * 2.6, r);
        source(cr, style == "hood" ? darker(hair, 0.2) : hair);
        cairo_fill(cr);
    }
    if (extra == "ears") {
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
    cairo_scale(cr, 1, extra == "snout" ? 1.0 : 1.12);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_restore(cr);
    source(cr, skin);
    cairo_fill_preserve(cr);
    stroke(cr, darker(skin, 0.35), 1);
    if (extra == "snout") {
        cairo_save(cr);
        cairo_translate(cr, cx, cy + r * 0.45);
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
    const double ey = cy - r * 0.05, ex = r * 0.42, er = std::max(1.2, r * 0.13);
    for (int side : {-1, 1}) {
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
        cairo_arc(cr, cx, cy + r * 0.42, r * 0.3, 0.15 * kPi, 0.85 * kPi);
        stroke(cr, darker(skin, 0.5), std::max(1.0, r * 0.08));
    }
    if (extra == "fangs" || extra == "snout") {
        for (int side : {-1, 1}) {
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
        cairo_curve_to(cr, cx + r * 0.5, cy + r * 0.9, cx - r * 0.5, cy + r * 0.9, cx - r * 0.95,
                       cy + r * 0.2);
        source(cr, hair);
        cairo_fill(cr);
    }
    // Hair, hood or helm over the head.
    if (style == "short" || style == "long") {
        cairo_arc(cr, cx, cy - r * 0.1, r * 1.05, kPi * 1.05, kPi * 1.95);
        source(cr, hair);
        cairo_fill(cr);
    } else if (style == "spiky") {
        cairo_move_to(cr, cx - r * 1.05, cy - r * 0.2);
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
        cairo_arc_negative(cr, cx, cy, r * 1.0, kPi * 2.0, kPi * 1.0);
        cairo_close_path(cr);
        source(cr, hair);
        cairo_fill(cr);
    } else if (style == "helm") {
        cairo_arc(cr, cx, cy - r * 0.15, r * 1.1, kPi, 2 * kPi);
        cairo_close_path(cr);
        vertical(cr, cy - r * 1.3, cy, lighter(hair, 0.4), hair);
        cairo_fill(cr);
        cairo_rectangle(cr, cx - r * 0.12, cy - r * 0.3, r * 0.24, r * 0.5);
        source(cr, hair);
        cairo_fill(cr);
    } else if (style == "crown") {
        cairo_arc(cr, cx, cy - r * 0.1, r * 1.02, kPi * 1.1, kPi * 1.9);
        source(cr, hair);
        cairo_fill(cr);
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
    cairo_restore(cr);
    if (s.contains("text"))
        text(cr, s["text"].get<std::string>(), "label", w / 2, h * 0.86, h * 0.18, color("paper"));
    rounded(cr, 1, 1, w - 2, h - 2, w / 8);
    stroke(cr, darker(c, 0.6), 2);
}

// A tab with a rounded top; pressed is the selected state (lighter, joined to the page under it).
void Painter::tab(cairo_t* cr, const json& s, double w, double h, bool pressed) const {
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
void Painter::bar(cairo_t* cr, const json& s, double w, double h) const {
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

void Painter::star(cairo_t* cr, const json& s, double w, double h) const {
    const bool lit = s.value("lit", true);
    const Rgb c = lit ? colorOf(s, "color", "gold") : color("slate");
    const double r = std::min(w, h) / 2 - 1;
    starPath(cr, w / 2, h / 2 + r * 0.06, r, r * 0.45);
    vertical(cr, 0, h, lighter(c, 0.4), darker(c, 0.2));
    cairo_fill_preserve(cr);
    stroke(cr, darker(c, 0.6), std::max(1.0, r / 10));
}

void Painter::digit(cairo_t* cr, const json& s, double w, double h) const {
    text(cr, str(s, "text", "0"), str(s, "font", "title"), w / 2, h / 2, num(s, "textSize", h * 0.85),
         colorOf(s, "color", "gold"));
}

// Map pieces: "shape" is tree, rock, house, tower or flag.
void Painter::scenery(cairo_t* cr, const json& s, double w, double h) const {
    const std::string shape = str(s, "shape", "tree");
    const Rgb c = colorOf(s, "color", shape == "tree" ? "forest" : shape == "rock" ? "steel" : "brick");
    auto outlined = [&](const Rgb& fill) {
        source(cr, fill);
        cairo_fill_preserve(cr);
        stroke(cr, darker(fill, 0.6), 2);
    };
    if (shape == "tree") {
        cairo_rectangle(cr, w * 0.44, h * 0.6, w * 0.12, h * 0.38);
        outlined(color("wood"));
        for (int i = 0; i < 3; ++i) {
            const double y = h * (0.05 + i * 0.2);
            cairo_move_to(cr, w / 2, y);
            cairo_line_to(cr, w * (0.12 - i * 0.04), y + h * 0.4);
            cairo_line_to(cr, w * (0.88 + i * 0.04), y + h * 0.4);
            cairo_close_path(cr);
            outlined(lighter(c, 0.1 * (2 - i)));
        }
    } else if (shape == "rock") {
        cairo_move_to(cr, w * 0.05, h * 0.95);
        cairo_line_to(cr, w * 0.2, h * 0.35);
        cairo_line_to(cr, w * 0.55, h * 0.1);
        cairo_line_to(cr, w * 0.85, h * 0.4);
        cairo_line_to(cr, w * 0.95, h * 0.95);
        cairo_close_path(cr);
        outlined(c);
    } else if (shape == "house" || shape == "tower") {
        const double bodyTop = shape == "house" ? h * 0.45 : h * 0.3;
        const double x0 = shape == "house" ? w * 0.1 : w * 0.25, x1 = w - x0;
        cairo_rectangle(cr, x0, bodyTop, x1 - x0, h * 0.97 - bodyTop);
        outlined(colorOf(s, "wall", "sand"));
        cairo_move_to(cr, x0 - w * 0.06, bodyTop);
        cairo_line_to(cr, w / 2, h * 0.04);
        cairo_line_to(cr, x1 + w * 0.06, bodyTop);
        cairo_close_path(cr);
        outlined(c);
        rounded(cr, w * 0.42, h * 0.72, w * 0.16, h * 0.25, w * 0.06);
        outlined(color("wood"));
    } else if (shape == "flag") {
        cairo_rectangle(cr, w * 0.1, h * 0.05, w * 0.06, h * 0.92);
        outlined(color("wood"));
        cairo_move_to(cr, w * 0.16, h * 0.08);
        cairo_line_to(cr, w * 0.95, h * 0.22);
        cairo_line_to(cr, w * 0.16, h * 0.4);
        cairo_close_path(cr);
        outlined(c);
    } else if (!landscape(cr, shape, c, w, h)) {
        throw std::runtime_error("unknown scenery shape '" + shape + "'");
    }
}

bool Painter::landscape(cairo_t* cr, const std::string& shape, const Rgb& c, double w, double h) const {
    auto outlined = [&](const Rgb& fill) {
        source(cr, fill);
        cairo_fill_preserve(cr);
        stroke(cr, darker(fill, 0.6), 1.5);
    };
    auto ellipse = [&](double cx, double cy, double rx, double ry) {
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
        cairo_move_to(cr, w * 0.35, h * 0.08);
        cairo_line_to(cr, w * 0.26, h * 0.32);
        cairo_line_to(cr, w * 0.36, h * 0.27);
        cairo_line_to(cr, w * 0.44, h * 0.34);
        cairo_close_path(cr);
        source(cr, color("paper"));
        cairo_fill(cr);
    } else if (shape == "lake") {
        ellipse(w / 2, h / 2, w * 0.46, h * 0.44);
        outlined(color("blue"));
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
        for (double x = edgeX(0, top) + 4; x < edgeX(1, top) - 2; x += 7) {
            cairo_arc(cr, x, top - 2, 4.2, 0, 2 * kPi);
            source(cr, darker(color("forest"), 0.1));
            cairo_fill(cr);
        }
        const double hx = w * 0.84, hy = h * 0.78, hr = std::min(w, h) * 0.13;
        cairo_move_to(cr, hx - hr, hy + hr * 0.5);
        cairo_curve_to(cr, hx - hr, hy - hr * 1.2, hx + hr, hy - hr * 1.2, hx + hr, hy + hr * 0.5);
        cairo_close_path(cr);
        outlined(color("gold"));
    } else if (shape == "grave") {
        const int n = w > h * 2 ? 5 : 1;
        for (int i = 0; i < n; ++i) {
            const double sw = w / n * 0.7, x = w / n * i + w / n * 0.15,
                         top = h * (n > 1 ? 0.3 + 0.1 * (i % 2) : 0.1);
            cairo_move_to(cr, x, h * 0.95);
            cairo_line_to(cr, x, top + sw / 2);
            cairo_arc(cr, x + sw / 2, top + sw / 2, sw / 2, kPi, 2 * kPi);
            cairo_line_to(cr, x + sw, h * 0.95);
            cairo_close_path(cr);
            outlined(c);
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
        outlined(color("wood"));
        cairo_move_to(cr, w * 0.5, h * 0.05);
        cairo_line_to(cr, w * 0.85, h * 0.58);
        cairo_line_to(cr, w * 0.5, h * 0.58);
        cairo_close_path(cr);
        outlined(color("paper"));
    } else if (shape == "sheep") {
        ellipse(w * 0.5, h * 0.5, w * 0.4, h * 0.3);
        outlined(color("paper"));
        ellipse(w * 0.85, h * 0.4, w * 0.14, h * 0.14);
        outlined(color("ink"));
    } else if (shape == "cave") {
        cairo_move_to(cr, 0, h);
        cairo_curve_to(cr, w * 0.05, h * 0.1, w * 0.95, h * 0.1, w, h);
        cairo_close_path(cr);
        outlined(c);
        cairo_move_to(cr, w * 0.25, h);
        cairo_curve_to(cr, w * 0.3, h * 0.45, w * 0.7, h * 0.45, w * 0.75, h);
        cairo_close_path(cr);
        source(cr, color("ink"));
        cairo_fill(cr);
    } else if (shape == "rift") {
        cairo_move_to(cr, w * 0.02, h * 0.3);
        for (int i = 1; i <= 8; ++i) cairo_line_to(cr, w * (0.02 + i * 0.12), h * (i % 2 ? 0.45 : 0.25));
        for (int i = 8; i >= 0; --i) cairo_line_to(cr, w * (0.02 + i * 0.12), h * (i % 2 ? 0.8 : 0.62));
        cairo_close_path(cr);
        outlined(darker(c, 0.3));
    } else if (shape == "city") {
        for (int i = 0; i < 3; ++i) {
            const double bw = w * 0.3, x = w * 0.05 + i * w * 0.3, top = h * (0.35 + 0.15 * (i % 2));
            cairo_rectangle(cr, x, top, bw, h * 0.95 - top);
            outlined(color("sand"));
            cairo_move_to(cr, x - 2, top);
            cairo_line_to(cr, x + bw / 2, top - h * 0.25);
            cairo_line_to(cr, x + bw + 2, top);
            cairo_close_path(cr);
            outlined(c);
        }
    } else {
        return false;
    }
    return true;
}

void Painter::mapground(cairo_t* cr, const json& s, double w, double h) const {
    const Rgb c = colorOf(s, "color", "sand");
    cairo_rectangle(cr, 0, 0, w, h);
    source(cr, c);
    cairo_fill(cr);
    Random rnd{static_cast<unsigned>(num(s, "seed", 11))};
    const Rgb grass = colorOf(s, "grass", "green");
    for (int i = 0; i < 90; ++i) {
        const double x = rnd.next() * w, y = rnd.next() * h, r = 8 + rnd.next() * 40;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1.6, 1);
        cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
        cairo_restore(cr);
        source(cr, i % 3 ? mix(c, grass, 0.35) : darker(c, 0.08), 0.5);
        cairo_fill(cr);
    }
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, h * 0.35, w / 2, h / 2, w * 0.65);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.3, 0.2, 0.1, 0.5);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Painter::tint(cairo_t* cr, const json& s, double w, double h) const {
    cairo_rectangle(cr, 0, 0, w, h);
    source(cr, colorOf(s, "color", "gold"), num(s, "alpha", 0.12));
    cairo_fill(cr);
}

// A soft shadow on the ground: an ellipse filling the texture, darkest in the middle, fading out to its rim.
void Painter::shadow(cairo_t* cr, const json& s, double w, double h) const {
    const Rgb c = colorOf(s, "color", "ink");
    const double a = num(s, "alpha", 0.5);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, a);
    cairo_pattern_add_color_stop_rgba(p, 0.55, c.r, c.g, c.b, a * 0.75);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// A full-screen backdrop: a dusk sky, stars, layered hills and, when asked, a castle on the far ridge.
void Painter::background(cairo_t* cr, const json& s, double w, double h) const {
    const Rgb sky = colorOf(s, "sky", "night");
    const Rgb glow = colorOf(s, "glow", "ember");
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    const Rgb top = darker(sky, 0.35);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 0.35, sky.r, sky.g, sky.b);
    cairo_pattern_add_color_stop_rgb(p, 0.66, glow.r, glow.g, glow.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Random rnd{static_cast<unsigned>(num(s, "seed", 7))};
    for (int i = 0; i < 140; ++i) {
        const double x = rnd.next() * w, y = rnd.next() * h * 0.55, r = 0.6 + rnd.next() * 1.4;
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        source(cr, {1, 1, 0.9}, 0.3 + rnd.next() * 0.6);
        cairo_fill(cr);
    }
    const double mx = w * 0.78, my = h * 0.2, mr = h * 0.06;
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
    cairo_arc(cr, mx + mr * 0.3, my - mr * 0.2, mr * 0.25, 0, 2 * kPi);
    cairo_arc(cr, mx - mr * 0.35, my + mr * 0.3, mr * 0.15, 0, 2 * kPi);
    source(cr, color("sand"), 0.5);
    cairo_fill(cr);
    const Rgb hills = colorOf(s, "hills", "forest");
    for (int layer = 0; layer < 3; ++layer) {
        const double base = h * (0.62 + layer * 0.12);
        if (layer == 0 && s.value("castle", false)) castle(cr, w * 0.24, base + h * 0.01, h * 0.02, sky);
        cairo_move_to(cr, 0, h);
        cairo_line_to(cr, 0, base);
        const int steps = 12;
        for (int i = 1; i <= steps; ++i) {
            const double x = w * i / steps;
            const double y = base - h * (0.04 + rnd.next() * 0.1) * (1.2 - layer * 0.3);
            cairo_curve_to(cr, x - w / steps * 0.6, y, x - w / steps * 0.4, y, x, base - h * 0.02);
        }
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        source(cr, mix(darker(hills, 0.55 - layer * 0.2), sky, 0.45 - layer * 0.2));
        cairo_fill(cr);
    }
    // A soft vignette.
    p = cairo_pattern_create_radial(w / 2, h / 2, h * 0.3, w / 2, h / 2, w * 0.7);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.45);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A castle silhouette standing on `by`, `u` its unit: a crenellated wall, three towers with spires, a keep
// with a banner, and lit windows in gold.
void Painter::castle(cairo_t* cr, double cx, double by, double u, const Rgb& sky) const {
    source(cr, darker(sky, 0.6));
    cairo_rectangle(cr, cx - 7 * u, by - 5 * u, 14 * u, 5 * u);
    for (double tx = -7; tx < 7; tx += 1.4) cairo_rectangle(cr, cx + tx * u, by - 5.8 * u, 0.8 * u, 0.8 * u);
    struct Tower {
        double x, width, top;
    };
    for (const Tower& t : {Tower{-7, 2.4, 9}, Tower{-1.6, 3.2, 12}, Tower{4.6, 2.4, 9}}) {
        cairo_rectangle(cr, cx + t.x * u, by - t.top * u, t.width * u, t.top * u);
        cairo_move_to(cr, cx + (t.x - 0.4) * u, by - t.top * u);
        cairo_line_to(cr, cx + (t.x + t.width / 2) * u, by - (t.top + 3.2) * u);
        cairo_line_to(cr, cx + (t.x + t.width + 0.4) * u, by - t.top * u);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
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
    cairo_arc(cr, cx, by - 1.6 * u, 1.2 * u, kPi, 2 * kPi);
    cairo_rectangle(cr, cx - 1.2 * u, by - 1.6 * u, 2.4 * u, 1.6 * u);
    source(cr, {0, 0, 0}, 0.6);
    cairo_fill(cr);
    source(cr, color("gold"), 0.9);
    for (auto [x, y] : {std::pair{-6.2, 6.5}, {5.4, 6.5}, {-0.4, 9.0}, {-0.4, 6.0}, {-4.0, 3.0}, {3.3, 3.0}})
        cairo_rectangle(cr, cx + x * u, by - y * u, 0.7 * u, 1.1 * u);
    cairo_fill(cr);
}

// A town building standing on the bottom edge: a stone or timber body ("wall"), a roof ("roof": gable,
// cone, dome or crenel, in "color"), side towers ("towers": 0-2), lit windows, a door and a round sign with
// a glyph ("sign") over the door.
void Painter::building(cairo_t* cr, const json& s, double w, double h) const {
    const Rgb wall = colorOf(s, "wall", "sand");
    const Rgb roof = colorOf(s, "color", "brick");
    const std::string roofShape = str(s, "roof", "gable");
    const int towers = static_cast<int>(num(s, "towers", 0));
    auto outlined = [&](const Rgb& top, const Rgb& bottom, double y0, double y1) {
        vertical(cr, y0, y1, top, bottom);
        cairo_fill_preserve(cr);
        stroke(cr, darker(bottom, 0.55), 2);
    };
    // The ground shadow.
    cairo_save(cr);
    cairo_translate(cr, w / 2, h - 6);
    cairo_scale(cr, w * 0.48, 6);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    source(cr, {0, 0, 0}, 0.25);
    cairo_fill(cr);
    auto roofOf = [&](double x0, double x1, double top, double base, const std::string& shape) {
        const double over = (x1 - x0) * 0.08;
        if (shape == "cone") {
            cairo_move_to(cr, x0 - over, base);
            cairo_line_to(cr, (x0 + x1) / 2, top);
            cairo_line_to(cr, x1 + over, base);
            cairo_close_path(cr);
        } else if (shape == "dome") {
            cairo_move_to(cr, x0 - over, base);
            cairo_curve_to(cr, x0 - over, top, x1 + over, top, x1 + over, base);
            cairo_close_path(cr);
        } else if (shape == "crenel") {
            const int n = 5;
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
            throw std::runtime_error("unknown roof '" + shape + "'");
        }
        // Roof tiles, inside the roof.
        cairo_save(cr);
        cairo_clip_preserve(cr);
        outlined(lighter(roof, 0.2), darker(roof, 0.25), top, base);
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
        rounded(cr, x + 2, y + 2, ww - 4, wh - 3, ww / 2 - 2);
        vertical(cr, y, y + wh, lighter(color("gold"), 0.3), color("orange"));
        cairo_fill(cr);
    };
    const double base = h - 6;
    const double bodyX0 = w * (towers > 0 ? 0.2 : 0.1), bodyX1 = w - bodyX0;
    const double bodyTop = h * num(s, "bodyTop", 0.45);
    // Side towers behind the body.
    for (int t = 0; t < towers; ++t) {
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
void Painter::cloud(cairo_t* cr, const json& s, double w, double h) const {
    Random rnd{static_cast<unsigned>(num(s, "seed", 3))};
    const double alpha = num(s, "alpha", 0.85);
    const int puffs = static_cast<int>(num(s, "puffs", 7));
    cairo_push_group(cr);
    for (int i = 0; i < puffs; ++i) {
        const double t = (i + 0.5) / puffs;
        const double r = h * (0.22 + 0.2 * std::sin(t * kPi)) * (0.85 + rnd.next() * 0.3);
        const double x = w * (0.1 + t * 0.8), y = h * 0.62 - r * 0.35 + (rnd.next() - 0.5) * h * 0.08;
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        cairo_new_sub_path(cr);
    }
    cairo_rectangle(cr, w * 0.12, h * 0.55, w * 0.76, h * 0.25);
    vertical(cr, 0, h, {1, 1, 1}, mix(color("steel"), {1, 1, 1}, 0.55));
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

// The town's ground as one wide picture: a day sky with a soft sun, far blue hills, rolling meadows, a
// sandy road along the bottom and trees at the edges of the hills ("seed" varies them).
void Painter::townscape(cairo_t* cr, const json& s, double w, double h) const {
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
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Far hills, then meadows that get greener towards the front.
    const Rgb far = mix(color("blue"), sky, 0.55);
    struct Layer {
        double base, rise;
        Rgb c;
    };
    const Layer layers[] = {{h * 0.34, h * 0.12, far},
                            {h * 0.42, h * 0.08, mix(darker(grass, 0.25), far, 0.35)},
                            {h * 0.52, h * 0.06, darker(grass, 0.1)},
                            {h * 0.66, h * 0.05, lighter(grass, 0.12)}};
    for (const Layer& l : layers) {
        cairo_move_to(cr, 0, h);
        cairo_line_to(cr, 0, l.base);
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
                if (rnd.next() < 0.55) continue;
                const double x = rnd.next() * w, y = l.base - l.rise * 0.2 + rnd.next() * h * 0.02;
                const double th = h * (0.05 + rnd.next() * 0.03) * (&l == &layers[3] ? 1.4 : 1.0);
                cairo_rectangle(cr, x - th * 0.06, y - th * 0.3, th * 0.12, th * 0.35);
                source(cr, darker(color("wood"), 0.2));
                cairo_fill(cr);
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
    stroke(cr, darker(grass, 0.25), 1, 0.5);
    // The road: a wide band that winds along the bottom, with a darker edge and cobbles.
    const Rgb sand = color("sand");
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
