/*
 * Builds chapter map layouts from their text files and compares the resulting display tree with
 * expected values written out by hand. One table row per chapter drives the parameterised test,
 * which goes from the layout's children to the bg images, the name field, the stage points and at
 * last the touch targets. The same table then serves the tests on stage id continuity and on class
 * names, so a new chapter needs its row there. The other tests pin single chapters: child order,
 * scenery positions and overlap with the title bar. Layouts are built anew inside the tests, so
 * the tests need no order among themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "MapFixture.h"
#include "client/game/view/viewBase/MapWorldBase.h"
#include "engine/core/Error.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"

namespace {

using game::view::viewBase::MapWorldBase;

using maptest::layoutFile;

// Position of a plain point's 31 x 31 base image relative to its button, for one stage id.
struct Offset {
    int id;
    float dx, dy;
};

// One row per chapter: its stage ids, boss ids, the declared bg extent, the overlay's presence and the
// child index of pointname (-1: last).
struct Chapter {
    // An id above 100 marks a dungeon chapter, which the tests hold to other rules for bg's
    // position, the name field and the points.
    int id;
    // Both ends are inclusive, and the ids of a row run without gaps.
    int first, last;
    // Stage ids within first..last. An empty list, as in the dungeon rows, makes the test expect a
    // button at every point.
    std::vector<int> bosses;
    // Checked twice: against the layout's declared size and against the box that bg's images
    // really span.
    float bgW, bgH;
    bool overlay;
    int pointnameIndex;
    std::vector<Offset> baseOffsets;  // departures from (5, 5)
    float nameLeftOfBar = 1;          // how far pointname may start left of the title bar
};

// Starts at the third id, so everyThird(1) gives 3, 6, 9, 12, 15. `count` is the number of stages,
// not of bosses: everyThird(211, 18) gives the six ids 213 to 228.
std::vector<int> everyThird(int first, int count = 15) {
    std::vector<int> ids;
    for (int k = 2; k < count; k += 3) ids.push_back(first + k);
    return ids;
}

// The rows are built on the first call and shared by reference afterwards. Within the main line
// and within the dungeons they must stay in ascending stage order, because the continuity test
// compares each row with the one before it in its family.
const std::vector<Chapter>& chapters() {
    static const std::vector<Chapter> rows = {
        {1, 1, 15, everyThird(1), 803, 510, true, -1, {}},
        {2, 16, 30, everyThird(16), 803, 510, true, -1, {}},
        {3, 31, 45, everyThird(31), 811, 511, true, -1, {}},
        {4, 46, 60, everyThird(46), 811, 521, true, 1, {}},
        {5, 61, 75, everyThird(61), 803, 511, true, 1, {}},
        {6, 76, 90, everyThird(76), 808, 510, true, -1, {}},
        {7, 91, 105, everyThird(91), 807, 516, true, -1, {}},
        {8, 106, 120, everyThird(106), 807, 519, true, -1, {}},
        {9, 121, 135, everyThird(121), 803, 510, true, -1, {}},
        {10, 136, 150, everyThird(136), 813, 510, true, -1, {}},
        {11, 151, 165, everyThird(151), 811, 510, true, 1, {}},
        {12, 166, 180, everyThird(166), 803, 510, false, -1, {}},
        {13,
         181,
         195,
         everyThird(181),
         803,
         510,
         true,
         -1,
         {{181, 6, 5},
          {182, 6, 5},
          {184, 6, 5},
          {185, 6, 5},
          {187, 6, 5},
          {188, 6, 5},
          {190, 6, 5},
          {191, 6, 5},
          {193, 6, 5},
          {194, 6, 5}}},
        {14, 196, 210, everyThird(196), 810, 514, true, -1, {}},
        {15, 211, 228, everyThird(211, 18), 804, 521, true, -1, {}},
        // Chapter 16's name field starts 2 left of its bar.
        {16, 229, 246, everyThird(229, 18), 807, 513, true, 1, {}, 2},
        {17, 247, 264, everyThird(247, 18), 803, 513, true, 1, {}},
        {18, 265, 271, {265, 267, 269, 271}, 803, 510, true, 7, {{266, 5, 6}}},
        {19, 272, 279, {273, 275, 277, 279}, 803, 510, true, -1, {{272, 5, 6}, {274, 5, 6}}},
        {20, 280, 287, {281, 283, 285, 287}, 811, 511, true, -1, {{284, 5, 4}}},
        {21, 288, 295, {289, 291, 293, 295}, 811, 521, true, 1, {{290, 5, 4}}},
        {22, 296, 303, {297, 299, 301, 303}, 803, 511, true, 1, {{300, 4, 4}, {296, 6, 5}}},
        {23, 304, 311, {305, 307, 309, 311}, 808, 510, false, -1, {{308, 4, 5}, {310, 5, 6}}},
        {24, 312, 319, {313, 315, 317, 319}, 807, 516, true, -1, {}},
        {25, 320, 327, {321, 323, 325, 327}, 807, 519, true, -1, {{324, 4, 5}}},
        {101, 1001, 1003, {}, 803, 506, true, 1, {}},
        {102, 1004, 1006, {}, 803, 511, true, 1, {}},
        {103, 1007, 1009, {}, 811, 511, true, 1, {}},
        {104, 1010, 1013, {}, 811, 511, true, 1, {}},
    };
    return rows;
}

class MapLayouts : public maptest::MapStageWith<Chapter> {};

// The tolerance is absolute and the comparison strict; a NaN on either side counts as not near.
bool near(float a, float b) {
    return std::fabs(a - b) < 0.01f;
}

// Checks the four values in one expectation, so a failure prints the whole box instead of a single
// coordinate.
void expectBox(const engine::DisplayObject& o, float x, float y, float w, float h, const std::string& what) {
    EXPECT_TRUE(near(o.x(), x) && near(o.y(), y) && near(o.width(), w) && near(o.height(), h))
        << what << ": (" << o.x() << ", " << o.y() << ") " << o.width() << " x " << o.height();
}

// The steps build on each other: ASSERT guards the child counts and casts that later lines index
// or dereference, while EXPECT lets the remaining checks of the same chapter still report.
TEST_P(MapLayouts, HoldsTheChaptersPointsInTheForm) {
    const Chapter& c = GetParam();
    auto layout = com::view::Clickable::create<MapWorldBase>(c.id, layoutFile(c.id));
    const bool dungeon = c.id > 100;

    // Children: bg first, pointname at its place, exactly the chapter's stage points.
    ASSERT_GE(layout->numChildren(), 2);
    ASSERT_EQ(layout->getChildAt(0), layout->bg);
    EXPECT_EQ(layout->bg->name(), "bg");
    // bg's offset and its images' top edge balance out: -5 + 0 in a dungeon, 0 + -5 elsewhere. In
    // both cases the art begins at y -5 of the layout, which is also where the touch scan below
    // starts.
    EXPECT_FLOAT_EQ(layout->bg->y(), dungeon ? -5.f : 0.f);
    // Turns -1 into the index of the last child, so both kinds of row go through the same checks.
    const int nameAt = c.pointnameIndex < 0 ? layout->numChildren() - 1 : c.pointnameIndex;
    EXPECT_EQ(layout->getChildAt(nameAt), layout->pointname);
    std::set<std::string> names;
    for (int i = 1; i < layout->numChildren(); ++i)
        if (i != nameAt) names.insert(layout->getChildAt(i)->name());
    std::set<std::string> expected;
    for (int id = c.first; id <= c.last; ++id) expected.insert("point_" + std::to_string(id));
    EXPECT_EQ(names, expected);
    EXPECT_EQ(layout->getChildByName("point_" + std::to_string(c.first - 1)), nullptr);
    EXPECT_EQ(layout->getChildByName("point_" + std::to_string(c.last + 1)), nullptr);

    // bg: ground first, overlay last, declared size = the images' box, bg at scale 1.
    auto& bg = *layout->bg;
    // Ground and last image are compared separately below, which takes at least two children.
    ASSERT_GE(bg.numChildren(), 2);
    expectBox(*bg.getChildAt(0), 0, 0, 803, 505, "ground");
    if (c.overlay) {
        expectBox(*bg.getChildAt(bg.numChildren() - 1), 0, 0, 803, 505, "overlay");
    } else {
        // Without an overlay the last image must be an ordinary piece, narrower than the full 803
        // units of the ground.
        EXPECT_LT(bg.getChildAt(bg.numChildren() - 1)->width(), 803) << "a chapter without an overlay";
    }
    EXPECT_FLOAT_EQ(layout->bgWidth(), c.bgW);
    EXPECT_FLOAT_EQ(layout->bgHeight(), c.bgH);
    // Measured in bg's own coordinates, so bg's position and scale do not enter. In chapter 1 the
    // box runs from y -5 over 510 units down to 505, the ground's lower edge.
    const auto box = bg.getBounds(&bg);
    EXPECT_TRUE(near(box.x, 0) && near(box.y, dungeon ? 0 : -5) && near(box.width, c.bgW) &&
                near(box.height, c.bgH))
        <<
        [&] {
            // Runs only when the expectation fails. It lists the images that stick out of the
            // ground's 803 x 505 box at the top, right or bottom, since those are the ones that
            // stretch the extent.
            std::string s;
            for (int i = 0; i < bg.numChildren(); ++i) {
                auto b = bg.getChildAt(i)->getBounds(&bg);
                if (b.bottom() > 505 || b.right() > 803 || b.y < 0)
                    s += std::to_string(i) + ":" + std::to_string(b.x) + "," + std::to_string(b.y) + " " +
                         std::to_string(b.width) + "x" + std::to_string(b.height) + "\n";
            }
            return s;
        }()
        << "bg images span (" << box.x << ", " << box.y << ") " << box.width << " x " << box.height;
    EXPECT_FLOAT_EQ(bg.scaleX(), 1.f);
    EXPECT_FLOAT_EQ(bg.scaleY(), 1.f);
    // Bases and title bars are told apart by size alone: 31 x 31 and 247 x 61. The raw pointers
    // stay valid only while `layout` keeps bg and its children alive.
    std::vector<const engine::DisplayObject*> bases, titles;
    for (int i = 0; i < bg.numChildren(); ++i) {
        auto* img = dynamic_cast<engine::Image*>(bg.getChildAt(i).get());
        ASSERT_NE(img, nullptr) << "bg child " << i << " is no image";
        EXPECT_FALSE(img->touchable()) << "bg child " << i;
        EXPECT_EQ(img->smoothing(), engine::Smoothing::Bilinear) << "bg child " << i;
        if (near(img->width(), 31) && near(img->height(), 31)) bases.push_back(img);
        if (near(img->width(), 247) && near(img->height(), 61)) titles.push_back(img);
    }
    // Must be an ASSERT, because titles[0] is read below.
    ASSERT_EQ(titles.size(), 1u);

    // pointname: the empty 246 x 39 field on the title bar.
    auto& pn = *layout->pointname;
    EXPECT_EQ(pn.text(), "");
    EXPECT_FLOAT_EQ(pn.width(), 246);
    EXPECT_FLOAT_EQ(pn.height(), 39);
    EXPECT_FLOAT_EQ(pn.format().size, 32);
    EXPECT_EQ(pn.format().color, 0u);
    EXPECT_FALSE(pn.format().bold);
    EXPECT_FALSE(pn.touchable());
    // pointname's position is in layout coordinates, the title bar's in bg coordinates. In a
    // dungeon bg sits 5 higher, so a dy of 2 to 3 there means 7 to 8 units as drawn, within the 6
    // to 9 asked of the other chapters.
    const float dx = pn.x() - titles[0]->x(), dy = pn.y() - titles[0]->y();
    // The field may start up to nameLeftOfBar units left of the bar, 1 unless the row says
    // otherwise, or up to 3 units right of it.
    EXPECT_TRUE(dx >= -c.nameLeftOfBar && dx <= 3) << "pointname x - title x = " << dx;
    EXPECT_TRUE(dungeon ? dy >= 2 && dy <= 3 : dy >= 6 && dy <= 9) << "pointname y - title y = " << dy;

    // Points by kind: boss points with their six children, plain points with one base each.
    const std::set<int> bosses(c.bosses.begin(), c.bosses.end());
    // Counts the points that must own a base; boss and dungeon points do not add to it.
    std::size_t plain = 0;
    for (int id = c.first; id <= c.last; ++id) {
        const std::string name = "point_" + std::to_string(id);
        auto child = layout->getChildByName(name);
        ASSERT_NE(child, nullptr) << name;
        if (bosses.count(id)) {
            auto* p = dynamic_cast<engine::Sprite*>(child.get());
            // The second cast is needed so that a button which also passes as a Sprite is still
            // refused.
            ASSERT_TRUE(p && !dynamic_cast<engine::Button*>(child.get())) << name << " is no container";
            ASSERT_EQ(p->numChildren(), 6) << name;
            // Listed in child order, which is not the order of the star numbers: star_1, star_2,
            // star_0. The first part has no name.
            const struct {
                const char* name;
                float x, y, w, h;
                bool button;
            } parts[] = {{"", -1, -2, 86, 84, false},       {"head", 11, 7, 67, 67, false},
                         {"headBtn", 0, 0, 86, 84, true},   {"star_1", 30, 76, 25, 26, false},
                         {"star_2", 59, 64, 25, 26, false}, {"star_0", -1, 65, 25, 26, false}};
            for (int k = 0; k < 6; ++k) {
                auto& part = *p->getChildAt(k);
                EXPECT_EQ(part.name(), parts[k].name) << name << " child " << k;
                expectBox(part, parts[k].x, parts[k].y, parts[k].w, parts[k].h, name + "." + parts[k].name);
                EXPECT_EQ(dynamic_cast<engine::Button*>(&part) != nullptr, parts[k].button)
                    << name << " " << k;
                // Only headBtn may take touches; the picture parts and stars around it must let
                // them through, or a tap on them would not reach the button.
                EXPECT_EQ(part.touchable(), parts[k].button) << name << " child " << k;
            }
            // The expected span follows from the parts: left -1 and top -2 from the unnamed image,
            // right 86 from headBtn, bottom 76 + 26 = 102 from star_1.
            const auto pb = p->getBounds(p);
            EXPECT_TRUE(near(pb.x, -1) && near(pb.y, -2) && near(pb.right(), 86) && near(pb.bottom(), 102))
                << name << " children span (" << pb.x << ", " << pb.y << ") to (" << pb.right() << ", "
                << pb.bottom() << ")";
            EXPECT_FLOAT_EQ(p->scaleX(), 1.f);
        } else {
            auto* b = dynamic_cast<engine::Button*>(child.get());
            ASSERT_NE(b, nullptr) << name << " is no button";
            EXPECT_TRUE(b->touchable());
            if (dungeon) {
                // Passing the button's own x and y back in leaves only the 150 x 120 size to be
                // checked. The `continue` below skips the base search and the count, so a dungeon
                // map must hold no 31 x 31 image at all.
                expectBox(*b, b->x(), b->y(), 150, 120, name);
                continue;
            }
            expectBox(*b, b->x(), b->y(), 41, 41, name);
            ++plain;
            // (5, 5) centres a 31-unit base under a 41-unit button: (41 - 31) / 2 = 5. A row's
            // baseOffsets replace it for single ids, such as (6, 5) for stage 181.
            Offset off{id, 5, 5};
            for (const auto& o : c.baseOffsets)
                if (o.id == id) off = o;
            std::size_t under = 0;
            // Button and base have different parents, yet their coordinates can be compared
            // directly, because outside the dungeons bg stands at y 0 with scale 1.
            for (const auto* base : bases)
                if (near(base->x(), b->x() + off.dx) && near(base->y(), b->y() + off.dy)) ++under;
            EXPECT_EQ(under, 1u) << name << " base at +(" << off.dx << ", " << off.dy << ")";
        }
    }
    // Each plain point has found exactly one base above; equal totals also catch a leftover base
    // that belongs to no point.
    EXPECT_EQ(bases.size(), plain) << "point bases";

    // Boss frames as built: "ui_touxiangdi02_03" on the last stage alone, and not at all in 18, 20 and 23.
    const bool lastFrame = c.id != 18 && c.id != 20 && c.id != 23;
    // In chapter 1, for example, bosses 3, 6, 9 and 12 carry the "02" frame and boss 15 the "03"
    // one.
    for (const auto& p : layout->points()) {
        if (p.kind != MapWorldBase::Kind::Boss) continue;
        EXPECT_EQ(p.frame, lastFrame && p.id == c.last ? "ui_touxiangdi02_03" : "ui_touxiangdi02_02") << p.id;
    }

    // A touch anywhere on the map lands on a stage button or a headBtn, or on nothing.
    for (float y = -5; y < c.bgH; y += 7)
        for (float x = 0; x < c.bgW; x += 7) {
            // A 7-unit grid is fine enough that even the smallest button, 41 x 41, is sampled at
            // least five times along each axis. The hit object may lie inside a button, so the
            // loop below climbs to the nearest Button ancestor; a hit without one counts as
            // nothing.
            auto* hit = layout->hitTest({x, y});
            while (hit && !dynamic_cast<engine::Button*>(hit)) hit = hit->parent();
            if (!hit) continue;
            const std::string& n = hit->name();
            // rfind with position 0 is a starts-with test, so any stage button passes by its
            // prefix.
            EXPECT_TRUE(n == "headBtn" || n.rfind("point_", 0) == 0)
                << "touch at " << x << ", " << y << ": " << n;
        }
}

// Names each case after its chapter, for example Chapter13, instead of a bare index, so failures
// and test filters can refer to the id.
INSTANTIATE_TEST_SUITE_P(Chapters, MapLayouts, ::testing::ValuesIn(chapters()),
                         [](const auto& info) { return "Chapter" + std::to_string(info.param.id); });

using MapLayoutRows = maptest::MapStage;

// Rows of single chapters that the rules alone do not give.
TEST_F(MapLayoutRows, ChildOrderAndNamedPlaces) {
    auto seven = com::view::Clickable::create<MapWorldBase>(7, layoutFile(7));
    // bg and the 15 points only; pointname follows as the last child and is covered by the chapter
    // table.
    const char* order7[] = {"bg",       "point_98",  "point_103", "point_104", "point_101", "point_100",
                            "point_91", "point_95",  "point_94",  "point_92",  "point_97",  "point_105",
                            "point_93", "point_102", "point_99",  "point_96"};
    for (int i = 0; i < static_cast<int>(std::size(order7)); ++i)
        EXPECT_EQ(seven->getChildAt(i)->name(), order7[i]) << i;
    auto one = com::view::Clickable::create<MapWorldBase>(1, layoutFile(1));
    auto p1 = one->getChildByName("point_1");
    EXPECT_FLOAT_EQ(p1->x(), 113);
    EXPECT_FLOAT_EQ(p1->y(), 415);
    // Counts everything in bg: ground, scenery, title bar, point bases and overlay.
    EXPECT_EQ(one->bg->numChildren(), 111);
    auto five = com::view::Clickable::create<MapWorldBase>(5, layoutFile(5));
    EXPECT_EQ(five->bg->numChildren(), 145);
    // The mountain at (505, 9) is mirrored a fraction narrower than its 134 units.
    bool found = false;
    // The piece is looked up by position, and `found` makes the test fail if nothing stands there.
    // Mirroring shows as a negative scaleX while width stays positive. The expected width is about
    // 133.9, and the 0.01 tolerance is tight enough to tell that from a plain 134.
    for (int i = 0; i < five->bg->numChildren(); ++i) {
        auto& o = *five->bg->getChildAt(i);
        if (near(o.x(), 505) && near(o.y(), 9)) {
            found = true;
            EXPECT_LT(o.scaleX(), 0.f);
            EXPECT_NEAR(o.width(), 134 * 0.9992523193359375, 0.01);
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(MapLayoutRows, LaterChaptersRepeatTheScenery) {
    auto four = com::view::Clickable::create<MapWorldBase>(4, layoutFile(4));
    auto again = com::view::Clickable::create<MapWorldBase>(21, layoutFile(21));
    // The ground, the 56 scenery images and the title bar, alike in place, size and mirroring.
    for (int i = 0; i <= 57; ++i) {
        // Index 0 is the ground, 1 to 56 the scenery and 57 the title bar. Comparing scaleX as
        // well is what catches a piece of equal size that is mirrored in one map only.
        auto& a = *four->bg->getChildAt(i);
        auto& b = *again->bg->getChildAt(i);
        EXPECT_TRUE(near(a.x(), b.x()) && near(a.y(), b.y()) && near(a.width(), b.width()) &&
                    near(a.height(), b.height()) && near(a.scaleX(), b.scaleX()))
            << "bg child " << i;
    }
    bool found = false;
    for (int i = 0; i < again->bg->numChildren(); ++i) {
        auto& o = *again->bg->getChildAt(i);
        if (near(o.x(), 414) && near(o.y(), 3) && near(o.width(), 225)) found = true;
    }
    EXPECT_TRUE(found) << "the city at (414, 3)";
}

// Where the chapters say their scenery lies: at least `count` pieces of the textures beginning with one
// of the prefixes have their centres (mirrored pieces counted where drawn) in one of the areas.
TEST_F(MapLayoutRows, SceneryLiesWhereTheChapterSaysItDoes) {
    // A rectangle in bg's coordinates, given by two corners; its edges count as inside.
    struct Area {
        float x0, y0, x1, y1;
    };
    const struct {
        int chapter;
        // Matched from the start of the texture name, so "worldmap_tree" takes in "worldmap_tree7"
        // and "worldmap_tree13" alike.
        std::vector<std::string> prefixes;
        std::vector<Area> areas;
        // A minimum over all the row's areas together, not per area.
        int count;
        const char* what;
    } rows[] = {
        {9,
         {"worldmap_mountain"},
         {{0, 0, 130, 505}, {0, -5, 803, 90}, {680, 0, 803, 280}},
         22,
         "the mountains line the left edge, the top edge and the upper right edge"},
        {9, {"worldmap_tree"}, {{401, 0, 803, 505}}, 45, "all 45 trees stand in the right half"},
        {9,
         {"worldmap_city", "worldmap_boat"},
         {{401, 0, 803, 505}},
         2,
         "the wood surrounds the city and the boat"},
        {17,
         {"worldmap_mountain1", "worldmap_mountain5"},
         {{0, -5, 803, 90}},
         8,
         "mountains along the top edge"},
        {17, {"worldmap_tree7"}, {{650, 0, 803, 120}}, 2, "two trees near the top-right corner"},
        {17,
         {"worldmap_lake", "worldmap_boat"},
         {{560, 330, 803, 505}},
         2,
         "the lake and boat in the lower right"},
        {17, {"worldmap_dong"}, {{0, 380, 300, 505}}, 1, "the cave in the lower left"},
        {101, {"worldmap_mountain3"}, {{0, 0, 130, 505}}, 3, "mountains down the left edge"},
        {101,
         {"worldmap_tree6"},
         {{100, 400, 401, 505}},
         10,
         "small trees along the bottom, left of the middle"},
        {101,
         {"worldmap_house", "worldmap_farmland"},
         {{401, 300, 803, 505}},
         6,
         "the village in the lower right"},
        {102,
         {"worldmap_lake", "worldmap_tree10"},
         {{0, 0, 300, 250}},
         2,
         "the lake and the large tree upper left"},
        {102,
         {"worldmap_rift"},
         {{150, 150, 401, 350}, {401, 150, 700, 350}},
         2,
         "two rifts across the middle"},
        {103, {"worldmap_mountain1"}, {{0, -5, 803, 80}}, 10, "mountains along the whole top edge"},
        {103,
         {"worldmap_tree6", "worldmap_city"},
         {{200, 130, 600, 380}},
         13,
         "the forest with the city in the centre"},
        {103, {"worldmap_desert"}, {{0, 0, 300, 505}}, 13, "the left part is desert"},
        {19,
         {"worldmap_lake", "worldmap_tree10", "worldmap_tree9"},
         {{0, 0, 260, 220}},
         5,
         "a lake and two woods in the upper-left corner"},
        {19, {"worldmap_rift1"}, {{150, 150, 401, 350}}, 1, "a rift left of the centre"},
        {19, {"worldmap_rift2"}, {{401, 150, 700, 350}}, 1, "a rift right of the centre"},
        {19, {"worldmap_farmland"}, {{0, 280, 401, 450}}, 4, "farmland below the left rift"},
        {21, {"worldmap_tree13"}, {{350, 0, 700, 170}}, 8, "the city stands among trees at the top"},
        {21, {"worldmap_mountain3"}, {{0, 0, 100, 505}}, 4, "mountains at the left edge"},
        {104, {"worldmap_mountain3"}, {{0, 0, 100, 505}}, 4, "mountains at the left edge"},
        {22, {"worldmap_mountain3"}, {{330, -5, 470, 360}}, 8, "a column of mountains down the middle"},
        {22, {"worldmap_tree7"}, {{0, 0, 120, 505}}, 15, "a wood near the left edge"},
        {22, {"worldmap_city"}, {{560, 330, 803, 505}}, 1, "a city in the lower right"},
        {23, {"worldmap_tree7"}, {{0, -5, 260, 200}}, 25, "a wood fills the upper-left corner"},
        {23, {"worldmap_tree7"}, {{740, 0, 808, 505}}, 6, "a line of trees down the right edge"},
        {24, {"worldmap_desert"}, {{0, 0, 130, 505}}, 12, "a strip of desert down the left edge"},
        {24, {"worldmap_mountain4"}, {{0, 400, 807, 516}}, 4, "a row of mountains along the bottom edge"},
        {24, {"worldmap_house"}, {{600, 0, 807, 220}}, 1, "a house in the upper-right corner"},
        {25, {"worldmap_mountain1"}, {{0, -5, 807, 90}}, 9, "a band of mountains along the whole top edge"},
        {25, {"worldmap_mountain3"}, {{0, 380, 807, 519}}, 6, "a band of mountains along the bottom edge"},
        {25, {"worldmap_tree8"}, {{0, 180, 200, 450}}, 6, "six trees beside boss 321 and the road below it"},
    };
    for (const auto& r : rows) {
        auto layout = com::view::Clickable::create<MapWorldBase>(r.chapter, layoutFile(r.chapter));
        std::ifstream in(layoutFile(r.chapter));
        // Textures in bg's order, from the file (the headless atlas names no textures).
        std::vector<std::string> textures;
        // Keeps the second word of each line whose first word is "image" and skips all other
        // records. The n-th name kept is taken to belong to bg's n-th child.
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            std::string record, texture;
            if (words >> record >> texture && record == "image") textures.push_back(texture);
        }
        // Equal counts keep textures[i] in range in the loop below, and a mismatch would shift
        // names onto the wrong images.
        ASSERT_EQ(static_cast<int>(textures.size()), layout->bg->numChildren());
        int inside = 0;
        for (int i = 0; i < layout->bg->numChildren(); ++i) {
            if (std::none_of(r.prefixes.begin(), r.prefixes.end(),
                             [&](const std::string& p) { return textures[i].rfind(p, 0) == 0; }))
                continue;
            // getBounds gives the box as drawn, whereas a mirrored piece's own x need not be its
            // left edge.
            const auto b = layout->bg->getChildAt(i)->getBounds(layout->bg.get());
            const float cx = b.x + b.width / 2, cy = b.y + b.height / 2;
            // any_of counts a piece once even where areas overlap, as the left and top strips of
            // chapter 9 do in the corner up to (130, 90).
            if (std::any_of(r.areas.begin(), r.areas.end(), [&](const Area& a) {
                    return cx >= a.x0 && cx <= a.x1 && cy >= a.y0 && cy <= a.y1;
                }))
                ++inside;
        }
        EXPECT_GE(inside, r.count) << "chapter " << r.chapter << ": " << r.what;
    }
}

// The scenery pieces (numbered from 1 after the ground) that reach under the title bar, and no others.
TEST_F(MapLayoutRows, TheTitleBarCoversTheChaptersPieces) {
    const struct {
        int chapter;
        std::vector<int> pieces;  // empty: any, as many as `count`
        std::size_t count;
    } rows[] = {{10, {31, 32, 33, 37, 39}, 5}, {14, {}, 6}, {15, {}, 6}};
    for (const auto& r : rows) {
        auto layout = com::view::Clickable::create<MapWorldBase>(r.chapter, layoutFile(r.chapter));
        auto& bg = *layout->bg;
        // Stays -1 if no image has the title bar's size. The ASSERT below refuses that and also
        // index 0, which is the ground's place.
        int title = -1;
        for (int i = 0; i < bg.numChildren(); ++i)
            if (near(bg.getChildAt(i)->width(), 247) && near(bg.getChildAt(i)->height(), 61)) title = i;
        ASSERT_GT(title, 0);
        const auto bar = bg.getChildAt(title)->getBounds(&bg);
        std::vector<int> under;
        // Looks only at images that come before the bar in child order, leaving out the ground at
        // 0. The indices collected are therefore the piece numbers used in the table.
        for (int i = 1; i < title; ++i) {
            const auto b = bg.getChildAt(i)->getBounds(&bg);
            // Strict comparisons: a piece that merely touches the bar's edge does not count as
            // covered.
            if (b.x < bar.right() && bar.x < b.right() && b.y < bar.bottom() && bar.y < b.bottom())
                under.push_back(i);
        }
        EXPECT_EQ(under.size(), r.count) << "chapter " << r.chapter;
        // Chapters 14 and 15 give no list, so only the number of pieces is held to the table.
        if (!r.pieces.empty()) {
            EXPECT_EQ(under, r.pieces) << "chapter " << r.chapter;
        }
    }
}

TEST_F(MapLayoutRows, StageIdsRunWithoutGapsOverTheFamily) {
    int mainLine = 0, dungeon = 1000;
    for (const auto& c : chapters()) {
        // A reference to the counter of the row's own family, so the assignment below moves that
        // one on. Chapter 15 ends at 228, for instance, so chapter 16 must begin at 229; the
        // dungeons count separately from 1001.
        int& last = c.id > 100 ? dungeon : mainLine;
        EXPECT_EQ(c.first, last + 1) << "chapter " << c.id;
        last = c.last;
    }
    EXPECT_EQ(mainLine, 327);
    EXPECT_EQ(dungeon, 1013);
}

TEST_F(MapLayoutRows, ClassNamesAndBadFiles) {
    // 25 main-line chapters and 4 dungeons.
    EXPECT_EQ(MapWorldBase::classNames().size(), 29u);
    // Every class name has its chapter's row in the table above.
    std::set<int> checked;
    for (const auto& c : chapters()) checked.insert(c.id);
    for (const auto& name : MapWorldBase::classNames())
        EXPECT_TRUE(checked.count(MapWorldBase::chapterOf(name))) << name;
    EXPECT_EQ(MapWorldBase::chapterOf("game.view.viewBase::Map_world_7Base"), 7);
    EXPECT_EQ(MapWorldBase::chapterOf("game.view.viewBase::Map_world_104Base"), 104);
    // Numbers outside the family (26, 100), a leading zero, a missing package prefix and a missing
    // number all give 0, the value that stands for no chapter.
    for (const char* bad :
         {"game.view.viewBase::Map_world_26Base", "game.view.viewBase::Map_world_07Base", "Map_world_7Base",
          "game.view.viewBase::Map_world_Base", "game.view.viewBase::Map_world_100Base"})
        EXPECT_EQ(MapWorldBase::chapterOf(bad), 0) << bad;
    // An unknown class name yields null here, while an unreadable or malformed file given to the
    // constructor throws.
    EXPECT_EQ(MapWorldBase::create("game.view.viewBase::Map_world_0Base"), nullptr);

    const auto dir = std::filesystem::temp_directory_path() / "maplayout_test";
    std::filesystem::create_directories(dir);
    // In turn: an image with no bg record, an image without its size, point 3 given twice, an
    // unknown record word, and a bg record with nothing after it.
    for (const char* text : {"image ui_ditudi 0 0 803 505\n", "bg 803 510\nimage ui_ditudi 0 0\n",
                             "bg 803 510\nplain 3 1 1\nplain 3 5 5\npointname 0 0\n",
                             "bg 803 510\nshrub 1 2\n", "bg 803 510\n"}) {
        const auto f = dir / "bad.txt";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the constructor reads it. Opening it again truncates the text of the
        // previous round.
        std::ofstream(f) << text;
        EXPECT_THROW(MapWorldBase(1, f), engine::Error) << text;
    }
    EXPECT_THROW(MapWorldBase(1, dir / "missing.txt"), engine::Error);
    // EXPECT_THROW does not end the test when it fails, so the directory is still removed after a
    // failed case.
    std::filesystem::remove_all(dir);
}

}  // namespace
