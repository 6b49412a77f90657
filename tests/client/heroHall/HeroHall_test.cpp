#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/dragDrop/DragDropManager.h"
#include "client/com/singleton/AccountState.h"
#include "client/com/view/EventType.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/game/data/ExpData.h"
#include "client/game/data/PurgeData.h"
#include "client/game/data/StarData.h"
#include "client/game/dialog/ResignDlg.h"
#include "client/game/view/comm/HeroInfoDialog.h"
#include "client/game/view/comm/HeroPriceDialog.h"
#include "client/game/view/dispark/DisparkControl.h"
#include "client/game/view/heroHall/HeroDialog.h"
#include "client/game/view/heroHall/NewHeroList.h"
#include "client/game/view/heroHall/render/HeroCardShow.h"
#include "client/game/view/heroHall/render/HeroIconRender.h"
#include "client/game/view/heroHall/render/HeroListRender.h"
#include "client/game/view/heroHall/render/HeroStatRows.h"
#include "client/game/view/heroHall/render/StarBarRender.h"
#include "client/game/view/heroHall/view/AdvanceView.h"
#include "client/game/view/heroHall/view/EquimentView.h"
#include "client/game/view/heroHall/view/HeroRisingStarView.h"
#include "client/game/view/viewBase/ZRUIFastBuyBase.h"
#include "client/game/view/widget/EquipInfoDlg.h"
#include "client/heroHall/HallFixture.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/List.h"
#include "engine/ui/ListCollection.h"

namespace halltest {
namespace {

using game::data::HeroData;
using game::view::heroHall::HeroDialog;
using game::view::heroHall::render::HeroListRender;
using game::view::heroHall::view::AdvanceView;
using game::view::heroHall::view::EquimentView;
using game::view::heroHall::view::HeroRisingStarView;

constexpr int kHero = 30005;  // the demo's starting hero

std::string textOf(const com::view::Clickable& v, const std::string& field) {
    auto t = std::dynamic_pointer_cast<engine::TextField>(v.getField(field));
    return t ? t->text() : "<no field " + field + ">";
}
std::uint32_t colorOf(const com::view::Clickable& v, const std::string& field) {
    auto t = std::dynamic_pointer_cast<engine::TextField>(v.getField(field));
    return t ? t->format().color : 0;
}

using HallUnit = Hall;

// Material, its owned count against the need (green when enough), the price and the "+" gains, from the
// demo purge table; the top quality shows the notice and no gains.
TEST_F(HallUnit, AdvanceTabShowsTheNextQualitysMaterialPriceAndGains) {
    struct Case {
        int quality, ownedStones;
        std::string count;
        std::uint32_t color;
        std::string price;
        bool button;
    };
    const Case cases[] = {
        {1, 4, "4/4", 0x00FF00, "500", true},  // exactly enough
        {1, 3, "3/4", 0xFF0000, "500", true},  // one short
        {6, 5, "5/5", 0x00FF00, "30000", true},
        {7, 0, "", 0, "", false},  // top quality
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("quality " + std::to_string(c.quality) + ", stones " + std::to_string(c.ownedStones));
        game::data::WidgetData::hash.clear();
        auto hero = owned(1, kHero, 10, c.quality);
        const auto cost = AdvanceView::costOf(c.quality);
        if (c.ownedStones > 0) item(900, cost->material, c.ownedStones);
        auto view = com::view::Clickable::create<AdvanceView>();
        panelLayer->addChild(view);
        view->updata(hero);
        EXPECT_EQ(view->advanceBtn_Scale9Button->visible(), c.button);
        EXPECT_EQ(view->maxTis2->visible(), !c.button);
        EXPECT_EQ(view->getField("lock")->visible(), !c.button);
        if (c.button) {
            EXPECT_EQ(textOf(*view, "advanceNum"), c.count);
            EXPECT_EQ(colorOf(*view, "advanceNum"), c.color);
            EXPECT_EQ(textOf(*view, "advanceGlod"), c.price);
            // The gain of each stat is the grown raised base minus the grown base (shown unsigned).
            const auto gains = hero->getNextPurgePropertys(hero->getUpQuality());
            EXPECT_EQ(textOf(*view, "attackAddValue"), std::to_string(static_cast<std::uint32_t>(gains[0])));
            EXPECT_EQ(textOf(*view, "hpAddValue"), std::to_string(static_cast<std::uint32_t>(gains[1])));
            EXPECT_GT(gains[0], 0);
            EXPECT_TRUE(view->getField("add_0")->visible());
        } else {
            EXPECT_EQ(textOf(*view, "attackAddValue"), "");
            EXPECT_FALSE(view->getField("add_0")->visible());
        }
        EXPECT_EQ(textOf(*view, "attackValue"), std::to_string(static_cast<std::uint32_t>(hero->attack)));
        view->removeFromParent(true);
    }
}

// Each screen with stat rows names its ten "+" marks from its own first number and its three row backs
// bgImage0 to bgImage2 (drawn at half opacity), so the names the screens are read by stay put.
TEST_F(HallUnit, StatRowsNameTheirMarksAndBacksAsEachScreenIsReadBy) {
    using namespace game::view;
    struct Case {
        const char* screen;
        engine::Ptr<com::view::Clickable> view;
        int firstMark;
    };
    const Case cases[] = {
        {"advance tab", com::view::Clickable::create<AdvanceView>(), 0},
        {"star tab", com::view::Clickable::create<HeroRisingStarView>(), 0},
        {"hero details", com::view::Clickable::create<comm::HeroInfoDialog>(), 0},
        {"advance result", com::view::Clickable::create<comm::HeroPriceDialog>(), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        for (int n = c.firstMark; n < c.firstMark + 10; ++n) {
            auto mark =
                std::dynamic_pointer_cast<engine::TextField>(c.view->getField("add_" + std::to_string(n)));
            ASSERT_TRUE(mark) << "add_" << n;
            EXPECT_EQ(mark->text(), "+");
        }
        EXPECT_FALSE(c.view->getField("add_" + std::to_string(c.firstMark + 10)));
        if (c.firstMark > 0) {
            EXPECT_FALSE(c.view->getField("add_" + std::to_string(c.firstMark - 1)));
        }
        for (int n = 0; n < 3; ++n) {
            auto back = std::dynamic_pointer_cast<engine::Scale9Image>(
                c.view->getField("bgImage" + std::to_string(n)));
            ASSERT_TRUE(back) << "bgImage" << n;
            EXPECT_FLOAT_EQ(back->alpha(), 0.5f);
        }
        c.view->dispose();
    }
}

TEST_F(HallUnit, AdvanceGradeLabelsFollowTheQualityTiers) {
    const std::tuple<int, std::string, std::string> cases[] = {
        {1, "", ""}, {3, "+ 1", ""}, {5, "+ 1", "+ 2"}, {6, "+ 2", ""}};
    auto view = com::view::Clickable::create<AdvanceView>();
    panelLayer->addChild(view);
    for (const auto& [quality, now, next] : cases) {
        SCOPED_TRACE(quality);
        view->updata(owned(1, kHero, 1, quality));
        EXPECT_EQ(view->hero_jie0->text(), now);
        EXPECT_EQ(view->hero_jie1->text(), next);
    }
}

// A short material opens its information on a look-only copy and asks nothing; enough of it asks with
// the price put into the coin text.
TEST_F(HallUnit, AdvanceButtonLooksUpAShortMaterialElseAsksWithThePrice) {
    auto hero = owned(1, kHero, 10, 1);
    item(900, 10001, 2);
    auto view = com::view::Clickable::create<AdvanceView>();
    panelLayer->addChild(view);
    view->updata(hero);
    auto dialogs = com::dialog::DialogMgr::instance();
    view->advanceBtn_Scale9Button->dispatchEventWith(engine::Event::TRIGGERED);
    auto info = dialogs->getDlg<game::view::widget::EquipInfoDlg>();
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->goods()->isPack);
    EXPECT_TRUE(game::data::Goods::goods.getValue(10001)->isPack);  // the table row stays as it was
    EXPECT_FALSE(dialogs->getDlg<game::dialog::ResignDlg>());
    dialogs->closeAllDialog();

    item(901, 10001, 2);  // two stacks: 2 + 2 reach the four needed
    view->advanceBtn_Scale9Button->dispatchEventWith(engine::Event::TRIGGERED);
    auto ask = dialogs->getDlg<game::dialog::ResignDlg>();
    ASSERT_TRUE(ask);
    EXPECT_NE(textOf(*ask, "txt_info").find("500"), std::string::npos) << textOf(*ask, "txt_info");
}

// Souls against the next star's need (the bar full from the need on), the price, and the top star.
TEST_F(HallUnit, StarTabShowsSoulsAndPriceOfTheNextStarFromTheDemoTable) {
    struct Case {
        int foster, souls;
        std::string percent, price;
        float bar;
    };
    const Case cases[] = {
        {0, 3, "3/10", "1000", 273 * 0.3f}, {0, 12, "12/10", "1000", 273},     {3, 0, "0/40", "200", 0},
        {4, 50, "50/50", "250", 273},       {5, 7, "Top star reached", "", 0},
    };
    auto view = com::view::Clickable::create<HeroRisingStarView>();
    panelLayer->addChild(view);
    for (const auto& c : cases) {
        SCOPED_TRACE("stars " + std::to_string(c.foster) + ", souls " + std::to_string(c.souls));
        game::data::WidgetData::hash.clear();
        if (c.souls) item(900, kHero, c.souls);
        auto hero = owned(1, kHero, 5, 1, c.foster);
        view->updata(hero);
        EXPECT_EQ(view->txt_percent->text(), c.percent);
        EXPECT_EQ(view->text_coinValue->text(), c.price);
        ASSERT_TRUE(view->bar->clipRect());
        EXPECT_NEAR(view->bar->clipRect()->width, c.bar, 0.01);
        EXPECT_EQ(view->starNext->numChildren(), std::min(5, c.foster + 1));
        EXPECT_EQ(view->starNow->numChildren(), c.foster);
        EXPECT_EQ(view->getField("add_0")->visible(), c.foster < 5);
    }
}

TEST_F(HallUnit, StarButtonWithShortSoulsOpensTheSoulAndSendsNothing) {
    auto hero = owned(1, kHero, 5, 1, 0);
    item(900, kHero, 9);
    auto view = com::view::Clickable::create<HeroRisingStarView>();
    panelLayer->addChild(view);
    view->updata(hero);
    view->sxBtn_Scale9Button->dispatchEventWith(engine::Event::TRIGGERED);
    auto info = com::dialog::DialogMgr::instance()->getDlg<game::view::widget::EquipInfoDlg>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->goods()->type, kHero);
    EXPECT_EQ(info->goods()->Price, 0);
    EXPECT_TRUE(game::data::Goods::goods.getValue(kHero)->isPack);
}

// The slot grid marks a better owned item only when one fits: by limit level, weapon kind and seat.
TEST_F(HallUnit, SlotsMarkABetterItemByLimitLevelAndWeaponKind) {
    auto heroRow = HeroData::hero.getValue(kHero);
    const int weapon = heroRow->weapon;
    const int sword = 100001 + 10 * weapon, fine = sword + 1;  // the demo's weapons of that kind
    const int otherKind = 100001 + 10 * (weapon % 4 + 1);
    struct Case {
        int level;
        std::vector<int> bag;
        bool weaponMark, neckMark;
        int best;  // the item type the weapon seat would take, 0 for none
    };
    const Case cases[] = {
        {1, {}, false, false, 0},
        {1, {otherKind}, false, false, 0},  // another weapon kind never fits
        {1, {fine}, false, false, 0},       // needs level 10
        {1, {sword, fine}, true, false, sword},
        {10, {sword, fine}, true, false, fine},
        {1, {100121}, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", bag of " + std::to_string(c.bag.size()));
        game::data::WidgetData::hash.clear();
        int id = 500;
        for (int type : c.bag) item(id++, type);
        auto hero = owned(1, kHero, c.level);
        const auto seats = hero->getHeroCurrEquipList();
        ASSERT_EQ(seats.size(), 5u);
        EXPECT_EQ(seats[0]->hasBestEquip, c.weaponMark);
        EXPECT_EQ(seats[1]->hasBestEquip, c.neckMark);
        auto best = seats[0]->getBestEquipByHero(*hero);
        EXPECT_EQ(best ? best->type : 0, c.best);
    }
}

TEST_F(HallUnit, ExperienceBarIsFullWithoutALevelRowAndTruncatesThePercentage) {
    const std::tuple<double, double, float, std::string> cases[] = {
        {0, 100, 0, "0%"},      {50, 200, 40, "25%"}, {999, 1000, 159.84f, "99%"},
        {100, 100, 160, "N/A"}, {30, 0, 160, "N/A"},  // no row for the top level
        {-5, 100, 0, "0%"}};
    for (const auto& [exp, need, fill, text] : cases) {
        SCOPED_TRACE(std::to_string(exp) + " of " + std::to_string(need));
        EXPECT_NEAR(EquimentView::expFill(exp, need), fill, 0.01);
        EXPECT_EQ(EquimentView::expText(exp, need), text);
    }
}

// Heroes by power, blank cells up to the slot count, then the buy cell while the next slot has a price.
TEST_F(HallUnit, HeroListOrdersByPowerPadsToTheSlotsAndEndsWithTheBuyCell) {
    auto a = owned(1, 30001, 1), b = owned(2, 30002, 20), c = owned(3, 30003, 5);
    auto gm = game::managers::GameMgr::instance();
    auto& prices = game::managers::HeroDataMgr::list_heroGrid;
    prices.clear();
    prices.put(9, 100);
    auto cells = HeroListRender::content();
    ASSERT_EQ(cells.size(), 9u);
    std::vector<std::uint32_t> powers;
    for (int i = 0; i < 3; ++i) powers.push_back(cells[i]->getPower());
    EXPECT_TRUE(std::is_sorted(powers.rbegin(), powers.rend()));
    EXPECT_EQ(cells[0], b);
    for (int i = 3; i < 8; ++i) EXPECT_EQ(cells[i]->id, 0);
    EXPECT_EQ(cells[8]->id, -1);

    game::view::heroHall::render::HeroIconRender buy;
    buy.setHero(cells[8]);
    EXPECT_EQ(buy.txt_open->text(), "3/8");
    EXPECT_TRUE(buy.txt_desopen->visible());
    EXPECT_EQ(buy.txt_desopen->text(), "Expand");

    gm->hero_gridCount = 2;  // more heroes than slots: no blank cell
    prices.put(3, 60);
    cells = HeroListRender::content();
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[3]->id, -1);
    buy.setHero(cells[3]);
    EXPECT_EQ(buy.txt_open->text(), "3/2");

    prices.clear();  // no price for the next slot: no buy cell
    EXPECT_EQ(HeroListRender::content().size(), 3u);
}

// The scroll positions of both hero rows belong to the device: a logout keeps them.
TEST_F(HallUnit, BothHeroRowsKeepTheirScrollPositionAcrossALogout) {
    HeroListRender::POSTION = 250;
    game::view::heroHall::NewHeroList::POSTION = 120;
    com::singleton::AccountState::resetAll();
    EXPECT_EQ(HeroListRender::POSTION, 250);
    EXPECT_EQ(game::view::heroHall::NewHeroList::POSTION, 120);
    HeroListRender::POSTION = 0;
    game::view::heroHall::NewHeroList::POSTION = 0;
}

TEST_F(HallUnit, TheBuyCellAsksForTheNextSlotWithItsPriceAndNumber) {
    owned(1, kHero);
    game::managers::HeroDataMgr::list_heroGrid.clear();
    game::managers::HeroDataMgr::list_heroGrid.put(9, 100);
    auto list = com::view::Clickable::create<HeroListRender>(false);
    list->buyHeroGrid();
    auto ask = com::dialog::DialogMgr::instance()->getDlg<game::dialog::ResignDlg>();
    ASSERT_TRUE(ask);
    EXPECT_EQ(textOf(*ask, "txt_info"), "Buy hero slot 9 for 100 diamonds?");
}

// The formation's list is the hall's list in a virtual row: empty cells up to the slots, the buy cell
// counting heroes and slots, renderers only for what is in view, and the one highlight on the chosen hero,
// never on a cell chosen while the row scrolls.
TEST_F(HallUnit, FormationListPadsVirtualisesAndHighlightsTheChosenHeroOnly) {
    using game::view::heroHall::NewHeroList;
    using game::view::heroHall::render::HeroIconRender;
    owned(1, 30001, 1);
    owned(2, 30002, 20);
    owned(3, 30003, 5);
    auto gm = game::managers::GameMgr::instance();
    auto& prices = game::managers::HeroDataMgr::list_heroGrid;
    prices.clear();
    prices.put(9, 100);
    auto list = com::view::Clickable::create<NewHeroList>(true);
    EXPECT_FALSE(list->heroAt(0)) << "the formation's list fills when it reaches the stage";
    panelLayer->addChild(list);
    list->validate();
    ASSERT_TRUE(list->list_hero->dataProvider());
    EXPECT_EQ(list->list_hero->dataProvider()->size(), 9u);
    EXPECT_EQ(list->heroAt(0)->id, 2);
    EXPECT_EQ(list->heroAt(5)->id, 0);
    auto buy = list->getChildItem(8);
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->txt_open->text(), "3/8");
    EXPECT_TRUE(buy->txt_open->visible());

    list->list_hero->setSelectedIndex(1);
    auto chosen = list->getChildItem(1);
    EXPECT_EQ(list->selectedAnimation->parent(), chosen.get());
    list->list_hero->setSelectedIndex(8);  // the buy cell: no highlight anywhere
    EXPECT_EQ(list->selectedAnimation->parent(), nullptr);
    com::dialog::DialogMgr::instance()->closeAllDialog();

    gm->hero_gridCount = 60;
    prices.clear();
    list->updateHeroList();
    list->validate();
    EXPECT_EQ(list->list_hero->dataProvider()->size(), 60u);
    EXPECT_LT(list->list_hero->rendererCount(), 30u) << "only the cells in view and beside it exist";
    owned(4, 30001, 1);  // the rebuild below finds four heroes
    list->updateHeroList();
    list->list_hero->scrollToPosition(NewHeroList::ITEM_W * 2, 0, 1.0);
    frames(2);
    ASSERT_TRUE(list->list_hero->isScrolling());
    ASSERT_TRUE(list->getChildItem(3));
    list->list_hero->setSelectedIndex(3);
    EXPECT_EQ(list->selectedAnimation->parent(), nullptr);
    list->removeFromParent(true);
}

// Only an owned hero without a seat leaves the formation's row as a drag; empty cells, the buy cell and
// seated heroes stay, and a completed drag gives the row its horizontal scrolling back.
TEST_F(HallUnit, FormationListDragsOnlyFreeOwnedHeroesUpwardsOutOfTheRow) {
    using game::view::heroHall::NewHeroList;
    owned(1, 30001, 1);
    owned(2, 30002, 20)->seat = 12;
    game::managers::HeroDataMgr::list_heroGrid.clear();
    game::managers::HeroDataMgr::list_heroGrid.put(9, 100);
    auto list = com::view::Clickable::create<NewHeroList>(true);
    list->setPosition(20, 400);
    panelLayer->addChild(list);
    list->validate();
    auto* dd = com::dragDrop::DragDropManager::instance();
    ASSERT_TRUE(dd);
    int drags = 0;
    for (std::size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const auto hero = list->heroAt(i);
        ASSERT_TRUE(hero);
        const bool free = hero->id > 0 && hero->seat == 0;
        auto cell = list->getChildItem(i);
        ASSERT_TRUE(cell);
        const auto at = cell->localToGlobal({50, 50});
        touch(engine::TouchPhase::Began, at.x, at.y);
        touch(engine::TouchPhase::Moved, at.x, at.y - 40);
        touch(engine::TouchPhase::Moved, at.x, at.y - 120);
        EXPECT_EQ(dd->isDragging(), free);
        drags += dd->isDragging() ? 1 : 0;
        touch(engine::TouchPhase::Ended, at.x, at.y - 120);
        EXPECT_FALSE(dd->isDragging());
    }
    EXPECT_EQ(drags, 1) << "the free hero only";
    list->removeFromParent(true);
    com::dialog::DialogMgr::instance()->closeAllDialog();
}

TEST_F(HallUnit, AFormationCellStartsDragsOnlyWhileItsDragIsEnabled) {
    using game::view::heroHall::NewHeroList;
    owned(1, 30001, 1);
    game::managers::HeroDataMgr::list_heroGrid.clear();
    auto list = com::view::Clickable::create<NewHeroList>(true);
    list->setPosition(20, 400);
    panelLayer->addChild(list);
    list->validate();
    auto* dd = com::dragDrop::DragDropManager::instance();
    ASSERT_TRUE(dd);
    auto cell = list->getChildItem(0);
    ASSERT_TRUE(cell && cell->hero() && cell->hero()->id == 1);
    EXPECT_TRUE(cell->isDragEnable());
    const auto dragUp = [&] {
        const auto at = cell->localToGlobal({50, 50});
        touch(engine::TouchPhase::Began, at.x, at.y);
        touch(engine::TouchPhase::Moved, at.x, at.y - 120);
        const bool dragging = dd->isDragging();
        touch(engine::TouchPhase::Ended, at.x, at.y - 120);
        return dragging;
    };
    for (const bool enable : {false, true, false}) {
        SCOPED_TRACE(enable);
        cell->setDragEnable(enable);
        EXPECT_EQ(cell->isDragEnable(), enable);
        EXPECT_EQ(dragUp(), enable);
        EXPECT_FALSE(dd->isDragging());
    }
    list->removeFromParent(true);
    com::dialog::DialogMgr::instance()->closeAllDialog();
}

// Every hero drag of the program shows the same avatar, also from a list built later (each opening of the
// formation builds its own), drawing the hero of that drag, off the stage between drags.
TEST_F(HallUnit, HeroDragsShareOneAvatarDrawingEachDraggedHero) {
    using game::view::heroHall::NewHeroList;
    owned(1, 30001, 1);
    owned(2, 30002, 20);
    game::managers::HeroDataMgr::list_heroGrid.clear();
    auto* dd = com::dragDrop::DragDropManager::instance();
    ASSERT_TRUE(dd);
    std::set<engine::Ptr<engine::DisplayObject>> avatars;  // held, so that no address is reused
    for (int opening = 0; opening < 2; ++opening) {
        auto list = com::view::Clickable::create<NewHeroList>(true);
        list->setPosition(20, 400);
        panelLayer->addChild(list);
        list->validate();
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE("opening " + std::to_string(opening) + ", cell " + std::to_string(i));
            auto cell = list->getChildItem(i);
            ASSERT_TRUE(cell && cell->hero());
            const auto at = cell->localToGlobal({50, 50});
            touch(engine::TouchPhase::Began, at.x, at.y);
            touch(engine::TouchPhase::Moved, at.x, at.y - 120);
            ASSERT_TRUE(dd->isDragging());
            auto avatar =
                std::dynamic_pointer_cast<game::view::heroHall::render::HeroIconRender>(dd->avatar());
            ASSERT_TRUE(avatar);
            EXPECT_EQ(avatar->hero(), cell->hero());
            EXPECT_FALSE(avatar->touchable());
            avatars.insert(avatar);
            touch(engine::TouchPhase::Ended, at.x, at.y - 120);
            EXPECT_FALSE(avatar->parent());
        }
        list->removeFromParent(true);
    }
    EXPECT_EQ(avatars.size(), 1u);
    com::dialog::DialogMgr::instance()->closeAllDialog();
}

class HallDialog : public Hall {
protected:
    engine::Ptr<HeroDialog> openHall(const std::any& tab = {}) {
        auto hall = com::dialog::DialogMgr::instance()->open<HeroDialog>(tab);
        advance(0.5);
        return hall;
    }
    static void lockTabs(int point) {
        for (int id : {12, 13, 19}) {
            auto row = std::make_shared<game::data::DisparkData>();
            row->id = id;
            row->point = static_cast<unsigned>(point);
            row->statue = 0;
            game::data::DisparkData::hash.put(id, row);
        }
    }
    void SetUp() override {
        Hall::SetUp();
        if (!loaded_) return;
        game::data::DisparkData::hash.clear();
        owned(1, kHero, 5, 1);
    }
};

TEST_F(HallDialog, ALockedOpeningTabShowsTheUnlockTipAndFallsBackToTheFirstTab) {
    lockTabs(40);
    game::managers::GameMgr::instance()->tollgateID = 2;
    auto hall = openHall(2);
    EXPECT_EQ(hall->currentSelect(), 0);
    EXPECT_NE(tipText().find("40"), std::string::npos) << tipText();
    ASSERT_TRUE(hall->currHero);
    EXPECT_EQ(hall->currHero->id, 1);
}

TEST_F(HallDialog, AnotherTabDialogsSelectionLeavesTheHallsTabAlone) {
    lockTabs(1);
    auto hall = openHall(1);
    ASSERT_EQ(hall->currentSelect(), 1);
    auto other = com::view::Clickable::create<game::view::viewBase::ZRUIFastBuyBase>();
    panelLayer->addChild(other);
    other->select(3);
    EXPECT_EQ(hall->currentSelect(), 1);
    EXPECT_EQ(tipText(), "");
}

// The star tab takes the fourth label of the list and the experience tab the third; the star-rise
// button reads like its tab.
TEST_F(HallDialog, TheStarAndExperienceTabsTakeTheirLabelsCrossed) {
    lockTabs(1);
    auto hall = openHall(2);
    ASSERT_EQ(hall->currentSelect(), 2);
    const auto labels = com::langue::Langue::getLans("heroLableName");
    ASSERT_GE(labels.size(), 4u);
    EXPECT_EQ(hall->tab_3->text(), labels[3]);
    EXPECT_EQ(hall->tab_4->text(), labels[2]);
    EXPECT_EQ(hall->tab_3->text(), "Stars");
    auto stars = std::dynamic_pointer_cast<HeroRisingStarView>(hall->currentPanel());
    ASSERT_TRUE(stars);
    EXPECT_EQ(stars->sxBtn_Scale9Button->text(), hall->tab_3->text());
}

// The four tabs are 173 x 86, stacked top to bottom, and a tab's "new" marker leaves its caption clear.
TEST_F(HallDialog, TheTabsStandTopToBottomAndTheirNewMarkersLeaveTheCaptionsClear) {
    lockTabs(1);
    game::managers::GameMgr::instance()->tollgateID = 5;  // every tab's function unlocked, none seen
    auto hall = openHall();
    const engine::Ptr<com::components::TabButton> tabs[] = {hall->tab_1, hall->tab_2, hall->tab_3,
                                                            hall->tab_4};
    int marked = 0;
    for (int i = 0; i < 4; ++i) {
        const auto& tab = tabs[i];
        SCOPED_TRACE("tab_" + std::to_string(i + 1));
        const auto box = tab->background()->getBounds(hall.get());
        EXPECT_FLOAT_EQ(box.width, 173);
        EXPECT_FLOAT_EQ(box.height, 86);
        if (i > 0) {
            const auto above = tabs[i - 1]->background()->getBounds(hall.get());
            EXPECT_FLOAT_EQ(box.x, above.x);
            EXPECT_GE(box.y, above.y + above.height);
        }
        const auto& field = tab->textField();
        ASSERT_TRUE(field);
        ASSERT_FALSE(field->text().empty());
        const auto ink = field->textBounds();
        const engine::Rectangle caption{field->x() + ink.x, field->y() + ink.y, ink.width, ink.height};
        auto marker = tab->getChildByName(game::view::dispark::DisparkControl::ICON_NAME);
        if (!marker) continue;
        ++marked;
        const auto m = marker->getBounds(tab.get());
        const bool apart = m.x >= caption.x + caption.width || caption.x >= m.x + m.width ||
                           m.y >= caption.y + caption.height || caption.y >= m.y + m.height;
        EXPECT_TRUE(apart) << "marker " << m.x << "," << m.y << " " << m.width << "x" << m.height
                           << " caption " << caption.x << "," << caption.y << " " << caption.width << "x"
                           << caption.height;
    }
    EXPECT_EQ(marked, 3) << "tabs 2 to 4 carry a marker";
}

// After a quality rise the card shows the new tier's frame and grade.
TEST_F(HallDialog, TheCardIsDrawnAgainAfterAQualityAdvance) {
    auto hall = openHall();
    auto eq = hall->equimentView();
    ASSERT_TRUE(eq);
    const auto hero = hall->currHero;
    EXPECT_EQ(eq->_heroAvatar->heroName->text().find("+"), std::string::npos);
    hero->quality = 3;
    com::view::ViewDispatcher::dispatch(com::view::EventType::NOTIFY_HERO_PURGE, hero);
    EXPECT_NE(eq->_heroAvatar->heroName->text().find("+1"), std::string::npos)
        << eq->_heroAvatar->heroName->text();
}

// The advance result has no buttons: a tap on the popup leaves it open, a tap beside it closes it.
TEST_F(HallDialog, TheAdvanceResultClosesOnATapBesideItOnly) {
    lockTabs(1);
    auto hall = openHall(1);
    auto dialogs = com::dialog::DialogMgr::instance();
    auto result = dialogs->open<game::view::comm::HeroPriceDialog>(hall->currHero);
    advance(0.5);
    ASSERT_TRUE(result->view_evo->visible());  // over the advance tab: the portraits before and after
    const auto box = result->getBounds(nullptr);
    tap(box.x + box.width / 2, box.y + box.height / 2);
    advance(0.5);
    EXPECT_TRUE(dialogs->getDlg<game::view::comm::HeroPriceDialog>());
    tap(box.x - 20, box.y + box.height / 2);
    advance(0.5);
    EXPECT_FALSE(dialogs->getDlg<game::view::comm::HeroPriceDialog>());
    EXPECT_TRUE(dialogs->getDlg<HeroDialog>());
}

// The stat rows of the advance and star tabs stand inside the hall's frame, beside the hero after the step.
TEST_F(HallDialog, TheAdvanceAndStarTabsKeepTheirStatRowsInsideTheFrame) {
    lockTabs(1);
    for (int tab : {1, 2}) {
        SCOPED_TRACE("tab " + std::to_string(tab));
        auto hall = openHall(tab);
        auto frame = hall->getChildByName("ui_tanchukuangdi01_jiemian");
        ASSERT_TRUE(frame);
        const auto inner = frame->getBounds(hall.get());
        engine::Ptr<game::view::heroHall::render::HeroStatRows> stats;
        engine::Ptr<engine::DisplayObject> next;
        if (auto a = std::dynamic_pointer_cast<AdvanceView>(hall->getChildByName("AdvanceView"))) {
            stats = a->stats;
            next = a->nextHeroRender();
        } else if (auto r = std::dynamic_pointer_cast<HeroRisingStarView>(
                       hall->getChildByName("HeroRisingStarView"))) {
            stats = r->stats;
        }
        ASSERT_TRUE(stats);
        // Clear of the rim drawn along the picture's edge.
        const auto box = stats->getBounds(hall.get());
        EXPECT_LE(box.x + box.width, inner.x + inner.width - 14);
        for (int i = 0; i < stats->numChildren(); ++i) {
            const auto part = stats->getChildAt(i)->getBounds(stats.get());
            EXPECT_LE(part.x + part.width, 380.f) << "part " << i << " past the row backs";
        }
        if (next) {
            const auto icon = next->getBounds(hall.get());
            EXPECT_LE(icon.x + icon.width, box.x) << "over the hero after the step";
        }
        com::dialog::DialogMgr::instance()->closeAllDialog();
        advance(0.5);
    }
}

// A potion nobody owns opens its information on a copy; the table's row is never changed.
TEST_F(HallDialog, APotionNotOwnedOpensItsInformationOnACopyOfTheRow) {
    auto hall = openHall();
    auto potion = game::data::Goods::goods.getValue(3001);
    ASSERT_TRUE(potion);
    com::view::ViewDispatcher::dispatch(com::view::EventType::USE_EXP, potion);
    auto info = com::dialog::DialogMgr::instance()->getDlg<game::view::widget::EquipInfoDlg>();
    ASSERT_TRUE(info);
    EXPECT_NE(info->goods(), potion);
    EXPECT_FALSE(info->goods()->isPack);
    EXPECT_TRUE(potion->isPack);
}

}  // namespace
}  // namespace halltest

namespace halltest {
namespace {

// A hero at the top level (no level row) shows a full bar and "N/A" instead of failing.
TEST_F(Hall, TheTopLevelWithoutALevelRowShowsAFullExperienceBar) {
    auto hero = owned(1, 30005, 1);
    hero->level = 999;
    hero->exp = 40;
    ASSERT_FALSE(game::data::ExpData::hash.getValue(999));
    auto view = com::view::Clickable::create<game::view::heroHall::view::EquimentView>();
    panelLayer->addChild(view);
    view->updata(hero);
    EXPECT_EQ(view->expTxt->text(), "N/A");
    ASSERT_TRUE(view->expBar->clipRect());
    EXPECT_FLOAT_EQ(view->expBar->clipRect()->width, game::view::heroHall::view::EquimentView::BAR_W);
}

}  // namespace
}  // namespace halltest
