#include <algorithm>

#include "TownFixture.h"
#include "client/game/data/DisparkData.h"
#include "client/game/data/MainLineData.h"
#include "client/game/data/TollgateData.h"
#include "client/game/dialog/ResignDlg.h"
#include "client/game/manager/ZRFunctionManager.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/managers/ZRTollgateInfoManager.h"
#include "client/game/scene/ZRGiftTollgateComponent.h"
#include "client/game/scene/world/FBMapDialog.h"
#include "client/game/scene/world/MainMapDialog.h"
#include "client/game/view/city/TownScreens.h"
#include "client/game/view/dispark/DisparkControl.h"
#include "client/game/view/sweep/SweepDia.h"
#include "devserver/Player.h"
#include "devserver/Rules.h"

using namespace towntest;
using game::managers::GameMgr;
using game::scene::world::FBMapDialog;
using game::scene::world::MainMapDialog;

namespace {

// Moves the progress of the player on both sides, as a battle would.
void progress(devserver::Player& p, int tollgateID) {
    p.tollgateid = tollgateID;
    GameMgr::instance()->tollgateID = tollgateID;
}

}  // namespace

// Pauses are not counted: each one adds what still runs to one list, and one resume restarts it all, so two
// pauses and one resume leave every animation running. The map resumes the town when it closes, opened with
// a close function or without one.
TEST_F(Town, PausesAddToOneListAndOneResumeRestartsThemAll) {
    if (!fs::exists(demoBundle())) GTEST_SKIP() << "demo bundle not built";
    ASSERT_TRUE(toTown());
    frames(30);
    auto t = town();
    auto dialogs = com::dialog::DialogMgr::instance();
    auto& juggler = app->juggler();
    auto clouds = t->houseContainer()->clouds();
    ASSERT_GE(clouds.size(), 2u);
    auto cloud = clouds[0], late = clouds[1];
    ASSERT_TRUE(juggler.contains(cloud.get()));
    ASSERT_TRUE(juggler.contains(late.get()));
    juggler.remove(late.get());  // it starts only after the first pause

    t->onHouse("effcet_mainline_house");
    ASSERT_TRUE(dialogs->isShow<MainMapDialog>());
    EXPECT_TRUE(t->isPaused());
    EXPECT_FALSE(juggler.contains(cloud.get()));
    EXPECT_FALSE(t->icon->cityMenubar->visible());
    EXPECT_TRUE(game::common::ZRSession::layerGlobal()->getChildByName("moneyBar")->visible());
    // The still town is drawn as one cached picture of the screen, not of the whole town's width.
    frames(1);
    ASSERT_TRUE(t->isFlattened());
    ASSERT_TRUE(t->flattenedTexture());
    EXPECT_LE(t->flattenedTexture()->width(), 960.f);
    EXPECT_GT(t->houseContainer()->width(), 960.f);
    // The map's page is cached while the stage panel covers it.
    auto map = dialogs->getDlg<MainMapDialog>();
    map->openStage(game::data::MainLineData::getPoint(1));
    frames(1);
    ASSERT_TRUE(map->pageContainer()->flattenedTexture());
    EXPECT_LE(map->pageContainer()->flattenedTexture()->height(), MainMapDialog::PITCH);
    tap(*map->figthView->btn_close);
    EXPECT_FALSE(map->pageContainer()->isFlattened());

    // A second pause over the map takes what has started since into the same list.
    juggler.add(late);
    auto notice = game::view::city::TownScreens::open("NoticeDlg", true);
    ASSERT_TRUE(notice);
    EXPECT_FALSE(juggler.contains(late.get()));
    const auto& list = t->pausedAnimations();
    EXPECT_EQ(std::count(list.begin(), list.end(), cloud), 1);
    EXPECT_EQ(std::count(list.begin(), list.end(), late), 1);
    // One resume, the notice's close function, restarts both pauses' animations.
    notice->_cancelFunction({});
    EXPECT_FALSE(t->isPaused());
    EXPECT_FALSE(t->isFlattened());
    EXPECT_TRUE(t->icon->cityMenubar->visible());
    EXPECT_TRUE(juggler.contains(cloud.get()));
    EXPECT_TRUE(juggler.contains(late.get()));
    EXPECT_TRUE(t->pausedAnimations().empty());
    dialogs->deleteDlg(notice.get());

    // The map's close button runs the opener's close function and then resumes the town itself, whether the
    // opener's function does (the way back from a battle opens it without one) or not.
    int closed = 0;
    for (const bool withFunction : {false, true}) {
        SCOPED_TRACE(withFunction ? "with a close function" : "without a close function");
        dialogs->closeAllDialog();
        com::dialog::IDialog::Callback cancel;
        if (withFunction) cancel = [&](const std::any&) { ++closed; };
        dialogs->openByName("MainMapDialog", {}, {}, cancel);
        game::manager::ZRFunctionManager::executeFunction("stop_city_animatable");
        EXPECT_FALSE(juggler.contains(cloud.get()));
        ASSERT_TRUE(runUntil([&] { return !dialogs->getDlg<MainMapDialog>()->isViewTweening; }));
        tap(*dialogs->getDlg<MainMapDialog>()->btn_close);
        ASSERT_TRUE(runUntil([&] { return !dialogs->isShow<MainMapDialog>(); }));
        EXPECT_FALSE(t->isPaused());
        EXPECT_TRUE(juggler.contains(cloud.get()));
    }
    EXPECT_EQ(closed, 1);
}

TEST_F(Town, MapPagingIsLimitedByProgressAndTheDungeonMapIsNot) {
    if (!fs::exists(demoBundle())) GTEST_SKIP() << "demo bundle not built";
    ASSERT_TRUE(toTown());
    frames(10);
    auto* p = server->world().find("town@mail.com");
    ASSERT_TRUE(p);
    progress(*p, 35);  // chapter 3
    auto dialogs = com::dialog::DialogMgr::instance();
    game::view::city::TownScreens::open("MainMapDialog", true);
    auto map = dialogs->getDlg<MainMapDialog>();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->index(), 2);
    EXPECT_EQ(map->mapItem->itemBtn->txt->text(), "Chapter 3");
    EXPECT_EQ(map->mapItem->label(8)->text(), "Chapter 2");
    // Chapter 4 is listed, closed, and the map does not page there.
    EXPECT_EQ(map->mapItem->label(10)->text(), "Chapter 4");
    EXPECT_EQ(map->mapItem->label(10)->format().color, game::scene::world::MapItemList::CLOSED_COLOR);
    map->changePage("up");
    EXPECT_FALSE(map->isMoving());
    map->changePage("down");
    EXPECT_TRUE(map->isMoving());
    EXPECT_EQ(map->index(), 1);
    map->changePage("down");  // dropped during the slide
    EXPECT_EQ(map->index(), 1);
    frames(10);
    EXPECT_FALSE(map->isMoving());
    EXPECT_FALSE(map->pages()[2]->visible());
    // Left on chapter 2, the map reopens there.
    dialogs->closeAllDialog();
    game::view::city::TownScreens::open("MainMapDialog", true);
    EXPECT_EQ(dialogs->getDlg<MainMapDialog>()->index(), 1);
    // With the progress back in chapter 1, "up" from chapter 1 does nothing.
    dialogs->closeAllDialog();
    progress(*p, 3);
    MainMapDialog::_isCache = false;
    game::view::city::TownScreens::open("MainMapDialog", true);
    EXPECT_EQ(map->index(), 0);
    map->changePage("up");
    EXPECT_EQ(map->index(), 0);
    EXPECT_EQ(map->mapItem->label(10)->format().color, game::scene::world::MapItemList::CLOSED_COLOR);
    dialogs->closeAllDialog();

    // The dungeon map pages to every dungeon chapter; the last one bounces.
    game::view::city::TownScreens::open("FBMapDialog", true);
    auto fb = dialogs->getDlg<FBMapDialog>();
    ASSERT_TRUE(fb);
    const auto& dungeons = game::data::MainLineData::fbList;
    EXPECT_EQ(fb->pages().size(), dungeons.size());
    ASSERT_GE(dungeons.size(), 2u);
    EXPECT_EQ(fb->index(), 0);
    for (std::size_t k = 1; k < dungeons.size(); ++k) {
        fb->changePage("up");
        frames(10);
    }
    const int last = static_cast<int>(dungeons.size()) - 1;
    EXPECT_EQ(fb->index(), last);
    fb->changePage("up");
    EXPECT_TRUE(fb->isMoving());
    EXPECT_EQ(fb->index(), last);
    EXPECT_EQ(fb->mapItem->itemBtn->txt->text(), dungeons.back()->chapterName);
}

TEST_F(Town, SweepOverTheStandInServerAndOneStaminaOfferPerTap) {
    if (!fs::exists(demoBundle())) GTEST_SKIP() << "demo bundle not built";
    ASSERT_TRUE(toTown());
    frames(10);
    auto* p = server->world().find("town@mail.com");
    ASSERT_TRUE(p);
    progress(*p, 12);
    p->stars[6] = 7;  // boss 6, won with three stars
    devserver::Rules::give(server->tables(), *p, 12, 3);
    game::data::TollgateData::hash.getValue(6)->nightmare_star = 7;
    auto gm = GameMgr::instance();
    gm->vip = 1;
    gm->tired = p->tired;
    auto dialogs = com::dialog::DialogMgr::instance();
    game::view::city::TownScreens::open("MainMapDialog", true);
    auto map = dialogs->getDlg<MainMapDialog>();
    map->openStage(game::data::MainLineData::getPoint(6));
    frames(2);
    const int before = p->tired;
    tap(*map->figthView->sdBtn_Scale9Button);
    ASSERT_TRUE(runUntil([&] { return p->tired < before && gm->tired == p->tired; }));
    EXPECT_EQ(p->tired, before - game::data::TollgateData::hash.getValue(6)->tired);
    // The result opens over the map; its button takes it away.
    auto result = dialogs->getDlg<game::view::sweep::SweepDia>();
    ASSERT_TRUE(result);
    tap(*result->ok_Scale9Button);
    frames(2);

    // Short of stamina for ten: the offer opens, and a second tap does not add a second OK handler.
    gm->tired = 5;
    tap(*map->figthView->sdBtns_Scale9Button);
    tap(*map->figthView->sdBtns_Scale9Button);
    auto offer = dialogs->getDlg<game::dialog::ResignDlg>();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->onResign.numListeners(), 1u);
}

TEST_F(Town, TheTollgateGiftIsClaimedFromTheServerAndMovesToTheNextMilestone) {
    if (!fs::exists(demoBundle())) GTEST_SKIP() << "demo bundle not built";
    ASSERT_TRUE(toTown());
    frames(10);
    auto* p = server->world().find("town@mail.com");
    ASSERT_TRUE(p);
    progress(*p, 16);  // chapter 1 passed
    p->tollgateprize = 1;
    auto manager = game::managers::ZRTollgateInfoManager::instance();
    manager->setCurrent_TollgateID(1);
    EXPECT_TRUE(manager->isGetGift());
    auto t = town();
    t->icon->updateBadges();
    EXPECT_TRUE(t->icon->hasBadge("gift"));
    tap(*t->icon->cityAticveBar->btn_giftButton);
    auto gift = com::dialog::DialogMgr::instance()->getDlg<game::scene::ZRGiftTollgateComponent>();
    ASSERT_TRUE(gift);
    frames(12);
    EXPECT_EQ(gift->txt_tolltage_num->text(), "15/15");
    EXPECT_EQ(gift->txt_0->text(), "x 1000");
    EXPECT_EQ(gift->revealList().size(), 2u);  // coins and diamonds; the item has no reveal icon
    const int coin = p->coin;
    tap(*gift->getGift_Scale9Button);
    ASSERT_TRUE(runUntil([&] { return manager->current_TollgateID() == 2; }));
    EXPECT_EQ(p->coin, coin + 1000);
    EXPECT_FALSE(manager->isGetGift());
    frames(20);
    EXPECT_EQ(gift->txt_tolltage_num->text(), "15/30");
    EXPECT_FALSE(t->icon->hasBadge("gift"));
}

TEST_F(Town, UsingAMarkedFunctionReportsItSeenToTheServer) {
    if (!fs::exists(demoBundle())) GTEST_SKIP() << "demo bundle not built";
    ASSERT_TRUE(toTown());
    frames(10);
    auto* p = server->world().find("town@mail.com");
    ASSERT_TRUE(p);
    progress(*p, 4);
    auto control = game::view::dispark::DisparkControl::instance();
    game::data::DisparkData::hash.getValue(1)->statue = 1;
    control->addDisparkHandler(1);
    auto label = game::view::dispark::DisparkControl::dicDisplay["house_label_5"].lock();
    ASSERT_TRUE(label && label->getChildByName("hoseDisparkIcon"));
    control->removeDisparkHandler(1);
    // The smithy's own tab is not built yet: the label's marker goes, the state stays and nothing is sent.
    EXPECT_FALSE(label->getChildByName("hoseDisparkIcon"));
    EXPECT_EQ(game::data::DisparkData::hash.getValue(1)->statue, 1u);
    control->addDisparkHandler(11);
    ASSERT_TRUE(game::view::dispark::DisparkControl::dicDisplay["house_label_0"].lock()->getChildByName(
        "hoseDisparkIcon"));
    control->removeDisparkHandler(11);
    ASSERT_TRUE(runUntil([&] { return p->duz[11] == 2; }));
}
