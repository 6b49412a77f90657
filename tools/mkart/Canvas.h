#pragma once
#include <cairo.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <numbers>
#include <string>

// The drawing helpers every painter shares: colours, paths, gradients and the descriptions' values.
namespace art {

inline constexpr double kPi = std::numbers::pi;

struct Rgb {
    double r = 1, g = 1, b = 1;
};

inline Rgb mix(const Rgb& a, const Rgb& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline Rgb lighter(const Rgb& c, double t) {
    return mix(c, {1, 1, 1}, t);
}
inline Rgb darker(const Rgb& c, double t) {
    return mix(c, {0, 0, 0}, t);
}

inline void source(cairo_t* cr, const Rgb& c, double a = 1) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
}

// Strokes the current path in one colour and width.
inline void stroke(cairo_t* cr, const Rgb& c, double width, double a = 1) {
    source(cr, c, a);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Fills the current path and strokes its rim a darker shade of the fill.
inline void outlined(cairo_t* cr, const Rgb& fill, double width = 1.5) {
    source(cr, fill);
    cairo_fill_preserve(cr);
    stroke(cr, darker(fill, 0.6), width);
}

void rounded(cairo_t* cr, double x, double y, double w, double h, double r);
// A vertical gradient from `top` to `bottom` as the source.
void vertical(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom, double alpha = 1);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5);
// An ellipse as a new sub-path.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);

// A small deterministic generator, so that every build draws the same pixels.
struct Random {
    unsigned state;
    double next() {
        state = state * 1103515245u + 12345u;
        return ((state >> 8) & 0xffff) / 65535.0;
    }
};

inline double num(const nlohmann::json& s, const char* key, double fallback) {
    auto it = s.find(key);
    return it != s.end() && it->is_number() ? it->get<double>() : fallback;
}
inline std::string str(const nlohmann::json& s, const char* key, const std::string& fallback = {}) {
    auto it = s.find(key);
    return it != s.end() && it->is_string() ? it->get<std::string>() : fallback;
}

}  // namespace art
