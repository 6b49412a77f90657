#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "MapFixture.h"
#include "client/game/view/viewBase/MapWorldBase.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"

// The route dots of the chapter maps: how each stretch runs (counts, spacing, where it meets the points,
// which way and how far it bows off the straight line) as each chapter describes it.

namespace {

using game::view::viewBase::MapWorldBase;

using maptest::layoutFile;

struct Vec {
    float x = 0, y = 0;
};
float dist(Vec a, Vec b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// One route dot: its stretch ("lead", "tail", "extra" or "A-B" for the gap from stage A to stage B), its
// place along it, its top-left corner in bg and its centre on the page.
struct Dot {
    std::string stretch;
    int place = 0;
    int index = 0;  // among bg's children
    Vec corner, centre;
};

// A stage point as built: its centre and its outline (button, boss frame or dungeon button).
struct Point {
    MapWorldBase::Kind kind;
    Vec centre;
    float left, top, right, bottom;
    Vec pos;
};

float outlineDistance(const Point& p, Vec c) {
    const float dx = std::max({p.left - c.x, 0.f, c.x - p.right});
    const float dy = std::max({p.top - c.y, 0.f, c.y - p.bottom});
    return std::hypot(dx, dy);
}

enum class Side { OneSide, Straight, Free, Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight };

Vec sideVector(Side s) {
    switch (s) {
        case Side::Up:
            return {0, -1};
        case Side::Down:
            return {0, 1};
        case Side::Left:
            return {-1, 0};
        case Side::Right:
            return {1, 0};
        case Side::UpLeft:
            return {-1, -1};
        case Side::UpRight:
            return {1, -1};
        case Side::DownLeft:
            return {-1, 1};
        case Side::DownRight:
            return {1, 1};
        default:
            return {0, 0};
    }
}

// How the dots of one gap run: their count (0: the chapter's default), the band of their largest distance
// from the straight line between the two centres, and which way they bow (OneSide: all on one side of
// it; Straight: on it or either side; Free: a loop or bend, no side rule).
struct Gap {
    int from;
    int dots;
    float bowLo, bowHi;
    Side side;
    float outline = 0;  // the chapter's own reach from the outlines where this gap departs from it
};

struct Route {
    int chapter;
    int lead;                     // dots leading in to the first point
    std::vector<float> leadDist;  // their distances from its centre, nearest first (empty: unchecked)
    float stepLo, stepHi;         // neighbouring dots of a gap or the lead-in, centre to centre
    float plainLo, plainHi;       // a gap's end dot from a plain point's centre (0: unchecked)
    float bossLo, bossHi;         // ... from a boss point's centre
    float outline;                // a gap's end dots at most this far outside the points' outlines
    int dots;                     // dots per gap unless listed
    Gap usual;                    // the bow of a gap not listed
    std::vector<Gap> gaps;
    float evenness = 0;  // the spacings of a gap differ by at most this much (0: unchecked)
};

const Gap oneSide(float lo, float hi) {
    return {0, 0, lo, hi, Side::OneSide};
}

const std::vector<Route>& routes() {
    using S = Side;
    static const std::vector<Route> rows = {
        {8, 2, {27, 47}, 17, 25, 25, 34, 46, 65, 0, 3, oneSide(3, 30), {}},
        {9,
         2,
         {22.5, 38.5},
         15,
         25,
         0,
         0,
         0,
         0,
         10,
         3,
         oneSide(0, 30),
         {{121, 3, 3, 11, S::Left},
          {122, 3, 6, 18, S::UpLeft},
          {123, 3, 1, 7, S::Up},
          {124, 3, 3, 9, S::Down},
          {125, 3, 9, 26, S::Down},
          {126, 3, 0, 5, S::Straight},
          {127, 3, 5, 15, S::Up},
          {128, 3, 9, 26, S::Left, 19},
          {129, 3, 8, 23, S::Up},
          {130, 3, 5, 16, S::Down},
          {131, 3, 6, 19, S::Up},
          {132, 3, 1, 7, S::Down, 13},
          {133, 3, 7, 20, S::Right},
          {134, 3, 8, 23, S::Left}},
         3},
        {10,
         2,
         {28.5, 46.5},
         18,
         24,
         0,
         0,
         0,
         0,
         20,
         3,
         oneSide(5, 32),
         {{140, 3, 0, 3, S::Straight},
          {144, 3, 0, 3, S::Straight},
          {141, 2, 5, 32, S::OneSide},
          {142, 2, 5, 32, S::OneSide}}},
        {11,
         3,
         {28, 52, 74},
         17,
         22,
         23,
         30,
         51,
         76,
         16,
         3,
         oneSide(3, 34),
         {{151, 3, 3, 18, S::OneSide},
          {154, 3, 3, 18, S::OneSide},
          {157, 3, 3, 18, S::OneSide},
          {160, 3, 3, 18, S::OneSide},
          {163, 3, 3, 18, S::OneSide},
          {152, 3, 5, 34, S::Left},
          {159, 2, 3, 34, S::OneSide}}},
        {12, 3, {33, 55, 77}, 18, 23, 25, 32, 47, 58, 0, 3, oneSide(3, 30), {{168, 3, 30, 45, S::Down}}},
        {13,
         3,
         {28, 48, 65},
         17,
         23,
         26,
         32,
         51,
         76,
         0,
         3,
         oneSide(2, 29),
         {{181, 2, 2, 29, S::OneSide},
          {182, 2, 0, 2, S::Straight},
          {188, 3, 2, 29, S::OneSide},
          {190, 2, 2, 29, S::OneSide},
          {191, 2, 2, 29, S::OneSide}}},
        {14,
         3,
         {32, 51, 73},
         17,
         25,
         25,
         33,
         51,
         72,
         0,
         3,
         oneSide(2, 15),
         {{197, 2, 2, 15, S::OneSide},
          {198, 3, 20, 25, S::OneSide},
          {204, 3, 20, 25, S::OneSide},
          {209, 3, 20, 25, S::OneSide},
          {207, 3, 15, 34, S::Free}}},
        {15,
         3,
         {30, 51, 70},
         16,
         25,
         26,
         33,
         49,
         70,
         0,
         2,
         oneSide(2, 17),
         {{219, 3, 2, 17, S::OneSide},
          {220, 3, 2, 17, S::OneSide},
          {215, 2, 8, 21, S::OneSide},
          {221, 3, 8, 21, S::OneSide},
          {224, 3, 12, 31, S::Free}}},
        {16,
         2,
         {},
         18,
         25,
         0,
         0,
         0,
         0,
         0,
         3,
         {0, 0, 0, 25, S::Free},
         {{229, 2, 0, 25, S::Free},
          {230, 2, 0, 25, S::Free},
          {231, 2, 0, 25, S::Free},
          {232, 2, 0, 25, S::Free},
          {233, 2, 0, 25, S::Free},
          {243, 2, 0, 25, S::Free},
          {244, 2, 0, 25, S::Free},
          {245, 2, 0, 25, S::Free}}},
        {17,
         2,
         {},
         12,
         26,
         0,
         0,
         0,
         0,
         22,
         3,
         oneSide(2, 60),
         {{247, 2, 2, 60, S::OneSide},
          {248, 2, 2, 60, S::OneSide},
          {253, 2, 2, 60, S::OneSide},
          {255, 2, 2, 60, S::OneSide},
          {249, 3, 2, 60, S::OneSide},
          {254, 3, 2, 60, S::OneSide}}},
        {18,
         11,
         {},
         12,
         22,
         0,
         0,
         0,
         0,
         17,
         0,
         oneSide(0, 23),
         {{265, 15, 60, 101, S::Left},
          {266, 14, 30, 58, S::Free},
          {267, 4, 0, 8, S::Straight},
          {268, 4, 26, 38, S::Down},
          {269, 6, 0, 22, S::Straight},
          {270, 5, 0, 23, S::Straight}}},
        {19,
         3,
         {},
         12,
         26,
         0,
         0,
         0,
         0,
         22,
         9,
         oneSide(2, 60),
         {{273, 9, 30, 140, S::UpLeft}, {275, 9, 15, 80, S::UpRight}}},
        {20,
         6,
         {},
         16,
         26,
         0,
         0,
         0,
         0,
         17,
         0,
         oneSide(0, 20),
         {{280, 4, 15, 39, S::Down},
          {281, 5, 5, 20, S::Up},
          {282, 5, 5, 20, S::Up},
          {283, 6, 20, 50, S::Right},
          {284, 12, 60, 133, S::Free},
          {285, 6, 5, 20, S::Up},
          {286, 14, 50, 103, S::Free}}},
        {21,
         3,
         {},
         12,
         26,
         0,
         0,
         0,
         0,
         22,
         0,
         oneSide(2, 60),
         {{288, 8, 2, 60, S::OneSide},
          {289, 15, 30, 120, S::Free},
          {290, 8, 2, 60, S::OneSide},
          {291, 8, 2, 60, S::OneSide},
          {292, 6, 2, 60, S::OneSide},
          {293, 7, 2, 60, S::OneSide},
          {294, 6, 2, 60, S::OneSide}}},
        {22,
         5,
         {},
         12,
         26,
         0,
         0,
         0,
         0,
         22,
         0,
         oneSide(2, 60),
         {{296, 7, 2, 60, S::OneSide},
          {297, 15, 30, 120, S::Left},
          {298, 7, 2, 60, S::OneSide},
          {299, 6, 2, 60, S::OneSide},
          {300, 9, 10, 80, S::Down},
          {301, 7, 2, 60, S::Left},
          {302, 4, 2, 60, S::OneSide}}},
        {23, 4, {}, 12, 26, 0, 0, 0, 0, 22, 0, oneSide(2, 60), {}},
        {24, 3, {}, 12, 26, 0, 0, 0, 0, 22, 8, oneSide(2, 60), {}},
        {25,
         2,
         {},
         12,
         26,
         0,
         0,
         0,
         0,
         22,
         0,
         oneSide(2, 60),
         {{320, 6, 2, 60, S::OneSide},
          {321, 6, 2, 60, S::OneSide},
          {322, 8, 2, 60, S::OneSide},
          {323, 7, 10, 60, S::Down},
          {324, 5, 2, 60, S::OneSide},
          {325, 18, 40, 200, S::Free},
          {326, 10, 2, 60, S::OneSide}}},
        {101,
         19,
         {},
         12,
         26,
         0,
         0,
         0,
         0,
         22,
         0,
         oneSide(2, 100),
         {{1001, 12, 30, 100, S::UpRight}, {1002, 13, 30, 100, S::DownRight}}},
        {102,
         7,
         {},
         12,
         26,
         0,
         0,
         0,
         0,
         22,
         0,
         oneSide(2, 100),
         {{1004, 17, 30, 100, S::UpLeft}, {1005, 20, 60, 240, S::Down}}},
        {103, 7, {}, 12, 34, 0, 0, 0, 0, 22, 18, {0, 0, 10, 160, S::Free}, {}},
        {104,
         11,
         {},
         12,
         32,
         0,
         0,
         0,
         0,
         22,
         0,
         oneSide(2, 100),
         {{1010, 19, 40, 220, S::Free}, {1011, 5, 0, 20, S::Straight}, {1012, 6, 2, 40, S::OneSide}}},
    };
    return rows;
}

class MapRoutes : public maptest::MapStageWith<Route> {};

// The dots in bg's order, each with the stretch that the layout file names for it.
std::vector<Dot> dotsOf(const MapWorldBase& layout, int chapter) {
    std::vector<Dot> labelled;
    std::ifstream in(layoutFile(chapter));
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("image ui_ditu_guankajiediandi ", 0) != 0) continue;
        std::istringstream words(line);
        std::string record, texture, hash;
        float x, y, w, h;
        words >> record >> texture >> x >> y >> w >> h;
        if (w != 10 || h != 10) continue;
        Dot d;
        d.corner = {x, y};
        if (words >> hash >> d.stretch >> d.place) labelled.push_back(d);
    }
    std::vector<Dot> dots;
    const float dy = layout.bg->y();
    std::size_t next = 0;
    for (int i = 0; i < layout.bg->numChildren(); ++i) {
        auto* img = dynamic_cast<engine::Image*>(layout.bg->getChildAt(i).get());
        if (!img || img->width() != 10 || img->height() != 10) continue;
        if (next >= labelled.size()) {
            ADD_FAILURE() << "bg child " << i << " is a dot the layout file does not name";
            break;
        }
        Dot d = labelled[next++];
        EXPECT_TRUE(d.corner.x == img->x() && d.corner.y == img->y()) << "bg child " << i;
        d.index = i;
        d.centre = {img->x() + 5, img->y() + 5 + dy};
        dots.push_back(d);
    }
    EXPECT_EQ(next, labelled.size());
    return dots;
}

std::map<int, Point> pointsOf(const MapWorldBase& layout) {
    std::map<int, Point> out;
    for (const auto& p : layout.points()) {
        const float x = p.control->x(), y = p.control->y();
        Point q{p.kind, {}, 0, 0, 0, 0, {x, y}};
        switch (p.kind) {
            case MapWorldBase::Kind::Boss:
                q.centre = {x + 43, y + 42};
                q.left = x - 1, q.top = y - 2, q.right = x + 85, q.bottom = y + 82;
                break;
            case MapWorldBase::Kind::Plain:
                q.centre = {x + 20.5f, y + 20.5f};
                q.left = x, q.top = y, q.right = x + 41, q.bottom = y + 41;
                break;
            case MapWorldBase::Kind::Dungeon:
                q.centre = {x + 75, y + 60};
                q.left = x, q.top = y, q.right = x + 150, q.bottom = y + 120;
                break;
        }
        out[p.id] = q;
    }
    return out;
}

std::vector<Dot> stretch(const std::vector<Dot>& dots, const std::string& name) {
    std::vector<Dot> out;
    for (const auto& d : dots)
        if (d.stretch == name) out.push_back(d);
    std::sort(out.begin(), out.end(), [](const Dot& a, const Dot& b) { return a.place < b.place; });
    return out;
}

void expectSteps(const std::vector<Dot>& run, const Route& r, const std::string& what) {
    for (std::size_t k = 1; k < run.size(); ++k) {
        const float s = dist(run[k - 1].centre, run[k].centre);
        EXPECT_TRUE(s >= r.stepLo - 0.5f && s <= r.stepHi + 0.5f)
            << what << ": dots " << k << " and " << k + 1 << " lie " << s << " apart";
    }
}

TEST_P(MapRoutes, DotsRunAsTheChapterDescribes) {
    const Route& r = GetParam();
    auto layout = com::view::Clickable::create<MapWorldBase>(r.chapter, layoutFile(r.chapter));
    const auto dots = dotsOf(*layout, r.chapter);
    const auto points = pointsOf(*layout);
    const int first = points.begin()->first, last = points.rbegin()->first;

    // No two dots overlap.
    for (std::size_t i = 0; i < dots.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(std::fabs(dots[i].corner.x - dots[j].corner.x) < 10 &&
                         std::fabs(dots[i].corner.y - dots[j].corner.y) < 10)
                << dots[j].stretch << " " << dots[j].place << " and " << dots[i].stretch << " "
                << dots[i].place;

    // The lead-in: its count, its spacing and, where given, its distances from the first point.
    const auto lead = stretch(dots, "lead");
    ASSERT_EQ(static_cast<int>(lead.size()), r.lead);
    if (r.leadDist.empty()) expectSteps(lead, r, "lead-in");
    for (std::size_t k = 0; k < r.leadDist.size() && k < lead.size(); ++k)
        EXPECT_NEAR(dist(lead[lead.size() - 1 - k].centre, points.at(first).centre), r.leadDist[k], 2)
            << "lead-in dot " << k + 1 << " from the first point";

    // Every dot belongs to the lead-in, a gap between consecutive stages, a dot off the chain or (chapter
    // 23 alone) the stretch past the last point.
    for (const auto& d : dots) {
        if (d.stretch == "lead" || d.stretch == "extra" || (d.stretch == "tail" && r.chapter == 23)) continue;
        int a = 0, b = 0;
        ASSERT_EQ(std::sscanf(d.stretch.c_str(), "%d-%d", &a, &b), 2) << d.stretch;
        EXPECT_TRUE(b == a + 1 && a >= first && b <= last) << d.stretch;
    }

    for (int a = first; a < last; ++a) {
        const std::string name = std::to_string(a) + "-" + std::to_string(a + 1);
        Gap g = r.usual;
        g.from = a;
        g.dots = r.dots;
        for (const auto& row : r.gaps)
            if (row.from == a) g = row;
        const auto run = stretch(dots, name);
        if (g.dots > 0) {
            EXPECT_EQ(static_cast<int>(run.size()), g.dots) << name;
        }
        if (run.empty()) continue;
        expectSteps(run, r, name);
        if (r.evenness > 0 && run.size() == 3) {
            const float s1 = dist(run[0].centre, run[1].centre), s2 = dist(run[1].centre, run[2].centre);
            EXPECT_LE(std::fabs(s1 - s2), r.evenness) << name;
        }

        // The chain meets the two points.
        const Point& pa = points.at(a);
        const Point& pb = points.at(a + 1);
        auto endWindow = [&](const Point& p, Vec c, const char* which) {
            const float d = dist(c, p.centre);
            if (p.kind == MapWorldBase::Kind::Plain && r.plainHi > 0) {
                EXPECT_TRUE(d >= r.plainLo - 0.5f && d <= r.plainHi + 0.5f)
                    << name << " " << which << " " << d;
            }
            if (p.kind == MapWorldBase::Kind::Boss && r.bossHi > 0) {
                EXPECT_TRUE(d >= r.bossLo - 0.5f && d <= r.bossHi + 0.5f) << name << " " << which << " " << d;
            }
            if (r.outline > 0) {
                EXPECT_LE(outlineDistance(p, c), std::max(r.outline, g.outline)) << name << " " << which;
            }
        };
        endWindow(pa, run.front().centre, "first dot");
        endWindow(pb, run.back().centre, "last dot");

        // How far and which way the chain leaves the straight line between the centres.
        const Vec d{pb.centre.x - pa.centre.x, pb.centre.y - pa.centre.y};
        const float len = std::hypot(d.x, d.y);
        float most = 0;
        int left = 0, right = 0;
        Vec drift;
        for (const auto& dot : run) {
            const Vec v{dot.centre.x - pa.centre.x, dot.centre.y - pa.centre.y};
            const float off = (v.x * d.y - v.y * d.x) / len;  // signed distance from the line
            most = std::max(most, std::fabs(off));
            if (off > 1) ++left;
            if (off < -1) ++right;
            drift.x += d.y / len * off;
            drift.y += -d.x / len * off;
        }
        EXPECT_TRUE(most >= g.bowLo - 0.5f && most <= g.bowHi + 0.5f)
            << name << ": the dots lie up to " << most << " off the line, not " << g.bowLo << " to "
            << g.bowHi;
        if (g.side == Side::Straight || g.side == Side::Free) continue;
        EXPECT_TRUE(left == 0 || right == 0) << name << ": dots on both sides of the line";
        const Vec s = sideVector(g.side);
        if (s.x != 0 || s.y != 0) {
            EXPECT_GT(drift.x * s.x + drift.y * s.y, 0) << name << ": the chain bows the other way";
        }
    }
}

using MapRouteRows = maptest::MapStage;

// Dots that a point covers, as the chapters place them: a stretch's dots (any stretch when empty) inside a
// point's outline or its portrait square, and the distance of the nearest of them from its centre.
TEST_F(MapRouteRows, DotsUnderPointsAndNamedDots) {
    const struct {
        int chapter, point;
        const char* stretch;
        int count;
        bool portrait;
        float nearest;  // 0: unchecked
    } under[] = {
        {10, 144, "extra", 3, true, 3},    {13, 189, "extra", 1, false, 15},
        {14, 201, "extra", 2, false, 35},  {101, 1003, "extra", 3, false, 0},
        {103, 1007, "", 3, false, 0},      {103, 1008, "", 3, false, 0},
        {104, 1013, "extra", 3, false, 0}, {104, 1010, "1010-1011", 1, false, 0},
    };
    for (const auto& u : under) {
        auto layout = com::view::Clickable::create<MapWorldBase>(u.chapter, layoutFile(u.chapter));
        const auto points = pointsOf(*layout);
        const Point& p = points.at(u.point);
        int count = 0;
        float nearest = 1e9f;
        for (const auto& d : dotsOf(*layout, u.chapter)) {
            if (*u.stretch && d.stretch != u.stretch) continue;
            const float l = u.portrait ? p.pos.x + 11 : p.left, t = u.portrait ? p.pos.y + 7 : p.top;
            const float r = u.portrait ? l + 67 : p.right, b = u.portrait ? t + 67 : p.bottom;
            // The whole dot inside the portrait; its centre inside an outline.
            const bool in =
                u.portrait
                    ? d.centre.x - 5 >= l && d.centre.x + 5 <= r && d.centre.y - 5 >= t && d.centre.y + 5 <= b
                    : d.centre.x >= l && d.centre.x <= r && d.centre.y >= t && d.centre.y <= b;
            if (!in) continue;
            ++count;
            nearest = std::min(nearest, dist(d.centre, p.centre));
        }
        EXPECT_EQ(count, u.count) << "chapter " << u.chapter << ", under point " << u.point;
        if (u.nearest > 0) {
            EXPECT_NEAR(nearest, u.nearest, 1.5f) << "chapter " << u.chapter << ", point " << u.point;
        }
    }

    // Dots the chapters place by their corner in bg.
    const struct {
        int chapter;
        float x, y;
        const char* stretch;
    } named[] = {{17, 18, 468, "lead"},     {23, 678, 37, "tail"},    {101, 560, 160, "extra"},
                 {101, 565, 144, "extra"},  {101, 574, 131, "extra"}, {22, 507, 138, "301-302"},
                 {22, 501, 153, "301-302"}, {22, 496, 171, "301-302"}};
    for (const auto& n : named) {
        auto layout = com::view::Clickable::create<MapWorldBase>(n.chapter, layoutFile(n.chapter));
        int found = 0;
        for (const auto& d : dotsOf(*layout, n.chapter))
            if (d.corner.x == n.x && d.corner.y == n.y && d.stretch == n.stretch) ++found;
        EXPECT_EQ(found, 1) << "chapter " << n.chapter << ": the dot at (" << n.x << ", " << n.y << ")";
    }
    // Chapter 23's route runs on past its last point to that dot, its last.
    {
        auto layout = com::view::Clickable::create<MapWorldBase>(23, layoutFile(23));
        const auto tail = stretch(dotsOf(*layout, 23), "tail");
        ASSERT_FALSE(tail.empty());
        EXPECT_TRUE(tail.back().corner.x == 678 && tail.back().corner.y == 37);
    }
    // Chapter 22's lake lies over the two upper dots of the climb to 302 and under the third.
    {
        auto layout = com::view::Clickable::create<MapWorldBase>(22, layoutFile(22));
        int lake = -1;
        for (int i = 0; i < layout->bg->numChildren(); ++i) {
            auto& o = *layout->bg->getChildAt(i);
            if (o.x() == 383 && o.y() == 51 && o.width() == 130) lake = i;
        }
        ASSERT_GE(lake, 0);
        for (const auto& d : dotsOf(*layout, 22)) {
            if ((d.corner.x == 507 && d.corner.y == 138) || (d.corner.x == 501 && d.corner.y == 153)) {
                EXPECT_LT(d.index, lake) << d.corner.x;
            }
            if (d.corner.x == 496 && d.corner.y == 171) {
                EXPECT_GT(d.index, lake);
            }
        }
    }
}

// The chapters whose dots touch no point base and no title bar, and those whose dots only keep off the bar.
TEST_F(MapRouteRows, DotsClearOfPointBasesAndTitleBar) {
    const struct {
        int chapter;
        bool bases;
    } rows[] = {{10, true}, {18, true}, {20, true}, {23, true}, {11, false}, {14, false}, {15, false}};
    for (const auto& [chapter, bases] : rows) {
        auto layout = com::view::Clickable::create<MapWorldBase>(chapter, layoutFile(chapter));
        std::vector<engine::Rectangle> clear;
        for (int i = 0; i < layout->bg->numChildren(); ++i) {
            auto& o = *layout->bg->getChildAt(i);
            if ((bases && o.width() == 31 && o.height() == 31) || (o.width() == 247 && o.height() == 61))
                clear.push_back({o.x(), o.y(), o.width(), o.height()});
        }
        for (const auto& d : dotsOf(*layout, chapter))
            for (const auto& c : clear)
                EXPECT_FALSE(d.corner.x < c.right() && d.corner.x + 10 > c.x && d.corner.y < c.bottom() &&
                             d.corner.y + 10 > c.y)
                    << "chapter " << chapter << ": " << d.stretch << " " << d.place << " touches the "
                    << (c.width == 31 ? "point base" : "title bar") << " at (" << c.x << ", " << c.y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Chapters, MapRoutes, ::testing::ValuesIn(routes()),
                         [](const auto& info) { return "Chapter" + std::to_string(info.param.chapter); });

}  // namespace
