/*
 * Builds a portrait figure from two pieces: a body with shoulders, neck and collar, and a head
 * attached to it. The body's painter draws its shapes from captured colours, while the head's
 * hands over to a shared FigurePainter. Both painters own or share what they use, so they do not
 * depend on the caller's arguments staying alive.
 */
#include <cmath>

#include "Figure.h"
#include "FigurePainter.h"

using nlohmann::json;

namespace art {

Figure bustFigure(const Style& style, const std::string& name, const json& portrait) {
    const Rgb cloth = style.colorOf(portrait, "color", "steel");
    const Rgb skin = style.colorOf(portrait, "skin", "skin");
    const auto heads = std::make_shared<FigurePainter>(style);
    // A copy of the portrait under shared ownership: copies of the head's painter refer to one
    // json instead of duplicating it.
    const auto pj = std::make_shared<json>(portrait);
    constexpr double r = 46;
    Figure f;
    f.name = name;
    f.actions = {{name, 1500, true, "breathe"}};
    FigurePiece body;
    body.name = "portrait_body";
    body.w = 176, body.h = 150;
    body.pivotX = 0.5, body.pivotY = 0;
    body.part = "body";
    body.paint = [=](cairo_t* cr, double w, double h) {
        // Shoulders and chest in the portrait's colour, a collar and the neck under the face.
        cairo_move_to(cr, 2, h);
        cairo_curve_to(cr, 2, h * 0.35, w * 0.2, h * 0.22, w * 0.36, h * 0.2);
        cairo_line_to(cr, w * 0.64, h * 0.2);
        cairo_curve_to(cr, w * 0.8, h * 0.22, w - 2, h * 0.35, w - 2, h);
        cairo_close_path(cr);
        vertical(cr, h * 0.2, h, lighter(cloth, 0.15), darker(cloth, 0.35));
        cairo_fill_preserve(cr);
        stroke(cr, darker(cloth, 0.6), 2.5);
        // The neck goes over the shoulders' top edge, and the collar drawn next covers the neck's
        // base.
        rounded(cr, w * 0.41, 1, w * 0.18, h * 0.3, w * 0.05);
        source(cr, darker(skin, 0.1));
        cairo_fill_preserve(cr);
        stroke(cr, darker(skin, 0.4), 1.5);
        cairo_move_to(cr, w * 0.34, h * 0.2);
        cairo_line_to(cr, w * 0.5, h * 0.42);
        cairo_line_to(cr, w * 0.66, h * 0.2);
        stroke(cr, lighter(cloth, 0.45), 4);
        cairo_move_to(cr, w * 0.5, h * 0.42);
        cairo_line_to(cr, w * 0.5, h - 4);
        stroke(cr, darker(cloth, 0.45), 2);
        for (double y : {0.55, 0.72, 0.89}) {
            cairo_arc(cr, w * 0.5 + 7, h * y, 3, 0, 2 * kPi);
            source(cr, style.color("gold"));
            cairo_fill(cr);
        }
    };
    f.pieces.push_back(body);
    FigurePiece head;
    head.name = "portrait_head";
    head.w = head.h = static_cast<int>(4 * r);
    head.pivotX = 0.5, head.pivotY = 0.45;
    // The body is 150 high with its pivot at the bottom, so the head's pivot lands at 150 - 12 +
    // 41.4 = 179.4, low enough for the head to overlap the neck.
    head.y = 150 - 12 + r * 0.9;
    head.parent = "portrait_body";
    head.part = "head";
    // The head's centre is 2.2 * 46 = 101.2 below the top of a box 184 high, which leaves 82.8
    // beneath it. That is 0.45 of the height, so the head turns about its own centre; change the
    // pivot and this offset together.
    head.paint = [=](cairo_t* cr, double w, double) { heads->head(cr, *pj, w / 2, r * 2.2, r); };
    f.pieces.push_back(head);
    return f;
}

}  // namespace art
