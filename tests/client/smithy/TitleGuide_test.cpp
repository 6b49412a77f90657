#include <gtest/gtest.h>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/scene/BaseScene.h"
#include "client/com/scene/SceneMgr.h"
#include "client/com/view/EventType.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/game/data/ForgeData.h"
#include "client/game/net/message/GameMessage.h"
#include "client/game/view/widget/GetBestEquipDlg.h"
#include "client/game/view/widget/GoodsEquipOrForgeDlg.h"
#include "client/game/view/widget/GoodsGuideInfoView.h"
#include "client/heroHall/HallFixture.h"

namespace smithytest {
namespace {

using game::view::widget::GetBestEquipDlg;
using game::view::widget::GoodsEquipOrForgeDlg;
using game::view::widget::GoodsGuideInfoView;
using game::view::widget::GoodsGuideList;
using game::view::widget::GoodsGuideListRender;

constexpr int kWanderer = 100501, kChampion = 100502;  // the two titles; Champion needs level 10
constexpr int kHeroType = 30001;

class TitleGuide : public halltest::Hall {
protected:
    void TearDown() override {
        GoodsEquipOrForgeDlg::curr_hero.reset();
        game::net::message::GameMessage::cur_dialogClass.reset();
        game::net::message::GameMessage::cur_param.reset();
        Hall::TearDown();
    }
    static void step(double seconds) { clienttest::stageApp().juggler().advanceTime(seconds); }
    static std::shared_ptr<game::data::Goods> recipe(int type) {
        return game::data::ForgeData::hash.getValue(type);
    }
    static std::vector<int> typesOf(const std::vector<std::shared_ptr<game::data::Goods>>& rows) {
        std::vector<int> out;
        for (const auto& r : rows) out.push_back(r->type);
        return out;
    }
    engine::Ptr<GoodsEquipOrForgeDlg> openGuide(const std::shared_ptr<game::data::HeroData>& hero) {
        return com::dialog::DialogMgr::instance()->open<GoodsEquipOrForgeDlg>(hero);
    }
};

// Seat 5 of a hero against the titles the player owns: forge, put on, replace or take off, and the cell
// greys what the hero cannot put on and colours the level limit by the hero's level.
TEST_F(TitleGuide, ButtonAndCellFollowWhatIsOwnedAndWorn) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> items;  // type, wearer (1: this hero, 2: another hero)
        int seat5;                               // index into items + 1; 0 empty; -1 an item not owned
        std::string label;
        bool grey;
    };
    const Case cases[] = {
        {"wears it", {{kWanderer, 1}}, 1, "Off", false},
        {"owned free, seat empty", {{kWanderer, 0}}, 0, "Equip", false},
        {"owned free, wears another", {{kChampion, 1}, {kWanderer, 0}}, 1, "Replace", false},
        {"not owned, wears another", {{kChampion, 1}}, 1, "Forge", true},
        {"not owned, seat empty", {}, 0, "Forge", true},
        {"only copy on another hero", {{kWanderer, 2}}, 0, "Forge", true},
        {"seat names a lost item", {{kWanderer, 0}}, -1, "Replace", false},
    };
    auto panel = com::view::Clickable::create<GoodsGuideInfoView>();
    auto cell = com::view::Clickable::create<GoodsGuideListRender>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game::data::WidgetData::hash.clear();
        auto hero = owned(1, kHeroType, 5);
        for (std::size_t i = 0; i < c.items.size(); ++i)
            item(static_cast<int>(500 + i), c.items[i].first, 1, c.items[i].second);
        hero->seat5 = c.seat5 > 0 ? 500 + c.seat5 - 1 : c.seat5 < 0 ? 999 : 0;
        panel->curr_data = nullptr;
        panel->setData(recipe(kWanderer));
        EXPECT_EQ(panel->btnok_Scale9Button->text(), "Sell");
        panel->curr_data = hero;
        panel->updateBtnStatus();
        EXPECT_EQ(panel->btnok_Scale9Button->text(), c.label);

        GoodsEquipOrForgeDlg::curr_hero = hero;
        cell->setData(recipe(kWanderer));
        EXPECT_EQ(cell->filter().has_value(), c.grey);
        EXPECT_EQ(cell->txt_level->format().color, 0x00FF00u);  // level 5 against limit 1
        cell->setData(recipe(kChampion));
        EXPECT_EQ(cell->txt_level->format().color, 0xFF0000u);  // against limit 10
        GoodsEquipOrForgeDlg::curr_hero.reset();
        cell->setData(recipe(kChampion));
        EXPECT_FALSE(cell->filter().has_value());
    }
    // The item panel's own cell is never greyed.
    GoodsEquipOrForgeDlg::curr_hero = owned(2, kHeroType);
    game::data::WidgetData::hash.clear();
    panel->setData(recipe(kChampion));
    EXPECT_FALSE(panel->grid->filter().has_value());
}

// Titles the player can put on this hero come first, then the recipe id decides; the rows arrive with the
// end of the open tween and the first one is picked.
TEST_F(TitleGuide, RowsListTheUsableTitlesFirst) {
    struct Case {
        const char* what;
        int wearer;  // of an owned Champion: -1 none owned, 0 free, 1 this hero, 2 another hero
        std::vector<int> order;
    };
    const Case cases[] = {{"none owned", -1, {kWanderer, kChampion}},
                          {"free", 0, {kChampion, kWanderer}},
                          {"on this hero", 1, {kChampion, kWanderer}},
                          {"on another hero", 2, {kWanderer, kChampion}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game::data::WidgetData::hash.clear();
        auto hero = owned(1, kHeroType, 5);
        owned(2, kHeroType);
        if (c.wearer >= 0) item(700, kChampion, 1, c.wearer);
        EXPECT_EQ(typesOf(GoodsEquipOrForgeDlg::rowsFor(*hero)), c.order);
    }
    auto guide = openGuide(owned(1, kHeroType, 5));
    ASSERT_TRUE(guide);
    EXPECT_EQ(GoodsEquipOrForgeDlg::curr_hero, game::managers::HeroDataMgr::instance()->hash.getValue(1));
    EXPECT_EQ(guide->list->size(), 0u);
    EXPECT_FALSE(guide->view_goodsInfo->visible());
    step(0.31);
    EXPECT_EQ(typesOf(guide->list->items()), (std::vector<int>{kWanderer, kChampion}));
    EXPECT_EQ(guide->list->selected(), 0);
    EXPECT_TRUE(guide->isSliding());
}

// The first pick slides the item panel out beside the list; a pick during the slide is dropped; "forge"
// puts the recipe in the panel's place until the next pick.
TEST_F(TitleGuide, FirstPickSlidesThePanelInAndPicksDuringTheSlideAreIgnored) {
    auto guide = openGuide(owned(1, kHeroType, 5));
    ASSERT_TRUE(guide);
    step(0.31);
    ASSERT_EQ(guide->list->size(), 2u);
    guide->list->select(1);  // still sliding
    step(0.31);
    EXPECT_FALSE(guide->isSliding());
    ASSERT_TRUE(guide->view_goodsInfo->data());
    EXPECT_EQ(guide->view_goodsInfo->data()->type, kWanderer);
    const float left = (game::common::Constants::virtualWidth - (408 + 4 + 408)) / 2.0f;
    EXPECT_FLOAT_EQ(guide->list->x(), left);
    EXPECT_FLOAT_EQ(guide->view_goodsInfo->x(), left + 412);
    EXPECT_FLOAT_EQ(guide->view_goodsInfo->y(), guide->list->y());

    guide->list->select(1);  // at once now
    EXPECT_EQ(guide->view_goodsInfo->data()->type, kChampion);
    EXPECT_EQ(guide->view_goodsInfo->btnok_Scale9Button->text(), "Forge");
    guide->onButton();
    EXPECT_TRUE(guide->view_forge->visible());
    EXPECT_FALSE(guide->view_goodsInfo->visible());
    ASSERT_TRUE(guide->view_forge->recipe());
    EXPECT_EQ(guide->view_forge->recipe()->id, kChampion);
    EXPECT_FLOAT_EQ(guide->view_forge->x(), left + 412);
    guide->list->select(0);
    EXPECT_FALSE(guide->view_forge->visible());
    EXPECT_TRUE(guide->view_goodsInfo->visible());
    EXPECT_EQ(guide->view_goodsInfo->data()->type, kWanderer);
}

class Elsewhere : public com::scene::BaseScene {};

// Outside the town the better-equipment guide keeps the dialogs remembered for the return from a battle;
// the title-seat guide forgets them in every scene, and with it the hero it served.
TEST_F(TitleGuide, ClosingTheTitleGuideForgetsTheReturnDialogsInEveryScene) {
    using game::net::message::GameMessage;
    com::scene::SceneMgr::instance()->changeScene<Elsewhere>();
    auto mgr = com::dialog::DialogMgr::instance();
    auto remember = [] {
        GameMessage::cur_dialogClass = std::vector<com::dialog::DialogMgr::DialogClass>{
            com::dialog::DialogMgr::DialogClass::of<GetBestEquipDlg>()};
        GameMessage::cur_param = std::vector<std::any>{std::any{}};
    };
    remember();
    auto best = mgr->open<GetBestEquipDlg>(std::map<std::string, std::any>{{"level", 5}, {"type", 1}});
    ASSERT_TRUE(best);
    best->close();
    EXPECT_FALSE(mgr->isShow<GetBestEquipDlg>());
    ASSERT_TRUE(GameMessage::cur_dialogClass);
    EXPECT_EQ(GameMessage::cur_dialogClass->size(), 1u);

    auto guide = openGuide(owned(1, kHeroType, 5));
    ASSERT_TRUE(guide);
    guide->close();
    EXPECT_FALSE(mgr->isShow<GoodsEquipOrForgeDlg>());
    EXPECT_TRUE(!GameMessage::cur_dialogClass || GameMessage::cur_dialogClass->empty());
    EXPECT_FALSE(GoodsEquipOrForgeDlg::curr_hero);
}

// More pieces than the panel shows at once: every row is there and the list scrolls to the last one.
TEST_F(TitleGuide, BetterEquipmentGuideScrollsThroughAllItsRows) {
    auto& table = game::data::Goods::goods;
    std::vector<int> added;
    for (int level = 1; level <= 6; ++level) {
        auto row = std::make_shared<game::data::Goods>();
        row->type = 190000 + level;
        row->name = "Test blade " + std::to_string(level);
        row->tab = 5;
        row->sort = 1;
        row->isGuide = 2;
        row->isPvp = 2;
        row->limitLevel = level;
        table.put(row->type, row);
        added.push_back(row->type);
    }
    const auto expected = GetBestEquipDlg::rowsFor(20, 1);
    ASSERT_GT(expected.size(), 4u);
    auto best = com::dialog::DialogMgr::instance()->open<GetBestEquipDlg>(
        std::map<std::string, std::any>{{"level", 20}, {"type", 1}});
    ASSERT_TRUE(best);
    step(0.31);
    EXPECT_EQ(typesOf(best->list->items()), typesOf(expected));
    auto& scroll = *best->list->list_equip;
    scroll.validate();
    EXPECT_GT(scroll.maxVerticalScrollPosition(), 0.0f);
    scroll.setVerticalScrollPosition(scroll.maxVerticalScrollPosition());
    scroll.validate();
    const auto last = best->list->rowAt(expected.size() - 1);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->data()->type, expected.back()->type);
    const auto b = last->getBounds(scroll.parent());
    EXPECT_LE(b.y + b.height, scroll.y() + scroll.height() + 0.5f);
    EXPECT_EQ(scroll.maxHorizontalScrollPosition(), 0.0f);
    best->close();
    for (int type : added) table.remove(type);
}

// A list longer than its four rows keeps cells only for the rows in view: a flick over a row scrolls
// without picking it, the last row scrolled into view is picked by a tap, and the cell reused for the top
// row again shows no glow and fires nothing.
TEST_F(TitleGuide, ALongGuideListScrollsAndItsLastRowStaysTappable) {
    constexpr std::size_t kRows = 12;
    auto list = com::view::Clickable::create<GoodsGuideList>();
    for (std::size_t i = 0; i < kRows; ++i) {
        auto row = std::make_shared<game::data::Goods>();
        row->type = 190100 + static_cast<int>(i);
        row->name = "Test blade " + std::to_string(i);
        list->list.push_back(row);
    }
    panelLayer->addChild(list);
    list->fill();
    advance(0.1);
    ASSERT_EQ(list->size(), kRows);
    EXPECT_LT(list->list_equip->rendererCount(), kRows);
    EXPECT_FALSE(list->rowAt(kRows - 1));

    std::vector<int> picked;
    auto bus = com::view::ViewDispatcher::instance()->addEventListener(
        com::view::EventType::SELECTED_TITLE_GOODS_GUIDE, [&](engine::Event& e) {
            if (const auto* g = std::any_cast<std::shared_ptr<game::data::Goods>>(&e.data()))
                picked.push_back((*g)->type);
        });
    const auto centreOf = [&](std::size_t i) {
        auto row = list->rowAt(i);
        EXPECT_TRUE(row) << "no cell for row " << i;
        const auto b = row ? row->getBounds(nullptr) : engine::Rectangle{};
        return engine::Point{b.x + b.width / 2, b.y + b.height / 2};
    };
    auto at = centreOf(1);
    flick(at.x, at.y, -60);
    EXPECT_GT(list->list_equip->verticalScrollPosition(), 0);
    EXPECT_TRUE(picked.empty());
    EXPECT_EQ(list->selected(), -1);
    advance(2);

    list->list_equip->scrollToIndex(kRows - 1);
    advance(0.1);
    auto last = list->rowAt(kRows - 1);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->name(), "row" + std::to_string(kRows - 1));
    EXPECT_EQ(last->txt_name->text(), "Test blade " + std::to_string(kRows - 1));
    at = centreOf(kRows - 1);
    touch(engine::TouchPhase::Began, at.x, at.y);
    touch(engine::TouchPhase::Ended, at.x, at.y);
    EXPECT_EQ(picked, std::vector<int>{190100 + static_cast<int>(kRows - 1)});
    EXPECT_EQ(list->selected(), static_cast<int>(kRows - 1));
    EXPECT_TRUE(last->tag_selected->visible());
    EXPECT_LT(list->list_equip->rendererCount(), kRows);

    list->list_equip->scrollToIndex(0);
    advance(0.1);
    auto first = list->rowAt(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->txt_name->text(), "Test blade 0");
    EXPECT_FALSE(first->tag_selected->visible());
    EXPECT_EQ(picked.size(), 1u);
    bus.disconnect();
    list->removeFromParent(true);
}

}  // namespace
}  // namespace smithytest
