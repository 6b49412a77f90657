#pragma once
#include <string>

#include "Style.h"

namespace art {

// Draws the named glyph (coin, diamond, star, sword, orb, ...) centred on (cx, cy) within radius r.
// Throws std::runtime_error for an unknown name.
void drawGlyph(const Style& style, cairo_t* cr, const std::string& name, double cx, double cy, double r,
               const Rgb& c);

}  // namespace art
