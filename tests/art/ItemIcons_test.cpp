#include <gtest/gtest.h>

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "FigureSheet.h"

namespace art_test {
namespace {

namespace fs = std::filesystem;

// The textures of the built "ui" atlas by name.
class UiAtlas {
public:
    UiAtlas() {
        const fs::path dir = fs::path(GAME_BINARY_DIR) / "assets/ui";
        atlas_ = Picture::load(dir / "ui.png");
        xml_.load_file((dir / "ui.xml").string().c_str());
    }
    Picture operator[](const std::string& name) const {
        auto t = xml_.first_child().find_child_by_attribute("SubTexture", "name", name.c_str());
        if (!t) throw std::runtime_error("no texture " + name);
        return atlas_.crop(t.attribute("x").as_int(), t.attribute("y").as_int(),
                           t.attribute("width").as_int(), t.attribute("height").as_int());
    }

private:
    Picture atlas_;
    pugi::xml_document xml_;
};

// The share of pixels whose colour or cover differs clearly between two pictures of one size.
double difference(const Picture& a, const Picture& b) {
    int n = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) {
            int d = 0;
            for (int c = 0; c < 4; ++c) d += std::abs(a.at(x, y)[c] - b.at(x, y)[c]);
            n += d > 60;
        }
    return static_cast<double>(n) / (a.w * a.h);
}

int strongestCover(const Picture& p, int inset) {
    int most = 0;
    for (int y = inset; y < p.h - inset; ++y)
        for (int x = inset; x < p.w - inset; ++x) most = std::max<int>(most, p.at(x, y)[3]);
    return most;
}

// Every weapon and quality, the necklaces and the rings are icons of their own: two kinds differ in a
// good part of the picture, two qualities of one kind at least somewhere.
TEST(ItemIcons, EveryKindAndQualityHasAPictureOfItsOwn) {
    const UiAtlas ui;
    const std::vector<std::string> names{"weapon_1_1", "weapon_1_2", "weapon_2_1", "weapon_2_2",
                                         "weapon_3_1", "weapon_3_2", "weapon_4_1", "weapon_4_2",
                                         "necklace_1", "necklace_2", "ring_1",     "ring_2"};
    auto kind = [](const std::string& n) { return n.substr(0, n.rfind('_')); };
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            const double d = difference(ui[names[i]], ui[names[j]]);
            EXPECT_GT(d, kind(names[i]) == kind(names[j]) ? 0.005 : 0.04) << names[i] << " and " << names[j];
        }
}

// An empty equipment slot shows a faint mark of what goes in it, and a locked orb level a see-through veil
// over the orb: neither is drawn as solid as an item's icon.
TEST(ItemIcons, EmptySlotsAndLockedLevelsAreNotDrawnAsItems) {
    const UiAtlas ui;
    for (int sort : {1, 2, 3, 4, 13, 14, 15, 21}) {
        const std::string mark = "ui_yingxiongshengdian_wuqikuangbiaozhi" + std::to_string(sort);
        EXPECT_LT(strongestCover(ui[mark], 8), 160) << mark << " is drawn solid";
    }
    const Picture veil = ui["ui_baozhuchouqu_00_anniu"];
    // The veil's ground, off its lock: the orb under it shows through.
    EXPECT_LT(veil.at(veil.w / 8, veil.h / 2)[3], 200);
    EXPECT_LT(veil.at(veil.w / 2, veil.h / 8)[3], 200);
    EXPECT_GT(veil.at(veil.w / 8, veil.h / 2)[3], 60) << "the veil hides nothing";
}

// A hero card laid over a face (a reward of a hero) shows the face through its window; its plate and
// band stay solid.
TEST(ItemIcons, HeroCardsShowTheFaceThroughTheirWindow) {
    const UiAtlas ui;
    for (int q = 1; q <= 5; ++q) {
        const std::string name = "ui_renwukapai_0" + std::to_string(q);
        const Picture card = ui[name];
        EXPECT_LT(card.at(card.w / 2, card.h * 41 / 100)[3], 24) << name << ": the window hides the face";
        EXPECT_LT(card.at(card.w / 3, card.h / 4)[3], 24) << name;
        EXPECT_EQ(card.at(card.w / 2, card.h * 97 / 100)[3], 255) << name << ": the band";
        EXPECT_EQ(card.at(card.w / 30, card.h / 2)[3], 255) << name << ": the plate";
    }
}

}  // namespace
}  // namespace art_test
