/*
 * Builds four-legged figures from cairo-painted pieces, most of them attached to a body piece. A
 * table holds the proportions and extras of each kind; beastFigure scales them, then adds pieces
 * from the far side to the near side, each with a painter that carries its own copies of the sizes
 * and colours. Piece positions and pivots count y upwards, whereas the painters draw with y
 * downwards. buildFigure chooses between this builder and the humanoid one and then applies the
 * role's position.
 */
#include <cmath>
#include <map>
#include <stdexcept>

#include "Figure.h"

using nlohmann::json;

namespace art {

namespace {

// What sets one kind on four legs apart from another.
struct Build {
    // Scale of the whole figure; the lengths below are given before it is applied.
    double u = 1;
    double bodyL = 56, bodyH = 24, legLen = 24, leg = 9, tailL = 34, neck = 0;
    // Only "pointed" is tested for, so any other value draws horns.
    std::string ears = "pointed";  // pointed or horns
    bool wings = false, ridge = false, bushy = false;
};

// Built once, on the first call. Members not named in an entry keep the defaults of Build, so the
// wolf is the default animal with a bushy tail. Designated initialisers must follow the order in
// which the members are declared.
const std::map<std::string, Build>& builds() {
    static const std::map<std::string, Build> kBuilds{
        {"wolf", {.bushy = true}},
        {"drake",
         {.u = 1.05,
          .bodyL = 62,
          .bodyH = 20,
          .legLen = 15,
          .leg = 8,
          .tailL = 54,
          .ears = "horns",
          .ridge = true}},
        {"dragon",
         {.u = 1.3,
          .bodyL = 60,
          .bodyH = 30,
          .legLen = 24,
          .leg = 11,
          .tailL = 50,
          .neck = 26,
          .ears = "horns",
          .wings = true,
          .ridge = true}},
    };
    return kBuilds;
}

}  // namespace

Figure beastFigure(const Style& style, const json& role, const json& portrait) {
    const std::string kind = role.at("kind").get<std::string>();
    auto it = builds().find(kind);
    // buildFigure has its own list of the kinds it sends here, so a new kind must be added there
    // as well as to the table.
    if (it == builds().end()) throw std::runtime_error("unknown figure kind '" + kind + "'");
    const Build b = it->second;
    const double u = b.u;
    const Rgb hide = style.colorOf(portrait, "skin", "steel");
    const Rgb belly = lighter(hide, 0.35);
    const Rgb eyes = style.colorOf(portrait, "eyes", "gold");
    const Rgb wingColor = style.colorOf(portrait, "color", "crimson");

    Figure f;
    f.name = role.at("name").get<std::string>();
    f.beast = true;
    // For the dragon, with u = 1.3, this gives L = 78, H = 39, legLen = 31.2 and leg = 14.3.
    const double L = b.bodyL * u, H = b.bodyH * u, legLen = b.legLen * u, leg = b.leg * u;
    // Setting the centre at only 0.35 of the body's height above the legs sinks the belly over
    // their tops, which hides the joints. The wolf's centre is at 24 + 8.4 = 32.4.
    const double bodyY = legLen + H * 0.35;
    // Arguments are name, width, height, pivot x and y as fractions, position x and y, parent,
    // part and painter.
    auto piece = [&f](auto&&... args) { f.add(std::forward<decltype(args)>(args)...); };
    piece("role_shadow", L * 1.3, 12, 0.5, 0.5, 0, 2, "", "shadow", [](cairo_t* cr, double w, double h) {
        ellipse(cr, w / 2, h / 2, w / 2 - 1, h / 2 - 1);
        source(cr, {0.1, 0.1, 0.12}, 0.45);
        cairo_fill(cr);
    });
    // Returns a painter, so both wings share one outline and differ in shade. The inner lambda
    // copies `far`, which is gone once this call returns.
    auto wing = [=](bool far) {
        return [=](cairo_t* cr, double w, double h) {
            // Pivot at the bottom left (the shoulder); the fingers fan up and back.
            cairo_move_to(cr, 2, h - 2);
            cairo_line_to(cr, w * 0.55, 1);
            cairo_line_to(cr, w - 1, h * 0.12);
            // Three scallops run from the wing tip back towards the shoulder. Each ends where the
            // next begins to curve: (0.75w, 0.68h), (0.5w, 0.78h), then (0.25w, 0.88h).
            for (int i = 0; i < 3; ++i) {
                const double x = w * (0.95 - i * 0.25), y = h * (0.5 + i * 0.1);
                cairo_curve_to(cr, x - w * 0.05, y - h * 0.1, x - w * 0.1, y, x - w * 0.2, y + h * 0.18);
            }
            cairo_line_to(cr, w * 0.2, h - 2);
            cairo_close_path(cr);
            const Rgb c = far ? darker(wingColor, 0.35) : wingColor;
            vertical(cr, 0, h, lighter(c, 0.2), darker(c, 0.3));
            // The preserving fill keeps the path for the outline; a plain fill would clear it and
            // leave nothing to stroke.
            cairo_fill_preserve(cr);
            stroke(cr, darker(c, 0.6), 1.5);
            for (double t : {0.3, 0.55, 0.8}) {
                cairo_move_to(cr, w * 0.55, 1);
                cairo_line_to(cr, w * t, h * 0.75);
            }
            stroke(cr, darker(c, 0.55), 1);
        };
    };
    auto legPaint = [=](bool far, bool hind) {
        return [=](cairo_t* cr, double w, double h) {
            const Rgb c = far ? darker(hide, 0.3) : hide;
            // A hind leg has a wide haunch narrowing to the shank, while a front leg is a straight
            // rounded bar.
            if (hind) {
                cairo_move_to(cr, 1, 2);
                cairo_curve_to(cr, w, 0, w, h * 0.45, w * 0.75, h * 0.55);
                cairo_line_to(cr, w * 0.7, h - 4);
                cairo_line_to(cr, w * 0.2, h - 4);
                cairo_line_to(cr, w * 0.3, h * 0.55);
                cairo_close_path(cr);
            } else {
                rounded(cr, w * 0.15, 1, w * 0.7, h - 4, w * 0.3);
            }
            outlined(cr, c);
            // The paw is centred 4 above the lower edge with a radius of 3, so it stays inside the
            // piece.
            ellipse(cr, w * 0.55, h - 4, w * 0.42, 3);
            outlined(cr, darker(c, 0.25), 1);
        };
    };
    if (b.wings)
        piece("role_wing_far", 46 * u, 44 * u, 0.08, 0.06, -4 * u, bodyY + H * 0.3, "role_body", "wingFar",
              wing(true));
    // Hind legs are half as wide again to make room for the haunch. The pivot at 0.92 of the
    // height lies near the top, so the leg swings from the hip.
    piece("role_leg_far_back", leg * 1.5, legLen + 6, 0.4, 0.92, -L * 0.3, bodyY, "role_body", "legFarBack",
          legPaint(true, true));
    piece("role_leg_far", leg, legLen + 6, 0.5, 0.92, L * 0.28, bodyY, "role_body", "legFar",
          legPaint(true, false));
    // The tail reaches back from the hips.
    piece("role_tail", b.tailL * u, 18 * u, 0.95, 0.5, -L * 0.42, bodyY + H * 0.1, "role_body", "tail",
          [=](cairo_t* cr, double w, double h) {
              // In both forms the root is at the right edge, where the pivot of 0.95 attaches it
              // to the hips, and the tip is at x = 1.
              if (b.bushy) {
                  cairo_move_to(cr, w - 1, h * 0.55);
                  cairo_curve_to(cr, w * 0.6, h * 0.1, w * 0.2, 0, 1, h * 0.3);
                  cairo_curve_to(cr, w * 0.25, h * 0.7, w * 0.6, h * 0.95, w - 1, h * 0.7);
              } else {
                  cairo_move_to(cr, w - 1, h * 0.25);
                  cairo_curve_to(cr, w * 0.6, h * 0.35, w * 0.3, h * 0.6, 1, h * 0.55);
                  cairo_curve_to(cr, w * 0.3, h * 0.75, w * 0.6, h * 0.8, w - 1, h * 0.8);
              }
              cairo_close_path(cr);
              outlined(cr, hide);
              if (b.ridge)
                  for (double t = 0.15; t < 0.9; t += 0.18) {
                      // Spikes stand at t = 0.15, 0.33, 0.51, 0.69 and 0.87. Their base climbs
                      // from about 0.51h near the tip to 0.33h near the root, following the tail's
                      // upper edge.
                      const double x = w * t, y = h * (0.55 - 0.25 * t);
                      cairo_move_to(cr, x - 3, y);
                      cairo_line_to(cr, x, y - 5);
                      cairo_line_to(cr, x + 3, y);
                      cairo_close_path(cr);
                      outlined(cr, belly, 1);
                  }
          });
    piece("role_body", L + 4, H + 8, 0.5, 0.5, 0, bodyY, "", "body", [=](cairo_t* cr, double w, double h) {
        ellipse(cr, w / 2, h / 2 + 2, w / 2 - 2, h / 2 - 4);
        vertical(cr, 0, h, lighter(hide, 0.1), darker(hide, 0.25));
        cairo_fill_preserve(cr);
        stroke(cr, darker(hide, 0.6), 1.5);
        ellipse(cr, w / 2, h * 0.72, w * 0.35, h * 0.16);
        source(cr, belly, 0.8);
        cairo_fill(cr);
        if (b.ridge)
            for (double t = 0.15; t < 0.9; t += 0.14) {
                // Puts each spike on the upper edge of the body ellipse, using 2t - 1 as the
                // offset from its centre. At t = 0.15 the height is sqrt(1 - 0.49), about 0.71 of
                // the half height. Keeping t between 0 and 1 keeps the root's argument from going
                // negative.
                const double x = w * t, y = h / 2 + 2 - (h / 2 - 4) * std::sqrt(1 - std::pow(2 * t - 1, 2));
                cairo_move_to(cr, x - 4, y + 2);
                cairo_line_to(cr, x, y - 5);
                cairo_line_to(cr, x + 4, y + 2);
                cairo_close_path(cr);
                outlined(cr, belly, 1);
            }
    });
    // The near legs sit 0.04 L further forward and 2 lower than the far ones, so that both pairs
    // stay visible.
    piece("role_leg_near_back", leg * 1.5, legLen + 6, 0.4, 0.92, -L * 0.26, bodyY - 2, "role_body",
          "legNearBack", legPaint(false, true));
    piece("role_leg_near", leg, legLen + 6, 0.5, 0.92, L * 0.32, bodyY - 2, "role_body", "legNear",
          legPaint(false, false));
    // The head on its neck, seen from the side, looking ahead (+x).
    const double hw = (b.neck + 40) * u, hh = (b.neck + 30) * u;
    // This painter holds the style by reference, so the style must outlive every use of it.
    piece("role_head", hw, hh, 0.12, 0.2, L * 0.38, bodyY + H * 0.2, "role_body", "head",
          [=, &style](cairo_t* cr, double w, double h) {
              const double s = u;
              // Measured from the top right corner, so a longer neck adds space behind and below
              // the skull without moving the face. The nose reaches hx + 23.6 s, just inside the
              // right edge.
              const double hx = w - 24 * s, hy = 14 * s;  // the skull's centre, y down
              if (b.neck > 0) {
                  cairo_move_to(cr, 2, h - 2);
                  cairo_curve_to(cr, w * 0.2, h * 0.4, hx - 14 * s, hy + 6 * s, hx - 4 * s, hy);
                  cairo_line_to(cr, hx + 2 * s, hy + 12 * s);
                  cairo_curve_to(cr, hx - 10 * s, hy + 16 * s, w * 0.35, h * 0.6, 16 * s, h - 2);
                  cairo_close_path(cr);
                  outlined(cr, hide);
              } else {
                  cairo_move_to(cr, 2, h - 4);
                  cairo_line_to(cr, hx - 8 * s, hy - 6 * s);
                  cairo_line_to(cr, hx, hy + 10 * s);
                  cairo_line_to(cr, 14 * s, h - 2);
                  cairo_close_path(cr);
                  outlined(cr, hide);
              }
              if (b.ears == "pointed") {
                  // The rear ear comes first and in a darker shade, so the nearer one overlaps it.
                  for (double dx : {-7.0, -1.0}) {
                      cairo_move_to(cr, hx + dx * s - 4 * s, hy - 4 * s);
                      cairo_line_to(cr, hx + dx * s - 1 * s, hy - 16 * s);
                      cairo_line_to(cr, hx + dx * s + 4 * s, hy - 5 * s);
                      cairo_close_path(cr);
                      outlined(cr, dx < -2 ? darker(hide, 0.3) : hide, 1);
                  }
              } else {
                  for (double dx : {-8.0, -3.0}) {
                      cairo_move_to(cr, hx + dx * s, hy - 5 * s);
                      // The horns sweep back from the skull, their tips 16 units behind their
                      // base.
                      cairo_curve_to(cr, hx + (dx - 6) * s, hy - 10 * s, hx + (dx - 12) * s, hy - 11 * s,
                                     hx + (dx - 16) * s, hy - 14 * s);
                      cairo_line_to(cr, hx + (dx + 4) * s, hy - 3 * s);
                      cairo_close_path(cr);
                      outlined(cr, style.color("paper"), 1);
                  }
              }
              // Skull and a long snout.
              ellipse(cr, hx - 2 * s, hy, 9 * s, 8 * s);
              outlined(cr, hide);
              cairo_move_to(cr, hx, hy - 5 * s);
              cairo_curve_to(cr, hx + 12 * s, hy - 5 * s, hx + 20 * s, hy - 2 * s, hx + 22 * s, hy + 2 * s);
              cairo_line_to(cr, hx + 21 * s, hy + 5 * s);
              cairo_line_to(cr, hx, hy + 7 * s);
              cairo_close_path(cr);
              outlined(cr, hide);
              cairo_move_to(cr, hx + 2 * s, hy + 3.5 * s);
              cairo_line_to(cr, hx + 21 * s, hy + 3 * s);
              stroke(cr, darker(hide, 0.6), 1);
              // The three teeth form one path hanging from the mouth line, filled together after
              // the loop.
              for (double x : {8.0, 13.0, 18.0}) {
                  cairo_move_to(cr, hx + x * s - 1.5 * s, hy + 3.5 * s);
                  cairo_line_to(cr, hx + x * s, hy + 6.5 * s);
                  cairo_line_to(cr, hx + x * s + 1.5 * s, hy + 3.5 * s);
                  cairo_close_path(cr);
              }
              source(cr, style.color("paper"));
              cairo_fill(cr);
              cairo_arc(cr, hx + 22 * s, hy - 0.5 * s, 1.6 * s, 0, 2 * kPi);
              source(cr, style.color("ink"));
              cairo_fill(cr);
              cairo_arc(cr, hx + 1 * s, hy - 2 * s, 2.4 * s, 0, 2 * kPi);
              outlined(cr, eyes, 1);
          });
    // Added after the head so that the near wing comes last, and made slightly larger than the far
    // one.
    if (b.wings)
        piece("role_wing", 50 * u, 48 * u, 0.08, 0.06, 2 * u, bodyY + H * 0.3, "role_body", "wingNear",
              wing(false));
    // The wings sweep back and up from the shoulders.
    for (auto& p : f.pieces)
        if (p.part == "wingNear" || p.part == "wingFar") p.angle = p.part == "wingNear" ? 40 : 50;
    return f;
}

Figure buildFigure(const Style& style, const json& role, const json& portrait) {
    const std::string kind = role.value("kind", "hero");
    Figure f = kind == "wolf" || kind == "drake" || kind == "dragon" ? beastFigure(style, role, portrait)
                                                                     : humanoidFigure(style, role, portrait);
    // Without "at" the figure keeps its default position. With it, both numbers are required,
    // since at() throws on a shorter array.
    if (role.contains("at")) f.atX = role["at"].at(0).get<double>(), f.atY = role["at"].at(1).get<double>();
    return f;
}

}  // namespace art
