#pragma once
#include "FamilyPainter.h"

namespace art {

// Wide pictures: the dusk backdrops with their castle, the town's ground, its buildings and clouds.
class ScenePainter final : public FamilyPainter {
public:
    using FamilyPainter::FamilyPainter;
    bool draw(cairo_t* cr, const std::string& family, const nlohmann::json& s, double w, double h,
              bool pressed) const override;

private:
    void background(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    void castle(cairo_t* cr, double cx, double by, double u, const Rgb& sky) const;
    void building(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    void cloud(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    void townscape(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
};

}  // namespace art
