#pragma once
#include "FamilyPainter.h"

namespace art {

// People and monsters: the portraits.
class FigurePainter final : public FamilyPainter {
public:
    using FamilyPainter::FamilyPainter;
    bool draw(cairo_t* cr, const std::string& family, const nlohmann::json& s, double w, double h,
              bool pressed) const override;

private:
    void portrait(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
};

}  // namespace art
