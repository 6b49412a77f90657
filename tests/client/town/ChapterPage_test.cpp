/*
 * Drives a chapter map page and the chapter index strip with stage rows built here, and reads the
 * results back from display objects, tip text, dispatched events and log output. The page tests
 * set the player's tollgateID first and then call setData or repaint, because locks, marker and
 * answers to taps follow from that one number. An accepted tap arrives through the dispatcher in
 * the fixture's list of opened ids, while a refused one leaves a tip. Stage records and chapter
 * lists are shared static state, so they are cleared around the tests that fill them.
 */
#include <algorithm>
#include <functional>

#include "UnitFixture.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/game/data/MainLineData.h"
#include "client/game/data/TollgateData.h"
#include "client/game/manager/AssetMgr.h"
#include "client/game/scene/world/MapItemList.h"
#include "client/game/scene/world/MapItemRender.h"
#include "engine/core/Log.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/render/Texture.h"
#include "engine/signal/ScopedConnection.h"

using namespace towntest;
using game::data::MainLineData;
using game::data::TollgateData;
using game::scene::world::MapItemRender;

namespace {

// Builds two records joined by id: the row is returned, while its star record goes straight into
// the shared TollgateData hash. It must therefore run after the hash has been cleared. The x
// position is 100 times the id, so stage 3 stands at x 300.
std::shared_ptr<MainLineData> stagePoint(int id, int bossType, int stars, float y = 200) {
    auto r = std::make_shared<MainLineData>();
    r->id = id;
    r->pointID = id;
    r->boss_type = bossType;
    r->boss_level = 1;
    r->pointName = "Stage " + std::to_string(id);
    r->points_point = std::make_pair(100.0 * id, static_cast<double>(y));
    auto t = std::make_shared<TollgateData>();
    t->id = id;
    t->nightmare_star = stars;
    TollgateData::hash.put(id, t);
    return r;
}

}  // namespace

class ChapterPage : public Unit {
protected:
    void SetUp() override {
        Unit::SetUp();
        // Cleared before the stagePoint calls below, which fill it again with stages 1 to 4.
        TollgateData::hash.clear();
        chapter = std::make_shared<MainLineData>();
        chapter->id = 5001;
        chapter->chapterID = 1;
        chapter->chapterName = "Vale";
        // Only stage 1 gets y 99 instead of the default 200, which puts it in the band where the
        // marker is mirrored. Boss types 1 and 2 give plain points and boss portraits; stage 3
        // alone has stars.
        chapter->chapterScope = {stagePoint(1, 1, 0, 99), stagePoint(2, 1, 0), stagePoint(3, 2, 5),
                                 stagePoint(4, 2, 0)};
        // Registered before any setData call, and kept here as well so that tests can compare a
        // painted texture with the very object that was registered.
        for (const char* name :
             {"ui_xingyunxing01_tubiao", "ui_xingyunxing02_tubiao", "ui_ditu_guankajiedian02"}) {
            textures[name] = engine::Texture::solid(8, 8, 0xffffffff);
            game::manager::AssetMgr::instance()->addTexture(name, textures[name]);
        }
        page = std::make_shared<MapItemRender>();
        app().stage().addChild(page);
        connection = com::view::ViewDispatcher::instance()->addEventListener("8_1", [this](engine::Event& e) {
            // A payload of another type yields null and is skipped, so the list holds just the ids
            // of rows that were really sent.
            if (auto* r = e.dataAs<std::shared_ptr<MainLineData>>()) opened.push_back((*r)->id);
        });
    }
    void TearDown() override {
        // Let go before the base teardown, since the listener captures this fixture and writes to
        // its list.
        connection = {};
        TollgateData::hash.clear();
        Unit::TearDown();
    }
    // Finds a star by the stage id and a zero-based star number, so star(3, 1) is the child
    // "star_1" inside the portrait of stage 3. The point must exist and be a container, because
    // the cast result is used without a check.
    engine::Ptr<engine::Image> star(int point, int k) {
        auto p = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(page->point(point));
        return std::dynamic_pointer_cast<engine::Image>(p->getChildByName("star_" + std::to_string(k)));
    }

    std::map<std::string, engine::Ptr<engine::Texture>> textures;
    std::shared_ptr<MainLineData> chapter;
    engine::Ptr<MapItemRender> page;
    std::vector<int> opened;
    engine::ScopedConnection connection;
};

TEST_F(ChapterPage, ANewPlayerSeesTheMarkerOnTheFirstPointAndEverythingElseLocked) {
    // Progress names the current stage, not the last cleared one: with 1, stage 1 can be played
    // and stage 2 is still ahead.
    game::managers::GameMgr::instance()->tollgateID = 1;
    page->setData(chapter);
    ASSERT_TRUE(page->marker());
    EXPECT_EQ(page->marker()->parent(), page->point(1).get());
    // Its point lies in the top band: the marker is mirrored at its lower edge.
    EXPECT_FLOAT_EQ(page->marker()->scaleY(), -1.f);
    EXPECT_FALSE(star(3, 0)->visible());
    page->tapPoint("point_2");
    EXPECT_EQ(tipText(), "Not open: Stage 2");
    page->tapPoint("point_1");
    // The exact list also proves that the tap on the locked point 2 sent no event.
    EXPECT_EQ(opened, std::vector<int>{1});
}

TEST_F(ChapterPage, StarsFollowTheNightmareBitsAndClearedPointsAnswerByKind) {
    // Stages 1 to 3 count as cleared and stage 4 is the current one. Its y is the default 200, so
    // the marker stays upright.
    game::managers::GameMgr::instance()->tollgateID = 4;
    page->setData(chapter);
    EXPECT_EQ(page->marker()->parent(), page->point(4).get());
    EXPECT_FLOAT_EQ(page->marker()->scaleY(), 1.f);
    // nightmare_star 5: stars 0 and 2 lit.
    EXPECT_TRUE(star(3, 0)->visible());
    // The value 5 is 1 + 4, so bits 0 and 2 are set and bit 1 is not. Stage 4 has the value 0,
    // which leaves its star 0 unlit.
    const auto lit = textures["ui_xingyunxing01_tubiao"], unlit = textures["ui_xingyunxing02_tubiao"];
    EXPECT_EQ(star(3, 0)->texture(), lit);
    EXPECT_EQ(star(3, 1)->texture(), unlit);
    EXPECT_EQ(star(3, 2)->texture(), lit);
    EXPECT_EQ(star(4, 0)->texture(), unlit);
    page->tapPoint("point_2");
    EXPECT_EQ(tipText(), "Already cleared");
    // A cleared boss is fought again; its portrait button names its point.
    auto boss = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(page->point(3));
    auto headBtn = std::dynamic_pointer_cast<engine::Button>(boss->getChildByName("headBtn"));
    ASSERT_TRUE(headBtn);
    EXPECT_TRUE(headBtn->contents()->getChildByName("head"));
    engine::Event triggered(engine::Event::TRIGGERED, true);
    headBtn->dispatchEvent(triggered);
    // Stage 2 is missing from the list because its tap ended in a tip: a cleared plain point does
    // not open, a cleared boss does.
    EXPECT_EQ(opened, std::vector<int>{3});

    // Progress beyond the chapter: no marker left on it.
    game::managers::GameMgr::instance()->tollgateID = 11;
    // Repainting alone picks up the changed progress, with no new setData. The marker object
    // survives and is merely detached, so it can still be asked for its parent.
    page->repaint();
    EXPECT_FALSE(page->marker()->parent());
}

TEST_F(ChapterPage, TheIndexStripNamesTheChaptersAroundTheOneShown) {
    std::vector<std::shared_ptr<MainLineData>> rows;
    for (int c = 1; c <= 9; ++c) {
        auto r = std::make_shared<MainLineData>();
        r->chapterID = c;
        // Each chapter covers ten stages: chapter 5 runs from 41 to 50, which is where progress 45
        // falls.
        r->chapterScopeId = {std::to_string(c * 10 - 9), std::to_string(c * 10)};
        rows.push_back(r);
    }
    MainLineData::mainList = rows;
    game::managers::GameMgr::instance()->tollgateID = 45;  // chapter 5
    auto strip = com::view::Clickable::create<game::scene::world::MapItemList>();
    // The index is zero-based, so 2 puts chapter 3 on the item button. Labels count down from 8
    // for the chapters before it and up from 10 for those after it: 8 is chapter 2, 10 is chapter
    // 4, 15 is chapter 9. Label 6 would be chapter 0 and stays empty.
    strip->setMapIndex(2, 9, rows, "MainMapDialog");
    EXPECT_EQ(strip->itemBtn->txt->text(), "Chapter 3");
    EXPECT_EQ(strip->label(8)->text(), "Chapter 2");
    EXPECT_EQ(strip->label(7)->text(), "Chapter 1");
    EXPECT_EQ(strip->label(6)->text(), "");
    EXPECT_EQ(strip->label(10)->format().color, game::scene::world::MapItemList::OPEN_COLOR);    // chapter 4
    EXPECT_EQ(strip->label(11)->format().color, game::scene::world::MapItemList::OPEN_COLOR);    // chapter 5
    // Progress 45 opens chapters up to and including its own, so the colour changes between 5 and
    // 6.
    EXPECT_EQ(strip->label(12)->format().color, game::scene::world::MapItemList::CLOSED_COLOR);  // chapter 6
    EXPECT_EQ(strip->label(15)->text(), "Chapter 9");
    MainLineData::mainList.clear();
}

// Every label's dot, the marker's too, stands just past the right end of the label's glyphs, on its row:
// never over the chapter number's last digit.
TEST_F(ChapterPage, EachIndexDotStandsBesideItsLabel) {
    std::vector<std::shared_ptr<MainLineData>> rows;
    for (int c = 1; c <= 16; ++c) {
        auto r = std::make_shared<MainLineData>();
        r->chapterID = c;
        rows.push_back(r);
    }
    auto strip = com::view::Clickable::create<game::scene::world::MapItemList>();
    strip->setMapIndex(8, 16, rows,
                       "MainMapDialog");  // chapter 9 on the marker, 1 to 8 above, 10 to 15 below
    std::vector<engine::Rectangle> dots;
    // A std::function rather than a plain lambda, because it calls itself for nested containers.
    // Bounds are taken relative to the strip, so dots and labels from different depths can be
    // compared.
    std::function<void(const engine::DisplayObjectContainer&)> collect = [&](const auto& c) {
        for (const auto& o : c.children()) {
            if (o->name() == "ui_ditu_zhishibiaoshiyanse") dots.push_back(o->getBounds(strip.get()));
            if (auto inner = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(o)) collect(*inner);
        }
    };
    collect(*strip);
    // The item button's text is not among the strip's numbered labels, so it is added by hand to
    // have its dot checked too.
    std::vector<engine::Ptr<engine::TextField>> labels{strip->itemBtn->txt};
    for (const auto& [n, t] : strip->labels) labels.push_back(t);
    ASSERT_EQ(dots.size(), labels.size());
    for (const auto& t : labels) {
        SCOPED_TRACE(t->text());
        ASSERT_FALSE(t->text().empty());
        const auto field = t->getBounds(strip.get());
        // Text bounds are relative to the field, hence the added field.x. With a field at 10 and
        // ink from 2 to 52, the ink ends at 62 and the dot must start between 62 and 70.
        const auto ink = t->textBounds();
        const float inkRight = field.x + ink.x + ink.width;
        // Pairs a dot with a label by row: the dot's vertical middle has to lie strictly inside
        // the field's height.
        const auto dot = std::find_if(dots.begin(), dots.end(), [&](const engine::Rectangle& d) {
            const float mid = d.y + d.height / 2;
            return mid > field.y && mid < field.y + field.height;
        });
        ASSERT_NE(dot, dots.end());
        EXPECT_GE(dot->x, inkRight);
        EXPECT_LE(dot->x - inkRight, 8.f);
    }
}

TEST_F(ChapterPage, ARowAndALayoutPointThatDisagreeAreLoggedOnceAndThePointStillPlays) {
    game::managers::GameMgr::instance()->tollgateID = 3;
    page->setData(chapter);
    // The layout draws stage 3 as a plain point, has no point for stage 4 and one point without a row.
    auto layout = page->layout();
    auto plain3 = std::make_shared<engine::Button>(engine::Texture::solid(8, 8, 0xffffffff));
    plain3->setName("point_3");
    // The portrait leaves before the plain button of the same name enters, so the layout never
    // holds two points called point_3.
    page->point(3)->removeFromParent();
    page->point(4)->removeFromParent();
    layout->addChild(plain3);
    auto stray = std::make_shared<engine::Button>(engine::Texture::solid(8, 8, 0xffffffff));
    stray->setName("point_9");
    layout->addChild(stray);

    std::vector<std::string> warnings;
    // The sink writes into a local vector by reference, so the previous sink has to be put back
    // before this test ends.
    auto previous = engine::log::setSink([&](engine::log::Level level, std::string_view m) {
        if (level == engine::log::Level::Warn) warnings.emplace_back(m);
    });
    page->repaint();
    // The second repaint meets the same three mismatches; the total of 3 below shows that it logs
    // none of them again.
    page->repaint();
    engine::log::setSink(previous);

    // Counts the warnings that contain all the given words, so an expected 1 means one message
    // carries the whole set.
    auto has = [&](std::initializer_list<const char*> words) {
        return std::count_if(warnings.begin(), warnings.end(), [&](const std::string& w) {
            return std::all_of(words.begin(), words.end(),
                               [&](const char* word) { return w.find(word) != std::string::npos; });
        });
    };
    EXPECT_EQ(warnings.size(), 3u) << testing::PrintToString(warnings);
    EXPECT_EQ(has({"stage 3", "Stage 3", "a boss portrait", "point_3", "a plain point"}), 1);
    EXPECT_EQ(has({"stage 4", "no point_4"}), 1);
    EXPECT_EQ(has({"point_9", "no stage row", "chapter 1"}), 1);
    // A point without a row looks locked instead of open.
    EXPECT_EQ(stray->upState(), textures["ui_ditu_guankajiedian02"]);
    // The mismatched point is painted and wired as what the layout draws: the current stage opens.
    EXPECT_EQ(page->marker()->parent(), plain3.get());
    engine::Event triggered(engine::Event::TRIGGERED, true);
    plain3->dispatchEvent(triggered);
    EXPECT_EQ(opened, std::vector<int>{3});
}
