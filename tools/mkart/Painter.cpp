/*
 * Holds one painter for each group of families and offers a spec to them in turn until one returns
 * true. If none does, draw throws.
 */
#include "Painter.h"

#include <stdexcept>

#include "EffectPainter.h"
#include "FigurePainter.h"
#include "IconPainter.h"
#include "MapPainter.h"
#include "PanelPainter.h"
#include "ScenePainter.h"

Painter::Painter(const nlohmann::json& style) : style_(style) {
    painters_.push_back(std::make_unique<art::PanelPainter>(style_));
    painters_.push_back(std::make_unique<art::IconPainter>(style_));
    painters_.push_back(std::make_unique<art::FigurePainter>(style_));
    painters_.push_back(std::make_unique<art::MapPainter>(style_));
    painters_.push_back(std::make_unique<art::ScenePainter>(style_));
    painters_.push_back(std::make_unique<art::EffectPainter>(style_));
}

void Painter::draw(cairo_t* cr, const std::string& family, const nlohmann::json& s, int w, int h,
                   bool pressed) const {
    // A painter may move or turn the coordinates, as the bottomRight ornament does; the restore
    // gives the caller its own state back.
    cairo_save(cr);
    bool drawn = false;
    for (const auto& p : painters_)
        if ((drawn = p->draw(cr, family, s, w, h, pressed))) break;
    cairo_restore(cr);
    if (!drawn) throw std::runtime_error("unknown family '" + family + "'");
}
