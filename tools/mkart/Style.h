#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "Canvas.h"

namespace art {

// The look every family shares: the palette and two fonts, so that all screens look like one game.
class Style {
public:
    // Throws std::runtime_error for a colour that is not #rrggbb or a missing "title" or "label" font.
    explicit Style(const nlohmann::json& style);

    // A palette name or "#rrggbb".
    Rgb color(const std::string& nameOrHex) const;
    Rgb colorOf(const nlohmann::json& s, const char* key, const std::string& fallback) const;
    Rgb quality(int q) const;
    // The font size, at most `size`, at which the value is no wider than `width`.
    double fitted(cairo_t* cr, const std::string& value, const std::string& font, double size,
                  double width) const;
    // The value centred on (cx, cy), with a dark outline unless `outline` is false.
    void text(cairo_t* cr, const std::string& value, const std::string& font, double cx, double cy,
              double size, const Rgb& fill, bool outline = true) const;

private:
    void selectFont(cairo_t* cr, const std::string& font, double size) const;

    std::map<std::string, Rgb> palette_;
    std::map<std::string, std::pair<std::string, bool>> fonts_;  // role -> (family, bold)
};

}  // namespace art
