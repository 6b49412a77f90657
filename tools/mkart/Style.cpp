/*
 * Turns the style's JSON into lookup tables for colours and fonts, then serves colour lookups and
 * centred text from them. The constructor checks the entries once; a name that is missing later
 * throws at the lookup.
 */
#include "Style.h"

#include <stdexcept>

using nlohmann::json;

namespace art {

Style::Style(const json& style) {
    for (auto& [name, hex] : style.at("palette").items()) {
        const std::string h = hex.get<std::string>();
        if (h.size() != 7 || h[0] != '#')
            throw std::runtime_error("palette colour '" + name + "' is not #rrggbb");
        // "#336699" becomes 0x336699, whose bytes 51, 102 and 153 give 0.2, 0.4 and 0.6.
        const auto v = std::stoul(h.substr(1), nullptr, 16);
        palette_[name] = {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
    }
    for (auto& [role, f] : style.at("fonts").items())
        fonts_[role] = {f.at("family").get<std::string>(), f.value("bold", true)};
    if (!fonts_.count("title") || !fonts_.count("label"))
        throw std::runtime_error("the style names no \"title\" and \"label\" fonts");
}

Rgb Style::color(const std::string& name) const {
    // Palette names win; a literal colour is tried only after that.
    if (auto it = palette_.find(name); it != palette_.end()) return it->second;
    if (name.size() == 7 && name[0] == '#') {
        const auto v = std::stoul(name.substr(1), nullptr, 16);
        return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
    }
    throw std::runtime_error("no colour '" + name + "' in the palette");
}

Rgb Style::colorOf(const json& s, const char* key, const std::string& fallback) const {
    return color(str(s, key, fallback));
}

Rgb Style::quality(int q) const {
    // Out-of-range qualities take the nearest end: 0 reads "quality1" and 9 reads "quality5". The
    // constructor does not require these entries.
    return color("quality" + std::to_string(std::clamp(q, 1, 5)));
}

void Style::selectFont(cairo_t* cr, const std::string& font, double size) const {
    auto it = fonts_.find(font);
    if (it == fonts_.end()) throw std::runtime_error("no font role '" + font + "'");
    cairo_select_font_face(cr, it->second.first.c_str(), CAIRO_FONT_SLANT_NORMAL,
                           it->second.second ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

double Style::fitted(cairo_t* cr, const std::string& value, const std::string& font, double size,
                     double width) const {
    selectFont(cr, font, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, value.c_str(), &e);
    // Scales in proportion: text 250 wide at size 40 fits 200 at size 32. Text without visible
    // width keeps its size.
    return e.width > width && e.width > 0 ? size * width / e.width : size;
}

void Style::text(cairo_t* cr, const std::string& value, const std::string& font, double cx, double cy,
                 double size, const Rgb& fill, bool outline) const {
    selectFont(cr, font, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, value.c_str(), &e);
    // Centres the visible ink: with width 50, x bearing 3 and cx 100, the origin is 72 and the ink
    // spans 75 to 125.
    const double x = cx - e.width / 2 - e.x_bearing, y = cy - e.height / 2 - e.y_bearing;
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, value.c_str());
    if (outline) {
        source(cr, color("ink"), 0.85);
        // The fill later covers the inner half of this stroke, so half its width shows outside the
        // letters.
        cairo_set_line_width(cr, std::max(2.0, size / 7));
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    source(cr, fill);
    cairo_fill(cr);
}

}  // namespace art
