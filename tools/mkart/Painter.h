#pragma once
#include <cairo.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

// Draws one texture of a family into a Cairo context: the look every family shares (palette, two fonts,
// bevels, rims) lives here so that all screens look like one game.
class Painter {
public:
    struct Rgb {
        double r = 1, g = 1, b = 1;
    };

    explicit Painter(const nlohmann::json& style);

    // Draws `spec` (its size already checked) of `family` at the origin; `pressed` gives a button's down
    // state. Throws std::runtime_error for an unknown family, colour, glyph or corner.
    void draw(cairo_t* cr, const std::string& family, const nlohmann::json& spec, int w, int h,
              bool pressed) const;

    Rgb color(const std::string& nameOrHex) const;

private:
    void button(cairo_t* cr, const nlohmann::json& s, double w, double h, bool pressed) const;
    void panel(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    void line(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    void ornament(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    void heading(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    void field(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    void badge(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    void icon(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    void frame(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    void card(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    void portrait(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    void tab(cairo_t* cr, const nlohmann::json& s, double w, double h, bool pressed) const;
    void bar(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    void star(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    void digit(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    void scenery(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    // The land shapes of the chapter maps (mountain, lake, dune, field, grave, boat, sheep, cave, rift,
    // city).
    bool landscape(cairo_t* cr, const std::string& shape, const Rgb& c, double w, double h) const;
    void background(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    void building(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    void cloud(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    void townscape(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    // The chapter map's ground: parchment with grass patches and a worn rim.
    void mapground(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    // One colour, translucent, over the whole texture.
    void tint(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    // A soft round shadow that fades to nothing at its rim.
    void shadow(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    void castle(cairo_t* cr, double cx, double by, double u, const Rgb& sky) const;

    void glyph(cairo_t* cr, const std::string& name, double cx, double cy, double r, const Rgb& c) const;
    // The font size, at most `size`, at which the value is no wider than `width`.
    double fitted(cairo_t* cr, const std::string& value, const std::string& font, double size,
                  double width) const;
    void text(cairo_t* cr, const std::string& value, const std::string& font, double cx, double cy,
              double size, const Rgb& fill, bool outline = true) const;
    Rgb colorOf(const nlohmann::json& s, const char* key, const std::string& fallback) const;
    Rgb quality(int q) const;

    std::map<std::string, Rgb> palette_;
    std::map<std::string, std::pair<std::string, bool>> fonts_;  // role -> (family, bold)
};
