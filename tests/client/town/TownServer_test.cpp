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

TEST_F(Town, EveryCoveringDialogPausesAndResumesTheTownOnceHoweverTheyStack) {
    if (!fs::exists(demoBundle())) GTEST_SKIP() << "demo bundle not built";
    ASSERT_TRUE(toTown());
    frames(30);
    auto t = town();
    auto dialogs = com::dialog::DialogMgr::instance();
    auto& juggler = app->juggler();
    auto cloud = t->houseContainer()->clouds().front();
    ASSERT_TRUE(juggler.contains(cloud.get()));

    t->onHouse("effcet_mainline_house");
    ASSERT_TRUE(dialogs->isShow<MainMapDialog>());
    EXPECT_FALSE(juggler.contains(cloud.get()));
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
    EXPECT_FALSE(t->icon->cityMenubar->visible());
    EXPECT_TRUE(game::common::ZRSession::layerGlobal()->getChildByName("moneyBar")->visible());
    // A second covering screen over the map, closed first: the town stays paused under the map.
    auto notice = game::view::city::TownScreens::open("NoticeDlg", true);
    ASSERT_TRUE(notice);
    EXPECT_EQ(t->pausesDone(), 1);
    notice->_cancelFunction({});
    notice->_cancelFunction({});
    dialogs->deleteDlg(notice.get());
    EXPECT_TRUE(t->isPaused());
    EXPECT_EQ(t->resumesDone(), 0);
    // Closing the map (its close function and its own leaving both run) resumes once.
    tap(*dialogs->getDlg<MainMapDialog>()->btn_close);
    ASSERT_TRUE(runUntil([&] { return !dialogs->isShow<MainMapDialog>(); }));
    EXPECT_FALSE(t->isPaused());
    EXPECT_FALSE(t->isFlattened());
    EXPECT_EQ(t->resumesDone(), 1);
    EXPECT_TRUE(juggler.contains(cloud.get()) || !cloud->isOnStage());

    // The way back from a battle: the map opened without a close function, then the pause; closing all
    // dialogs resumes it too.
    dialogs->openByName("MainMapDialog");
    game::manager::ZRFunctionManager::executeFunction("stop_city_animatable");
    game::view::city::TownScreens::open("NoticeDlg", true);
    EXPECT_EQ(t->pauseDepth(), 2);
    dialogs->closeAllDialog();
    EXPECT_FALSE(t->isPaused());
    EXPECT_EQ(t->pausesDone(), 2);
    EXPECT_EQ(t->resumesDone(), 2);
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
