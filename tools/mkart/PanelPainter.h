#pragma once
#include "FamilyPainter.h"

namespace art {

// Plates, frames and bars: buttons and tabs (with their pressed state), nine-slice panels, dividers, corner
// ornaments, heading ribbons, input fields, badges, item frames, hero cards and digits.
class PanelPainter final : public FamilyPainter {
public:
    using FamilyPainter::FamilyPainter;
    bool draw(cairo_t* cr, const std::string& family, const nlohmann::json& s, double w, double h,
              bool pressed) const override;

private:
    void button(cairo_t* cr, const nlohmann::json& s, double w, double h, bool pressed) const;
    void panel(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    void line(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    void ornament(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    void heading(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    void field(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    void badge(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    void tab(cairo_t* cr, const nlohmann::json& s, double w, double h, bool pressed) const;
    void bar(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    void frame(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    void card(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
    void digit(cairo_t* cr, const nlohmann::json& s, double w, double h) const;
};

}  // namespace art
