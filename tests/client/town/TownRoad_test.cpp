/*
 * Plays the town through touches, dialogs and scene changes and checks what the screen then shows.
 * Tests skip themselves when the demo bundle is not there, register up to the town, and step
 * frames where replies or tweens need time to finish. A dialog opened over the town pauses it and
 * closing the dialog resumes it, so the map and building tests check the pause state as well. The
 * town's horizontal offset runs from a negative minimum at its right end to 0 at its left end,
 * which the swipe and drag tests build on.
 */
#include "TownFixture.h"
#include "client/com/langue/Langue.h"
#include "client/com/utils/ShowLoader.h"
#include "client/game/data/MainLineData.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/scene/LoginScene.h"
#include "client/game/scene/world/FBMapDialog.h"
#include "client/game/scene/world/MainMapDialog.h"
#include "client/game/scene/world/MapItemRender.h"
#include "client/game/view/chat/component/ZRChatControllerComponent.h"
#include "client/game/view/dispark/DisparkControl.h"
#include "client/game/view/viewBase/MapWorldBase.h"
#include "engine/display/Image.h"

using namespace towntest;
using game::scene::world::MainMapDialog;
using game::view::city::CityFace;

TEST_F(Town, RetrieveAllLeadsToTheTownAtItsRightEnd) {
    if (!fs::exists(demoBundle())) GTEST_SKIP() << "demo bundle not built";
    ASSERT_TRUE(toTown());
    auto t = town();
    EXPECT_EQ(t->name(), "CityFace");
    EXPECT_FLOAT_EQ(t->offset(), t->minOffset());
    EXPECT_LT(t->minOffset(), 0);
    // Ten labels registered as unlock anchors, the money bar on the global layer.
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(
            game::view::dispark::DisparkControl::dicDisplay["house_label_" + std::to_string(i)].lock())
            << i;
    EXPECT_TRUE(game::common::ZRSession::layerGlobal()->getChildByName("moneyBar"));
    frames(24);
    // The first-recharge status (no recharge yet) keeps its button; the busy indicator is gone.
    EXPECT_FALSE(com::utils::ShowLoader::isShown());
    EXPECT_TRUE(t->icon->cityAticveBar->btn_fristpay->visible());
    // The bar is centred on the 960 wide screen and floored to a whole pixel: a width of 301 would
    // give 659 / 2 = 329.5, so x = 329.
    EXPECT_FLOAT_EQ(t->icon->cityAticveBar->x(), std::floor((960 - t->icon->cityAticveBar->width()) / 2));
    shot("town-city.png");
    // The money bar goes with the town.
    com::scene::SceneMgr::instance()->changeScene<game::scene::LoginScene>();
    // No frame is stepped after changeScene, so the bar has to be removed during the scene change
    // itself. It sits on the global layer, outside the town's own display tree, and would
    // otherwise stay on screen over the login scene.
    EXPECT_FALSE(game::common::ZRSession::layerGlobal()->getChildByName("moneyBar"));
}

TEST_F(Town, StoryBuildingOpensTheMapAndAStagePointTheStagePanel) {
    if (!fs::exists(demoBundle())) GTEST_SKIP() << "demo bundle not built";
    ASSERT_TRUE(toTown());
    frames(30);
    auto t = town();
    auto story = t->getHouseByName("effcet_mainline_house");
    ASSERT_TRUE(story);
    tap(*story);
    auto dialogs = com::dialog::DialogMgr::instance();
    ASSERT_TRUE(runUntil([&] { return dialogs->isShow<MainMapDialog>(); }));
    EXPECT_TRUE(t->isPaused());
    auto map = dialogs->getDlg<MainMapDialog>();
    // The names the scenario script walks.
    EXPECT_EQ(map->name(), "MainMapDialog");
    EXPECT_TRUE(map->getChildByName("mapClip"));
    EXPECT_EQ(map->pages().at(0)->layout()->name(), "Map_world_1Base");
    EXPECT_EQ(map->pages().at(0)->name(), "page_0");
    frames(12);
    shot("town-map.png");
    // A new player: chapter 1 only; "up" does nothing, "down" bounces and stays.
    EXPECT_EQ(map->index(), 0);
    tap(*map->nextBtn);
    // isMoving() is read straight after the tap, before a further frame, so this shows that no
    // slide was even started towards the locked chapter.
    EXPECT_FALSE(map->isMoving());
    EXPECT_EQ(map->index(), 0);

    auto page = map->pages().at(0);
    // The page shows chapter 1's drawn layout, its name on the title bar.
    auto layout = std::dynamic_pointer_cast<game::view::viewBase::MapWorldBase>(page->layout());
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->chapterId(), 1);
    EXPECT_EQ(layout->pointname->text(), page->data()->chapterName);
    EXPECT_TRUE(layout->bg->isFlattened());
    auto point = page->point(1);
    ASSERT_TRUE(point);
    // The marker is a child of the stage point the player has reached, so for a new player its
    // parent must be point 1 itself.
    EXPECT_TRUE(page->marker() && page->marker()->parent() == point.get());
    tap(*point);
    ASSERT_TRUE(map->figthView->visible());
    EXPECT_EQ(map->figthView->txt_pointName->text(), game::data::MainLineData::getPoint(1)->pointName);
    EXPECT_FALSE(map->btn_close->visible());
    frames(6);
    shot("town-stage-panel.png");

    // A locked point answers with the "onOpen" tip and its name.
    tap(*map->figthView->btn_close);
    EXPECT_FALSE(map->figthView->visible());
    tap(*page->point(2));
    EXPECT_FALSE(map->figthView->visible());
    EXPECT_EQ(tipText(),
              com::langue::Langue::getLangue("onOpen") + game::data::MainLineData::getPoint(2)->pointName);

    // Closing the map resumes the town.
    tap(*map->btn_close);
    // The dialog leaves over several frames, so the test waits for it to be gone before it looks
    // at the town.
    ASSERT_TRUE(runUntil([&] { return !dialogs->isShow<MainMapDialog>(); }));
    EXPECT_FALSE(t->isPaused());
    // Resuming hands the stopped animations back and empties the list. An entry left here would be
    // an animation that is still standing still.
    EXPECT_TRUE(t->pausedAnimations().empty());
}

TEST_F(Town, ALockedBuildingShowsItsTipAndTheGuildComesLater) {
    if (!fs::exists(demoBundle())) GTEST_SKIP() << "demo bundle not built";
    ASSERT_TRUE(toTown());
    frames(30);
    auto t = town();
    // onHouse is called directly with the building's name, so the building need not be scrolled
    // into view and no touch is involved.
    t->onHouse("effcet_hecheng");
    auto tips = com::langue::Langue::getLans("Open_Dispark_Tips");
    EXPECT_EQ(tipText(), "Opens after clearing stage 3");
    // A refused building must not pause the town: with no dialog opened, there is none whose
    // closing would resume it.
    EXPECT_FALSE(t->isPaused());
    t->onHouse("effcet_society_house");
    EXPECT_EQ(tipText(), com::langue::Langue::getLangue("functionWait"));
    // The hero hall opens over the paused town.
    t->onHouse("effcet_hero_house");
    EXPECT_TRUE(
        com::dialog::DialogMgr::instance()->isShow(com::dialog::DialogMgr::classByName("HeroDialog")));
    EXPECT_TRUE(t->isPaused());
}

TEST_F(Town, ASwipeGlidesAndSlowsFrameByFrame) {
    if (!fs::exists(demoBundle())) GTEST_SKIP() << "demo bundle not built";
    ASSERT_TRUE(toTown());
    frames(30);
    auto t = town();
    const float start = t->offset();
    // 300 pixels right within one frame: speed = 300 / 2 * (100 / dt).
    app->stage().processTouch(engine::TouchPhase::Began, 300, 600);
    // The frame between press and move makes the swipe last one frame, 1000 / 24 = 41.67 ms. The
    // speed is then 300 / 2 * (100 / 41.67) = 360.
    frame();
    app->stage().processTouch(engine::TouchPhase::Moved, 600, 600);
    app->stage().processTouch(engine::TouchPhase::Ended, 600, 600);
    const int speed = t->glideSpeed();
    const double dt = 1000.0 / 24;
    // The tolerance of 1 allows for truncation: a product a hair under 360 becomes 359. The loop
    // below starts from the speed actually measured, so it holds for either value.
    EXPECT_NEAR(speed, static_cast<int>(std::trunc(300 / 2.0 * (100.0 / dt))), 1);
    // The glide starts from the offset before the touch. Move and release fall into the same
    // frame, so the 300 pixels of finger travel are not added on top of the glide.
    float expected = start;
    int s = speed;
    std::vector<float> seen, want;
    // A model of the glide, compared position by position. Each frame first moves by the speed and
    // then cuts it to 85 percent, truncated: 360, 306, 260, 221 and so on. It ends once the speed
    // is 2 or less, or at once when the offset reaches 0, the left end.
    while (std::abs(s) > 2 && expected < 0) {
        expected = std::min(0.f, expected + static_cast<float>(s));
        s = expected >= 0 ? 0 : static_cast<int>(std::trunc(s * 0.85));
        frame();
        seen.push_back(t->offset());
        want.push_back(expected);
    }
    EXPECT_EQ(seen, want);
    EXPECT_LE(t->offset(), 0.f);
}

TEST_F(Town, ASwipeOfExactlyTheDistanceOrOfASecondDoesNotGlideAndADragFollowsTheFinger) {
    if (!fs::exists(demoBundle())) GTEST_SKIP() << "demo bundle not built";
    ASSERT_TRUE(toTown());
    frames(30);
    auto t = town();
    const int d = CityFace::MAX_DRAG_DIST();
    app->stage().processTouch(engine::TouchPhase::Began, 300, 600);
    // A travel of exactly MAX_DRAG_DIST is still not a swipe; the finger has to go further than
    // that.
    app->stage().processTouch(engine::TouchPhase::Ended, 300.f + static_cast<float>(d), 600);
    EXPECT_EQ(t->glideSpeed(), 0);
    app->stage().processTouch(engine::TouchPhase::Began, 300, 600);
    // 25 frames at 24 per second are about 1042 ms, just over a second. The 400 pixels that follow
    // would be far enough, as 300 are in the glide test, so it is the duration that rules the
    // glide out.
    frames(25);
    app->stage().processTouch(engine::TouchPhase::Ended, 700, 600);
    EXPECT_EQ(t->glideSpeed(), 0);

    // A slow drag moves the town by the finger's travel, never past the left end.
    const float start = t->offset();
    app->stage().processTouch(engine::TouchPhase::Began, 300, 600);
    app->stage().processTouch(engine::TouchPhase::Moved, 310, 600);
    frame();
    app->stage().processTouch(engine::TouchPhase::Moved, 350, 600);
    frame();
    // The travel counts from the first move and not from the press: 300 to 310 only sets the
    // reference, and 310 to 350 gives the 40.
    EXPECT_FLOAT_EQ(t->offset(), start + 40);
    for (int x = 400; x < 2400; x += 100) {
        // The modulo keeps the finger on the screen, between 10 and 810: x = 800 gives 810, and x
        // = 900 gives 10. Each wrap is a jump of 800 to the left, so the town is pushed towards
        // both ends and both limits of the offset are put to the test.
        app->stage().processTouch(engine::TouchPhase::Moved, static_cast<float>(x % 900 + 10), 600);
        frame();
    }
    frames(30);
    app->stage().processTouch(engine::TouchPhase::Ended, 900, 600);
    EXPECT_LE(t->offset(), 0.f);
    EXPECT_GE(t->offset(), t->minOffset());
}

TEST_F(Town, TheFoldButtonUnfoldsTheMenuBarInAFifthOfASecond) {
    if (!fs::exists(demoBundle())) GTEST_SKIP() << "demo bundle not built";
    // isInside is static and outlives the town. It has to be set before the town is built, because
    // the bar takes its starting position from it, and it is set to true again at the end for
    // whatever runs next.
    game::view::city::CityIcon::isInside = true;
    ASSERT_TRUE(toTown());
    frames(30);
    auto icon = town()->icon;
    // Folded, the bar is parked exactly one bar height above its place at y = 0.
    EXPECT_FLOAT_EQ(icon->cityMenubar->y(), -icon->cityMenubar->height());
    tap(*icon->btn_tcouh);
    EXPECT_FALSE(icon->btn_tcouh->visible());
    // A fifth of a second is 4.8 frames, so six are enough for the tween to end and the button to
    // come back.
    frames(6);
    EXPECT_FLOAT_EQ(icon->cityMenubar->y(), 0.f);
    EXPECT_TRUE(icon->btn_tcouh->visible());
    EXPECT_FALSE(game::view::city::CityIcon::isInside);
    // A locked hero atlas shows its tip and opens nothing.
    tap(*icon->cityMenubar->btn_pic);
    EXPECT_EQ(tipText(), "Opens after clearing stage 4");
    game::view::city::CityIcon::isInside = true;
}

TEST_F(Town, GuideHooksAnswerTheirControls) {
    if (!fs::exists(demoBundle())) GTEST_SKIP() << "demo bundle not built";
    ASSERT_TRUE(toTown());
    auto t = town();
    EXPECT_EQ(t->getGuideDisplay("下拉列表"), t->icon);
    EXPECT_EQ(t->getGuideDisplay("背包按钮"), t->icon->cityMenubar->btn_bag);
    EXPECT_EQ(t->getGuideDisplay("英雄之家"), t->getHouseByName("effcet_hero_house"));
    EXPECT_FALSE(t->getHouseByName("effcet_pvp_house"));  // a still building
    EXPECT_FALSE(t->getGuideDisplay("签到按钮"));
    EXPECT_TRUE(t->houseContainer()->touchable());
    EXPECT_FALSE(t->getGuideDisplay("主线按钮"));
    // The lookup has a side effect: it returns nothing for this name, yet it switches off touches
    // on the houses. That is why the container is checked before and after the call.
    EXPECT_FALSE(t->houseContainer()->touchable());
    auto tavern = t->getViewGuideDisplay("英雄酒馆");
    // The result is a std::any. The pointer form of any_cast yields null for another held type
    // instead of throwing, so a wrong type shows up as a failed assertion.
    ASSERT_TRUE(std::any_cast<engine::Ptr<engine::DisplayObject>>(&tavern));
    EXPECT_FALSE(t->icon->touchable());
}

TEST_F(Town, TheShowChatCallbackOpensTheChatPanelsOverTheTownAgain) {
    if (!fs::exists(demoBundle())) GTEST_SKIP() << "demo bundle not built";
    ASSERT_TRUE(toTown());
    using game::view::chat::component::ZRChatControllerComponent;
    // The panel is already there once the town is reached. Closing it first proves that the
    // callback creates one, and not that an old one was still around.
    ZRChatControllerComponent::close();
    ASSERT_FALSE(ZRChatControllerComponent::instance());
    game::manager::ZRFunctionManager::executeFunction("show_chat_Panel");
    auto chat = ZRChatControllerComponent::instance();
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->parent(), game::common::ZRSession::layerChat().get());
    EXPECT_TRUE(chat->visible());
}

// Every chapter's title bar, wherever its layout puts it, stays clear of the paging arrows and holds the
// chapter's name at its size; the index strip's labels stay readable. On the main line and in the dungeons.
TEST_F(Town, EveryChaptersTitleBarShowsItsNameClearOfTheArrows) {
    if (!fs::exists(demoBundle())) GTEST_SKIP() << "demo bundle not built";
    ASSERT_TRUE(toTown());
    frames(30);
    // Progress is moved on the client alone and before the map opens, since the map picks its
    // starting chapter from it. The value is far enough to unlock every main line chapter, which
    // the index assertion after opening confirms.
    game::managers::GameMgr::instance()->tollgateID = 327;
    auto dialogs = com::dialog::DialogMgr::instance();
    auto stage = &app->stage();
    // Checks the page the map currently shows; it takes the common base so that both maps can use
    // it. A failed ASSERT inside leaves only this lambda, and the walk goes on with the next
    // chapter.
    auto check = [&](game::scene::world::MapBase& map) {
        auto page = map.pages().at(static_cast<std::size_t>(map.index()));
        auto layout = std::dynamic_pointer_cast<game::view::viewBase::MapWorldBase>(page->layout());
        ASSERT_TRUE(layout);
        engine::Ptr<engine::DisplayObject> bar;
        for (int i = 0; i < layout->bg->numChildren(); ++i) {
            auto img = std::dynamic_pointer_cast<engine::Image>(layout->bg->getChildAt(i));
            // The bar is recognised by its size of 247 by 61 alone, so a change to that picture's
            // size has to be followed here.
            if (img && img->width() == 247 && img->height() == 61) bar = img;  // the title bar
        }
        ASSERT_TRUE(bar) << layout->chapterId();
        // Bar, arrows and clip have different parents, so all boxes are taken in stage coordinates
        // before they are compared.
        const auto barBox = bar->getBounds(stage);
        for (const auto& arrow : {map.lastBtn, map.nextBtn}) {
            const auto box = arrow->getBounds(stage);
            EXPECT_TRUE(box.intersection(barBox).isEmpty())
                << "chapter " << layout->chapterId() << ": " << arrow->name() << " at " << box.x << ","
                << box.y << " on the title bar at " << barBox.x << "," << barBox.y;
            // and still over the map
            const auto clip = map.getChildByName("mapClip")->getBounds(stage);
            EXPECT_GE(box.x, clip.x) << layout->chapterId();
            EXPECT_LE(box.right(), clip.right()) << layout->chapterId();
        }
        const auto& name = layout->pointname;
        EXPECT_LE(name->textBounds().width, barBox.width) << layout->pointname->text();
        // The field can shrink its text to fit. A used size equal to the format's size means the
        // name fitted without that.
        EXPECT_FLOAT_EQ(name->usedFontSize(), name->format().size) << name->text();
        auto strip = map.mapItem;
        std::vector<engine::Ptr<engine::TextField>> labels{strip->itemBtn->txt};
        for (const auto& [n, label] : strip->labels) labels.push_back(label);
        for (const auto& label : labels) {
            if (label->text().empty()) continue;
            EXPECT_GE(label->usedFontSize(), 11) << "\"" << label->text() << "\" in the index strip";
        }
    };
    dialogs->open<MainMapDialog>();
    ASSERT_TRUE(runUntil([&] { return dialogs->isShow<MainMapDialog>(); }));
    auto map = dialogs->getDlg<MainMapDialog>();
    ASSERT_EQ(map->index(), static_cast<int>(map->pages().size()) - 1);
    // Walks from the last chapter down to the first. The check comes before the exit so that
    // chapter 0 is covered too, and each slide must end before the next changePage, which is
    // dropped while the map is moving.
    for (;;) {
        check(*map);
        if (map->index() == 0) break;
        map->changePage("down");
        ASSERT_TRUE(runUntil([&] { return !map->isMoving(); }));
    }
    tap(*map->btn_close);
    ASSERT_TRUE(runUntil([&] { return !dialogs->isShow<MainMapDialog>(); }));

    dialogs->open<game::scene::world::FBMapDialog>();
    ASSERT_TRUE(runUntil([&] { return dialogs->isShow<game::scene::world::FBMapDialog>(); }));
    auto dungeons = dialogs->getDlg<game::scene::world::FBMapDialog>();
    // Rewinds to the first dungeon, wherever the map opened, so that the walk upwards below covers
    // every page once.
    while (dungeons->index() > 0) {
        dungeons->changePage("down");
        ASSERT_TRUE(runUntil([&] { return !dungeons->isMoving(); }));
    }
    for (;;) {
        check(*dungeons);
        // Stops on the last page: another "up" there only bounces, and the index would never
        // advance.
        if (dungeons->index() + 1 >= static_cast<int>(dungeons->pages().size())) break;
        dungeons->changePage("up");
        ASSERT_TRUE(runUntil([&] { return !dungeons->isMoving(); }));
    }
}
