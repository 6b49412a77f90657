#include <gtest/gtest.h>

#include <algorithm>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/view/EventType.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/game/data/IconData.h"
#include "client/game/dialog/ResignDlg.h"
#include "client/game/view/comm/HeroInfoDialog.h"
#include "client/game/view/heroHall/HeroDialog.h"
#include "client/game/view/widget/BagEquipDlg.h"
#include "client/game/view/widget/EquipBallBarRendler.h"
#include "client/game/view/widget/EquipSlot.h"
#include "client/game/view/widget/GetBestEquipDlg.h"
#include "client/heroHall/HallFixture.h"

namespace halltest {
namespace {

using game::view::widget::BagEquipDlg;
constexpr int kHero = 30005;

using SlotDialogs = Hall;

// The fitting items by limit level (highest first), then the get-more cell, padded to 12; items worn by
// another hero or of another sort never show; at most `bagequ` items.
TEST_F(SlotDialogs, ChooseEquipmentListsFittingItemsThenGetMoreThenEmptyCells) {
    auto hero = owned(1, kHero, 10);
    auto seat2 = hero->getHeroCurrEquipList()[1];  // necklaces: sort 13
    struct Case {
        std::vector<std::pair<int, int>> bag;  // item type, wearer
        int bagequ;
        std::vector<int> itemLevels;
        std::size_t cells;
    };
    const Case cases[] = {
        {{}, 50, {}, 12},
        {{{100121, 0}, {100122, 0}, {100121, 1}}, 50, {10, 1, 1}, 12},
        {{{100121, 2}, {100131, 0}}, 50, {}, 12},  // worn by another hero; a ring
        {{{100121, 0}, {100122, 0}, {100121, 0}}, 2, {10, 1}, 12},
        {std::vector<std::pair<int, int>>(11, {100121, 0}), 50, std::vector<int>(11, 1), 12},
        {std::vector<std::pair<int, int>>(14, {100121, 0}), 50, std::vector<int>(14, 1), 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("bag of " + std::to_string(c.bag.size()) + ", bagequ " + std::to_string(c.bagequ));
        game::data::WidgetData::hash.clear();
        game::managers::GameMgr::instance()->bagequ = c.bagequ;
        int id = 700;
        for (const auto& [type, wearer] : c.bag) {
            auto w = item(id++, type, 1, wearer);
            w->seat = 2;
        }
        const auto cells = BagEquipDlg::cellsFor(*seat2, *hero);
        ASSERT_EQ(cells.size(), c.cells);
        std::vector<int> levels;
        for (std::size_t i = 0; i < c.itemLevels.size(); ++i) {
            EXPECT_GT(cells[i]->id, 0);
            levels.push_back(cells[i]->limitLevel);
        }
        EXPECT_EQ(levels, c.itemLevels);
        const auto& more = cells[c.itemLevels.size()];
        EXPECT_EQ(more->id, 0);
        EXPECT_FALSE(more->isPack);
        for (std::size_t i = c.itemLevels.size() + 1; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i]->id, 0);
            EXPECT_TRUE(cells[i]->isPack);
            EXPECT_EQ(cells[i]->sort, 13);
        }
    }
}

// The main button puts an owned item on; an empty or get-more cell disables it, so no request with item
// id 0 can leave.
TEST_F(SlotDialogs, TheEquipButtonIsDisabledOnEmptyAndGetMoreCells) {
    auto hero = owned(1, kHero, 10);
    game::managers::GameMgr::instance()->bagequ = 50;
    auto neck = item(700, 100121);
    neck->seat = 2;
    auto seat2 = hero->getHeroCurrEquipList()[1];
    auto dlg =
        com::dialog::DialogMgr::instance()->open<BagEquipDlg>(game::view::widget::EquipSlot{seat2, hero});
    ASSERT_TRUE(dlg);
    advance(0.5);
    ASSERT_GE(dlg->equipDataList.size(), 3u);
    EXPECT_FALSE(dlg->replace_Scale9Button->disable());  // the first cell holds the necklace
    EXPECT_EQ(dlg->text_Item->text(), neck->name);
    EXPECT_EQ(textOfField(*dlg, "addhpValue"), std::to_string(neck->hp));

    com::view::ViewDispatcher::dispatch(com::view::EventType::SELECT_HERO_EQUIP, dlg->equipDataList[2]);
    EXPECT_TRUE(dlg->replace_Scale9Button->disable());  // an empty cell
    com::view::ViewDispatcher::dispatch(com::view::EventType::SELECT_HERO_EQUIP, dlg->equipDataList[0]);
    EXPECT_FALSE(dlg->replace_Scale9Button->disable());
    com::view::ViewDispatcher::dispatch(com::view::EventType::SELECT_HERO_EQUIP, dlg->equipDataList[1]);
    EXPECT_TRUE(dlg->replace_Scale9Button->disable());  // get more
}

// Back from the better-equipment guide, which hid it, the list holds what the player owns now; the item
// chosen before stays chosen.
TEST_F(SlotDialogs, TheCellsAreBuiltAnewWhenTheGuideOverThemCloses) {
    using game::view::widget::GetBestEquipDlg;
    auto hero = owned(1, kHero, 10);
    game::managers::GameMgr::instance()->bagequ = 50;
    auto neck = item(700, 100121);
    neck->seat = 2;
    auto seat2 = hero->getHeroCurrEquipList()[1];
    auto dialogs = com::dialog::DialogMgr::instance();
    com::dialog::DialogMgr::registerDialog<GetBestEquipDlg>("GetBestEquipDlg");
    auto dlg = dialogs->open<BagEquipDlg>(game::view::widget::EquipSlot{seat2, hero});
    ASSERT_TRUE(dlg);
    advance(0.5);
    const auto ids = [&] {
        std::vector<int> out;
        const auto& cells = dlg->list_eq->dataProvider();
        for (std::size_t i = 0; i < cells->size(); ++i)
            out.push_back(cells->get<std::shared_ptr<game::data::WidgetData>>(i)->id);
        return out;
    };
    EXPECT_EQ(ids()[0], 700);
    EXPECT_EQ(ids()[1], 0);
    // The get-more cell opens the guide over the dialog, which hides.
    com::view::ViewDispatcher::dispatch(com::view::EventType::SELECT_HERO_EQUIP, dlg->equipDataList[1]);
    ASSERT_TRUE(dialogs->getDlg<GetBestEquipDlg>());
    EXPECT_FALSE(dlg->visible());
    com::view::ViewDispatcher::dispatch(com::view::EventType::SELECT_HERO_EQUIP, dlg->equipDataList[0]);
    auto forged = item(701, 100122);  // won while the guide showed
    forged->seat = 2;
    dialogs->deleteDlg<GetBestEquipDlg>();
    EXPECT_TRUE(dlg->visible());
    const auto after = ids();
    EXPECT_NE(std::find(after.begin(), after.begin() + 2, 701), after.begin() + 2);
    EXPECT_EQ(dlg->_widgetData, neck);
    EXPECT_EQ(dlg->text_Item->text(), neck->name);
}

TEST_F(SlotDialogs, GemBarLocksSocketsBeyondTheOpenCountButShowsEveryMountedGem) {
    auto bar = com::view::Clickable::create<game::view::widget::EquipBallBarRendler>();
    game::data::WidgetData w;
    bar->updata(w);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(bar->no[static_cast<std::size_t>(i)]->visible()) << i;
        EXPECT_FALSE(bar->ad[static_cast<std::size_t>(i)]->visible()) << i;
    }
    w.socketsNum = 1;
    w.sockets = {{2001, 5}, {2002, 7}};  // the second gem sits in a locked socket
    bar->updata(w);
    EXPECT_TRUE(bar->no[0]->visible());
    EXPECT_FALSE(bar->ad[0]->visible());
    EXPECT_FLOAT_EQ(bar->no[1]->width(), 90);
    EXPECT_TRUE(bar->no[1]->visible());
    EXPECT_FALSE(bar->ad[2]->visible());
    EXPECT_FLOAT_EQ(bar->no[2]->width(), 42);
}

// The refund is 50 diamonds whatever the price row, and the level's items follow the message.
TEST_F(SlotDialogs, DismissalConfirmationNamesTheRefundAndTheLevelsItems) {
    auto hero = owned(1, kHero, 1);
    hero->rarity = 0;
    hero->quality = 3;
    EXPECT_EQ(game::view::comm::HeroInfoDialog::refundOf(*hero), 50u);
    EXPECT_EQ(game::view::comm::HeroInfoDialog::confirmText(*hero),
              "Dismiss this hero? You get 50 diamonds back,Small Potionx1");
}

TEST_F(SlotDialogs, TheOnlyHeroCannotBeDismissedAnotherAsksFirst) {
    auto hero = owned(1, kHero, 1);
    auto dialogs = com::dialog::DialogMgr::instance();
    auto info = dialogs->open<game::view::comm::HeroInfoDialog>(hero);
    advance(0.5);
    info->heroBreak_Scale9Button->dispatchEventWith(engine::Event::TRIGGERED);
    EXPECT_FALSE(dialogs->getDlg<game::dialog::ResignDlg>());
    owned(2, 30001, 1);
    info->heroBreak_Scale9Button->dispatchEventWith(engine::Event::TRIGGERED);
    EXPECT_TRUE(dialogs->getDlg<game::dialog::ResignDlg>());
}

}  // namespace
}  // namespace halltest

namespace halltest {
namespace {

// The refund reveal: the diamonds first, then one icon per item of the hero's level.
TEST_F(Hall, TheDismissalRevealShowsTheDiamondsThenTheLevelsItems) {
    auto hero = owned(1, 30005, 1);
    auto icons = game::view::heroHall::HeroDialog::refundIcons(*hero);
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0]->Num, "x 50");
    EXPECT_EQ(icons[0]->IconId, 2u);
    EXPECT_EQ(icons[1]->IconId, 3001u);
    EXPECT_EQ(icons[1]->Num, "x 1");
    hero->level = 999;  // a level without items in the level table
    icons = game::view::heroHall::HeroDialog::refundIcons(*hero);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->Num, "x 50");
}

}  // namespace
}  // namespace halltest
