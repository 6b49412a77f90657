#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FigureSheet.h"

namespace art_test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json readJson(const fs::path& p) {
    std::ifstream in(p);
    return json::parse(in);
}
const fs::path kAssets = fs::path(GAME_BINARY_DIR) / "assets";
const fs::path kContent = fs::path(GAME_SOURCE_DIR) / "content/demo";

// Counts the pixels of a picture within a few steps of `hex` (#rrggbb), fully covered.
int pixelsOf(const Picture& p, const std::string& hex) {
    const auto v = std::stoul(hex.substr(1), nullptr, 16);
    const int r = (v >> 16) & 0xff, g = (v >> 8) & 0xff, b = v & 0xff;
    int n = 0;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            const auto* q = p.at(x, y);
            n += q[3] > 250 && std::abs(q[0] - r) < 10 && std::abs(q[1] - g) < 10 && std::abs(q[2] - b) < 10;
        }
    return n;
}

// No two monster kinds of the demo tables stand in one shape: their idle poses overlap by less than 80 %.
TEST(Figures, EveryMonsterKindHasASilhouetteOfItsOwn) {
    std::vector<std::pair<std::string, Mask>> shapes;
    for (const auto& m : readJson(kContent / "tables/monster.json")) {
        const std::string name = "monster_" + std::to_string(m.at("type").get<int>());
        shapes.emplace_back(m.at("name").get<std::string>(),
                            FigureSheet(kAssets / "role" / name, name).silhouette("idle"));
    }
    ASSERT_GE(shapes.size(), 2u);
    for (std::size_t i = 0; i < shapes.size(); ++i)
        for (std::size_t j = i + 1; j < shapes.size(); ++j)
            EXPECT_LT(shapes[i].second.overlap(shapes[j].second), 0.8)
                << shapes[i].first << " and " << shapes[j].first << " share a silhouette";
}

// A hero's battle head is its portrait's: the hair (or beard) in the portrait's hair colour, the face in
// its skin, and no two heroes of different features with the same head.
TEST(Figures, HeroHeadsWearTheirPortraitsFeatures) {
    const json palette = readJson(kContent / "art/style.json").at("palette");
    std::map<std::string, json> portraits;
    const json portraitArt = readJson(kContent / "art/ui_portraits.json");
    for (const auto& t : portraitArt.at("textures")) portraits[t.at("name").get<std::string>()] = t;
    auto hex = [&](const std::string& c) { return c[0] == '#' ? c : palette.at(c).get<std::string>(); };
    std::vector<std::pair<std::string, Picture>> heads;
    for (const auto& h : readJson(kContent / "tables/hero.json")) {
        const std::string id = std::to_string(h.at("type").get<int>()), name = "hero_" + id;
        const json& face = portraits.at("photo_" + id);
        const FigureSheet sheet(kAssets / "role" / name, name);
        const Picture* head = sheet.piece("role_head");
        ASSERT_TRUE(head) << name;
        EXPECT_GT(pixelsOf(*head, hex(face.value("skin", "skin"))), 20) << name << ": no face in its skin";
        if (face.value("style", "short") != "bald" || face.value("extra", "") == "beard") {
            EXPECT_GT(pixelsOf(*head, hex(face.value("hair", "ink"))), 15)
                << name << ": no " << face.value("hair", "ink") << " " << face.value("style", "short");
        }
        heads.emplace_back(face.dump(), *head);
    }
    for (std::size_t i = 0; i < heads.size(); ++i)
        for (std::size_t j = i + 1; j < heads.size(); ++j)
            if (heads[i].first != heads[j].first) {
                EXPECT_NE(heads[i].second.rgba, heads[j].second.rgba)
                    << heads[i].first << " / " << heads[j].first;
            }
}

// Every role of the demo roleshow table plays the battle's actions, and each of them moves it: the
// attack, hit and death poses are other shapes than its idle one.
TEST(Figures, EveryFigurePlaysTheBattleActions) {
    for (const auto& role : readJson(kContent / "tables/roleshow.json")) {
        const std::string name = role.at("avatar");
        const FigureSheet sheet(kAssets / "role" / name, name);
        for (const char* action : {"idle", "attack", "move", "underattack", "die", "win"})
            EXPECT_GT(sheet.keys(action), 1) << name << " has no " << action;
        const Mask idle = sheet.silhouette("idle");
        for (const char* action : {"attack", "underattack", "die"}) {
            const int mid = sheet.keys(action) / 2;
            EXPECT_LT(idle.overlap(sheet.silhouette(action, mid)), 0.97)
                << name << ": " << action << " stands still";
        }
    }
}

// The weapon a hero fights with before it wears one is the shape of its weapon type: its figure's weapon
// piece is closest to that type's picture of the four.
TEST(Figures, HeroesHoldTheWeaponOfTheirType) {
    std::vector<Mask> kinds;
    for (int k = 1; k <= 4; ++k) {
        const std::string w = "weapon_" + std::to_string(k) + "_1";
        kinds.push_back(Mask::of(Picture::load(kAssets / "weapon" / w / (w + ".png"))));
    }
    for (const auto& h : readJson(kContent / "tables/hero.json")) {
        const std::string name = "hero_" + std::to_string(h.at("type").get<int>());
        const FigureSheet sheet(kAssets / "role" / name, name);
        ASSERT_TRUE(sheet.piece("role_weapon")) << name;
        const Mask held = Mask::of(*sheet.piece("role_weapon"));
        int best = 0;
        for (int k = 1; k < 4; ++k)
            if (held.overlap(kinds[k]) > held.overlap(kinds[best])) best = k;
        // Weapon kinds of the hero table: 1 sword, 2 bow, 3 staff, 10 axe (4 is the orbs' kind).
        const int kind = h.at("weapon").get<int>();
        EXPECT_EQ(best, kind == 10 ? 3 : kind - 1) << name;
    }
}

// Sword, bow, staff and axe are four shapes, and every quality of each its own picture.
TEST(Figures, WeaponsAreFourShapesAndEveryQualityItsOwnPicture) {
    std::vector<std::pair<std::string, Picture>> all;
    for (const auto& e : readJson(kContent / "tables/equip.json"))
        if (e.at("seat") == 1) {
            const std::string w = e.at("avatar");
            all.emplace_back(w, Picture::load(kAssets / "weapon" / w / (w + ".png")));
        }
    ASSERT_EQ(all.size(), 8u);
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            EXPECT_NE(all[i].second.rgba, all[j].second.rgba) << all[i].first << " and " << all[j].first;
            // weapon_<type>_<n>: another type is another shape.
            if (all[i].first[7] != all[j].first[7]) {
                EXPECT_LT(Mask::of(all[i].second).overlap(Mask::of(all[j].second)), 0.7)
                    << all[i].first << " and " << all[j].first << " are one shape";
            }
        }
}

}  // namespace
}  // namespace art_test
