#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "Glyphs.h"
#include "Style.h"

namespace art {

// The painter of one family of art: draws a texture of one of its families at the origin.
class FamilyPainter {
public:
    explicit FamilyPainter(const Style& style) : style_(style) {}
    virtual ~FamilyPainter() = default;

    // Draws `s` of `family` into w x h and returns true, or returns false for a family not its own.
    // Throws std::runtime_error for an unknown colour, glyph or shape.
    virtual bool draw(cairo_t* cr, const std::string& family, const nlohmann::json& s, double w, double h,
                      bool pressed) const = 0;

protected:
    Rgb color(const std::string& name) const { return style_.color(name); }
    Rgb colorOf(const nlohmann::json& s, const char* key, const std::string& fallback) const {
        return style_.colorOf(s, key, fallback);
    }
    Rgb quality(int q) const { return style_.quality(q); }
    double fitted(cairo_t* cr, const std::string& value, const std::string& font, double size,
                  double width) const {
        return style_.fitted(cr, value, font, size, width);
    }
    void text(cairo_t* cr, const std::string& value, const std::string& font, double cx, double cy,
              double size, const Rgb& fill, bool outline = true) const {
        style_.text(cr, value, font, cx, cy, size, fill, outline);
    }
    void glyph(cairo_t* cr, const std::string& name, double cx, double cy, double r, const Rgb& c) const {
        drawGlyph(style_, cr, name, cx, cy, r, c);
    }

    const Style& style_;
};

}  // namespace art
