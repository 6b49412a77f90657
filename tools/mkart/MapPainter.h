#pragma once
#include "FamilyPainter.h"

namespace art {

// The chapter maps: their scenery pieces, land shapes and parchment ground.
class MapPainter final : public FamilyPainter {
public:
    using FamilyPainter::FamilyPainter;
    bool draw(cairo_t* cr, const std::string& family, const nlohmann::json& s, double w, double h,
              bool pressed) const override;

private:
    void scenery(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    // The land shapes of the chapter maps (mountain, lake, dune, field, grave, boat, sheep, cave, rift,
    // city).
    bool landscape(cairo_t* cr, const std::string& shape, const Rgb& c, double w, double h) const;
    // The chapter map's ground: parchment with grass patches and a worn rim.
    void mapground(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
};

}  // namespace art
