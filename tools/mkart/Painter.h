#pragma once
#include <cairo.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FamilyPainter.h"
#include "Style.h"

// Draws one texture of any family: hands it to the painter of its family.
class Painter {
public:
    explicit Painter(const nlohmann::json& style);

    // Draws `spec` (its size already checked) of `family` at the origin; `pressed` gives a button's down
    // state. Throws std::runtime_error for an unknown family, colour, glyph or corner.
    void draw(cairo_t* cr, const std::string& family, const nlohmann::json& spec, int w, int h,
              bool pressed) const;

    const art::Style& style() const { return style_; }

private:
    art::Style style_;
    std::vector<std::unique_ptr<art::FamilyPainter>> painters_;
};
