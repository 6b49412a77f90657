#pragma once
#include "FamilyPainter.h"

namespace art {

// Overlays: tints and soft ground shadows.
class EffectPainter final : public FamilyPainter {
public:
    using FamilyPainter::FamilyPainter;
    bool draw(cairo_t* cr, const std::string& family, const nlohmann::json& s, double w, double h,
              bool pressed) const override;

private:
    // One colour, translucent, over the whole texture.
    void tint(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    // A soft round shadow that fades to nothing at its rim.
    void shadow(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
};

}  // namespace art
