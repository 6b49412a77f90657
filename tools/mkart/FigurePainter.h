#pragma once
#include "FamilyPainter.h"

namespace art {

// People and monsters: the portraits and the heads the battle figures share with them.
class FigurePainter final : public FamilyPainter {
public:
    using FamilyPainter::FamilyPainter;
    bool draw(cairo_t* cr, const std::string& family, const nlohmann::json& s, double w, double h,
              bool pressed) const override;

    // The face of a portrait or a figure, radius r about (cx, cy), from the description's hair, style, extra,
    // skin and eyes.
    void head(cairo_t* cr, const nlohmann::json& s, double cx, double cy, double r) const;

private:
    void portrait(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
};

}  // namespace art
