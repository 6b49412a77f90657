#pragma once
#include "FamilyPainter.h"

namespace art {

// Round or square tokens with a glyph, and rating stars.
class IconPainter final : public FamilyPainter {
public:
    using FamilyPainter::FamilyPainter;
    bool draw(cairo_t* cr, const std::string& family, const nlohmann::json& s, double w, double h,
              bool pressed) const override;

private:
    void icon(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    void star(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
};

}  // namespace art
