/*
 * Builds a jointed two-legged figure as a set of named pieces, each with its size, place and a
 * painter that draws it with cairo. A role's kind picks a row of proportions, which is copied,
 * scaled and turned into a few heights: hip, shoulder, head and hand. Limbs, robe, body, head, hat
 * and weapon are then added from those heights, tied together by piece names such as role_body and
 * role_arm. The portrait supplies the colours and the face. Angles are set last, once the pieces
 * exist. Painters keep copies of the measurements but hold the style by reference, so the style
 * must outlive them.
 */
#include <cmath>
#include <map>
#include <stdexcept>

#include "Figure.h"
#include "FigurePainter.h"
#include "Weapons.h"

using nlohmann::json;

namespace art {

namespace {

// What sets one kind that stands on two legs apart from another.
struct Build {
    // Lengths below are multiplied by this before use, so a row gives proportions and u the size:
    // the ogre's legLen of 24 at 1.35 becomes 32.4.
    double u = 1;  // overall scale
    double torsoW = 24, torsoH = 32, legLen = 28, limb = 9, armLen = 26;
    // The rows that lean use negative values, and a value below zero also moves the head forward.
    double hunch = 0;             // the torso's lean forward, degrees
    std::string weapon;           // empty: bare hands
    // The value "cloak" is used too: it takes the tunic's body, with an ink belt and a dark edge
    // line. Robe and rags replace the legs with a skirt piece but keep the tunic's torso.
    std::string dress = "tunic";  // tunic, robe, rags (floating), bones, stone, belly
    std::string hat;              // cone
    bool spikes = false;          // shoulder spikes
    double headR = 11;
};

// The table is built on the first call and lives until the program ends, so references and
// iterators into it stay valid.
const std::map<std::string, Build>& builds() {
    // Designated initialisers must follow the declaration order in Build, so reordering its fields
    // breaks these rows. A field that a row leaves out keeps its default; the hero's row is all
    // defaults.
    static const std::map<std::string, Build> kBuilds{
        {"hero", {}},
        {"goblin", {.u = 0.72, .torsoW = 26, .legLen = 22, .hunch = -14, .weapon = "dagger", .headR = 13}},
        {"bandit", {.torsoW = 22, .weapon = "dagger", .dress = "cloak"}},
        {"skeleton", {.torsoW = 20, .limb = 6, .weapon = "sword", .dress = "bones"}},
        {"troll",
         {.u = 1.2,
          .torsoW = 34,
          .torsoH = 34,
          .limb = 12,
          .armLen = 36,
          .hunch = -18,
          .weapon = "club",
          .headR = 10}},
        {"witch", {.u = 0.95, .torsoW = 22, .weapon = "staff", .dress = "robe", .hat = "cone"}},
        {"golem",
         {.u = 1.25,
          .torsoW = 44,
          .torsoH = 34,
          .legLen = 20,
          .limb = 16,
          .armLen = 40,
          .dress = "stone",
          .headR = 9}},
        {"wraith",
         {.u = 1.05, .torsoW = 26, .legLen = 34, .limb = 8, .armLen = 30, .hunch = -10, .dress = "rags"}},
        {"ogre",
         {.u = 1.35,
          .torsoW = 40,
          .torsoH = 30,
          .legLen = 24,
          .limb = 13,
          .armLen = 30,
          .weapon = "club",
          .dress = "belly",
          .headR = 10}},
        {"lich", {.u = 1.15, .torsoW = 28, .legLen = 30, .weapon = "staff", .dress = "robe", .spikes = true}},
    };
    return kBuilds;
}

}  // namespace

// A role without a kind is taken for a hero. The name is required for every kind and the weapon
// for a hero, and nlohmann's at() throws when either is missing; an unknown kind throws
// std::runtime_error.
Figure humanoidFigure(const Style& style, const json& role, const json& portrait) {
    const std::string kind = role.value("kind", "hero");
    auto it = builds().find(kind);
    if (it == builds().end()) throw std::runtime_error("unknown figure kind '" + kind + "'");
    // A copy, because the hero's weapon is written into it next and the table is shared and const.
    Build b = it->second;
    if (kind == "hero") b.weapon = role.at("weapon").get<std::string>();
    const double u = b.u;
    const Rgb cloth = style.colorOf(portrait, "color", "steel");
    const Rgb skin = style.colorOf(portrait, "skin", "skin");
    const Rgb trousers = darker(mix(cloth, style.color("slate"), 0.6), 0.2);
    const int quality = role.value("quality", 2);
    // The face painter and the portrait are shared pointers so that a painter copying them keeps
    // both alive after this function returns.
    const auto heads = std::make_shared<FigurePainter>(style);
    const auto pj = std::make_shared<json>(portrait);
    const bool floating = b.dress == "rags";
    const bool robed = b.dress == "robe" || floating;

    Figure f;
    f.name = role.at("name").get<std::string>();
    // Heights count upward from the ground, while the painters draw with y going down. A hero's
    // hip is at 28 and the shoulder at 28 + 32 * 0.85 = 55.2. A floating figure gets 10 more
    // before scaling: the wraith's hip is (34 + 10) * 1.05 = 46.2.
    const double hip = (b.legLen + (floating ? 10 : 0)) * u;
    const double torsoH = b.torsoH * u, torsoW = b.torsoW * u, limb = b.limb * u, armLen = b.armLen * u;
    const double shoulder = hip + torsoH * 0.85;
    const double r = b.headR * u;
    auto piece = [&f](auto&&... args) { f.add(std::forward<decltype(args)>(args)...); };
    piece("role_shadow", 48 * u, 12, 0.5, 0.5, 0, 2, "", "shadow", [](cairo_t* cr, double w, double h) {
        ellipse(cr, w / 2, h / 2, w / 2 - 1, h / 2 - 1);
        source(cr, {0.1, 0.1, 0.12}, 0.45);
        cairo_fill(cr);
    });
    // A limb: cloth (or bone, or stone) down to a hand or a boot.
    auto limbPaint = [=, &style](bool arm, bool far) {
        // The two flags are fixed here and the returned painter carries them, so one body of code
        // serves both arms and both legs. Far limbs get darker colours to set them behind the near
        // ones.
        return [=, &style](cairo_t* cr, double w, double h) {
            const Rgb shade = far ? darker(cloth, 0.3) : cloth;
            // Bones and stone return early and ignore the arm flag: their arms and legs differ
            // only in size.
            if (b.dress == "bones") {
                const Rgb bone = far ? darker(skin, 0.25) : skin;
                cairo_move_to(cr, w / 2, 3);
                cairo_line_to(cr, w / 2, h - 3);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                // A wide dark line under a narrower pale one leaves a rim. The ends are inset by 3
                // to leave room for the round caps: at w = 6 the line is 3.3 wide and its cap
                // reaches 1.65 past the end.
                stroke(cr, darker(bone, 0.5), w * 0.55);
                cairo_move_to(cr, w / 2, 3);
                cairo_line_to(cr, w / 2, h - 3);
                stroke(cr, bone, w * 0.35);
                for (double y : {3.0, h / 2, h - 3}) {
                    cairo_arc(cr, w / 2, y, w * 0.4, 0, 2 * kPi);
                    outlined(cr, bone, 1);
                }
                return;
            }
            if (b.dress == "stone") {
                rounded(cr, 1, 1, w - 2, h - 2, w * 0.25);
                outlined(cr, far ? darker(skin, 0.3) : skin, 2);
                // The number of cracks follows the length: a golem's arm, 50 long, gets them at
                // 15, 30 and 45, while its leg, 29 long, gets two, as the third would fall past h
                // - 4.
                for (double y = h * 0.3; y < h - 4; y += h * 0.3) {
                    cairo_move_to(cr, 3, y);
                    cairo_line_to(cr, w * 0.6, y + 3);
                }
                stroke(cr, darker(skin, 0.5), 1);
                return;
            }
            if (arm) {
                rounded(cr, 1, 1, w - 2, h * 0.78, w * 0.4);
                outlined(cr, floating ? darker(cloth, far ? 0.5 : 0.3) : shade);
                // The hand comes after the sleeve and overlaps its end. At 9 by 26 the sleeve
                // reaches down to about 21.3 and the hand covers 17 to 24, so no gap shows at the
                // wrist.
                cairo_arc(cr, w / 2, h - w / 2 - 1, w / 2 - 1, 0, 2 * kPi);
                outlined(cr, far ? darker(skin, 0.2) : skin, 1);
            } else {
                rounded(cr, 1, 1, w - 2, h * 0.7, w * 0.3);
                outlined(cr, far ? darker(trousers, 0.3) : trousers);
                // The boot starts at 0.66 of the height, above the trouser's end at just over 0.7,
                // so it covers the hem.
                rounded(cr, 0.5, h * 0.66, w - 1, h * 0.33 - 0.5, w * 0.3);
                outlined(cr, darker(style.color("wood"), far ? 0.4 : 0.15));
            }
        };
    };
    // Robed and floating kinds get no leg pieces at all; code that looks for legFar or legNear
    // must allow for that.
    if (!robed) {
        piece("role_leg_far", limb, b.legLen * u + 4, 0.5, 0.92, -4 * u, hip, "role_body", "legFar",
              limbPaint(false, true));
    }
    piece("role_arm_far", limb, armLen, 0.5, 0.9, b.dress == "stone" ? -torsoW * 0.45 : -5 * u, shoulder,
          "role_body", "armFar", limbPaint(true, true));
    if (robed) {
        // A robe from the waist to the ground, or rags that thin out into wisps.
        const double rh = hip + 2, rw = torsoW * (floating ? 1.2 : 1.5);
        // The skirt is as tall as the hip plus 2 and hangs from the hip, so it takes the place of
        // both legs as a single piece.
        piece("role_robe", rw, rh, 0.5, 0.97, 0, hip, "role_body", "robe",
              [=](cairo_t* cr, double w, double h) {
                  cairo_move_to(cr, w * 0.3, 1);
                  cairo_line_to(cr, w * 0.7, 1);
                  if (floating) {
                      cairo_curve_to(cr, w * 0.9, h * 0.4, w * 0.8, h * 0.7, w * 0.75, h * 0.75);
                      // Runs right to left, continuing the outline: tips at 0.70, 0.55, 0.40 and
                      // 0.25 of the width, each followed by a notch 0.07 further left. Odd tips
                      // stop 12% of the height short, and the last notch, at 0.18, is where the
                      // left side's curve begins.
                      for (int i = 0; i < 4; ++i) {
                          const double x = w * (0.75 - i * 0.15);
                          cairo_line_to(cr, x - w * 0.05, h - 1 - (i % 2) * h * 0.12);
                          cairo_line_to(cr, x - w * 0.12, h * 0.72);
                      }
                      cairo_curve_to(cr, w * 0.15, h * 0.6, w * 0.1, h * 0.4, w * 0.3, 1);
                  } else {
                      cairo_curve_to(cr, w * 0.85, h * 0.5, w * 0.95, h * 0.8, w - 1, h - 2);
                      cairo_line_to(cr, 1, h - 2);
                      cairo_curve_to(cr, w * 0.05, h * 0.8, w * 0.15, h * 0.5, w * 0.3, 1);
                  }
                  cairo_close_path(cr);
                  vertical(cr, 0, h, cloth, darker(cloth, 0.45), floating ? 0.85 : 1);
                  // The path is kept after the fill because the outline below strokes the same
                  // shape.
                  cairo_fill_preserve(cr);
                  stroke(cr, darker(cloth, 0.6), 1.5);
                  if (!floating) {
                      cairo_move_to(cr, w * 0.5, 3);
                      cairo_line_to(cr, w * 0.5, h - 3);
                      stroke(cr, lighter(cloth, 0.3), 1.5, 0.6);
                  }
              });
    } else {
        piece("role_leg_near", limb, b.legLen * u + 4, 0.5, 0.92, 4 * u, hip, "role_body", "legNear",
              limbPaint(false, false));
    }
    // The other pieces refer to this one by name, so renaming it means changing them and the angle
    // loop at the end. Bones, stone and belly return early; every other dress falls through to the
    // tunic.
    piece("role_body", torsoW + 2, torsoH + 2, 0.5, 0.06, 0, hip, "", "body",
          [=, &style](cairo_t* cr, double w, double h) {
              if (b.dress == "bones") {
                  cairo_move_to(cr, w / 2, 2);
                  cairo_line_to(cr, w / 2, h - 2);
                  stroke(cr, darker(skin, 0.4), 4);
                  for (int i = 0; i < 4; ++i) {
                      // Ribs get shorter going down: half widths of 0.42, 0.37, 0.32 and 0.27 of w
                      // at heights 0.15 to 0.57 of h.
                      const double y = h * (0.15 + i * 0.14), half = w * (0.42 - i * 0.05);
                      cairo_move_to(cr, w / 2 - half, y + 4);
                      cairo_curve_to(cr, w / 2 - half, y, w / 2 + half, y, w / 2 + half, y + 4);
                  }
                  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                  stroke(cr, skin, 3);
                  ellipse(cr, w / 2, h * 0.9, w * 0.3, h * 0.08);
                  outlined(cr, skin, 1);
                  return;
              }
              if (b.dress == "stone") {
                  cairo_move_to(cr, 2, 4);
                  cairo_line_to(cr, w - 2, 1);
                  cairo_line_to(cr, w - 4, h - 2);
                  cairo_line_to(cr, 5, h - 1);
                  cairo_close_path(cr);
                  vertical(cr, 0, h, lighter(skin, 0.15), darker(skin, 0.3));
                  cairo_fill_preserve(cr);
                  stroke(cr, darker(skin, 0.6), 2);
                  cairo_arc(cr, w * 0.5, h * 0.45, w * 0.12, 0, 2 * kPi);
                  // The glowing core takes the portrait's eye colour, cyan if none is given, so it
                  // matches the "eyes" setting.
                  source(cr, style.colorOf(*pj, "eyes", "cyan"), 0.9);
                  cairo_fill(cr);
                  cairo_move_to(cr, w * 0.2, h * 0.2);
                  cairo_line_to(cr, w * 0.35, h * 0.35);
                  cairo_line_to(cr, w * 0.3, h * 0.6);
                  cairo_move_to(cr, w * 0.8, h * 0.7);
                  cairo_line_to(cr, w * 0.65, h * 0.85);
                  stroke(cr, darker(skin, 0.55), 1.2);
                  return;
              }
              if (b.dress == "belly") {
                  ellipse(cr, w / 2, h * 0.5, w / 2 - 1, h / 2 - 1);
                  outlined(cr, skin, 2);
                  // Cloth goes over the top 28% of the belly, then a wooden strap over the cloth,
                  // so this order matters.
                  rounded(cr, 1, 1, w - 2, h * 0.28, 4);
                  outlined(cr, cloth);
                  cairo_rectangle(cr, 2, h * 0.02, w - 4, h * 0.1);
                  source(cr, style.color("wood"));
                  cairo_fill(cr);
                  return;
              }
              // A tunic, wider at the shoulders, with a belt.
              cairo_move_to(cr, w * 0.18, h - 1);
              cairo_line_to(cr, 1, 4);
              cairo_line_to(cr, w - 1, 4);
              cairo_line_to(cr, w * 0.82, h - 1);
              cairo_close_path(cr);
              cairo_move_to(cr, w * 0.18, 1);
              cairo_close_path(cr);
              rounded(cr, 1, 1, w - 2, h * 0.9, w * 0.25);
              vertical(cr, 0, h, lighter(cloth, 0.15), darker(cloth, 0.2));
              cairo_fill_preserve(cr);
              stroke(cr, darker(cloth, 0.6), 1.5);
              cairo_rectangle(cr, 2, h * 0.72, w - 4, h * 0.1);
              source(cr, b.dress == "cloak" ? style.color("ink") : style.color("wood"));
              cairo_fill(cr);
              // The buckle runs from 0.71 to 0.83 of the height, slightly past the belt's 0.72 to
              // 0.82 on both edges, and must be painted after it.
              cairo_rectangle(cr, w / 2 - 2.5, h * 0.71, 5, h * 0.12);
              source(cr, style.color("gold"));
              cairo_fill(cr);
              if (b.dress == "cloak") {
                  cairo_move_to(cr, 2, 4);
                  cairo_curve_to(cr, w * 0.2, h * 0.5, w * 0.1, h * 0.8, 1, h - 1);
                  stroke(cr, darker(cloth, 0.4), 3);
              }
          });
    if (b.spikes)
        piece("role_pauldron", torsoW * 0.9, 12 * u, 0.5, 0.3, 2 * u, shoulder, "role_body", "body",
              [=](cairo_t* cr, double w, double h) {
                  for (int i = 0; i < 3; ++i) {
                      const double x = w * (0.2 + i * 0.3);
                      cairo_move_to(cr, x - w * 0.14, h - 1);
                      cairo_line_to(cr, x, 1);
                      cairo_line_to(cr, x + w * 0.14, h - 1);
                      cairo_close_path(cr);
                  }
                  outlined(cr, lighter(cloth, 0.35), 1);
              });
    // The head, drawn as the portrait's face.
    const double cell = 4 * r;
    // The face centre lies 2.2 r down a cell of 4 r, or 0.55 of the way, which pairs with the 0.45
    // given here; change one and the other must follow. A leaning kind's head moves 4 * u further
    // forward.
    piece("role_head", cell, cell, 0.5, 0.45, 1.5 * u + (b.hunch < 0 ? 4 * u : 0), hip + torsoH + r * 0.8,
          "role_body", "head",
          [=](cairo_t* cr, double w, double) { heads->head(cr, *pj, w / 2, r * 2.2, r); });
    if (b.hat == "cone")
        piece("role_hat", r * 3.2, r * 2.6, 0.5, 0.1, 1.5 * u, hip + torsoH + r * 1.5, "role_head", "hat",
              [=, &style](cairo_t* cr, double w, double h) {
                  // The brim is painted first so that the cone, whose base is at the same 0.88 of
                  // the height, covers its middle.
                  ellipse(cr, w / 2, h * 0.88, w / 2 - 1, h * 0.1);
                  outlined(cr, darker(cloth, 0.5), 1);
                  cairo_move_to(cr, w * 0.25, h * 0.88);
                  cairo_curve_to(cr, w * 0.4, h * 0.4, w * 0.5, h * 0.2, w * 0.8, 1);
                  cairo_curve_to(cr, w * 0.65, h * 0.35, w * 0.7, h * 0.6, w * 0.75, h * 0.88);
                  cairo_close_path(cr);
                  outlined(cr, darker(cloth, 0.35), 1);
                  cairo_rectangle(cr, w * 0.3, h * 0.68, w * 0.42, h * 0.08);
                  source(cr, style.color("gold"));
                  cairo_fill(cr);
              });
    // The arms hang at the torso's sides; a golem's, wide of it.
    const double armX = b.dress == "stone" ? torsoW * 0.45 : 5 * u;
    // The hand is 80% of the arm's length below the shoulder: 55.2 - 26 * 0.8 = 34.4 for a hero.
    const double handX = armX, handY = shoulder - armLen * 0.8;
    if (!b.weapon.empty()) {
        const double ww = 28 * u, wh = 64 * u;
        const std::string weapon = b.weapon;
        piece("role_weapon", ww, wh, 0.5, 0.15, handX + 1, handY, "role_arm", "weapon",
              [=, &style](cairo_t* cr, double w, double h) {
                  // The weapon is drawn in a fixed 28 by 64 space and stretched to the piece, so
                  // its drawing needs no knowledge of the figure's scale.
                  cairo_scale(cr, w / 28, h / 64);
                  drawWeapon(style, cr, weapon, quality, 28, 64);
              });
    }
    piece("role_arm", limb, armLen, 0.5, 0.9, handX, shoulder, "role_body", "armNear",
          limbPaint(true, false));
    // The torso leans about its hips; a blade or a club is held leaning forward, clear of the face.
    for (auto& p : f.pieces) {
        if (p.name == "role_body") p.angle = b.hunch;
        // A staff tilts as well; only a bow stays upright. With bare hands there is no such piece
        // and nothing matches.
        if (p.name == "role_weapon" && b.weapon != "bow") p.angle = -28;
    }
    return f;
}

}  // namespace art
