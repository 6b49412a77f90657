#include <gtest/gtest.h>

#include <map>

#include "client/com/components/PageList.h"
#include "client/com/mvc/Notification.h"
#include "client/com/utils/ShowLoader.h"
#include "client/com/view/EventType.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/common/Res.h"
#include "client/game/data/BagsData.h"
#include "client/game/data/ConfigData.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/StrenthenRateData.h"
#include "client/game/net/GameSocket.h"
#include "client/game/net/data/c/CBags.h"
#include "client/game/net/data/s/SBags.h"
#include "client/game/net/data/s/SOversellItem.h"
#include "client/game/net/data/s/SStrengthen.h"
#include "client/game/net/message/EquipMessage.h"
#include "client/game/view/blacksmith/BallPane.h"
#include "client/game/view/blacksmith/BlacksmithDialog.h"
#include "client/game/view/blacksmith/InsetView.h"
#include "client/game/view/blacksmith/StonePane.h"
#include "client/game/view/blacksmith/StrengthenRule.h"
#include "client/game/view/blacksmith/StrengthenView.h"
#include "client/game/view/blacksmith/render/EquipContainer.h"
#include "client/game/view/blacksmith/render/EquipRender.h"
#include "client/game/view/blacksmith/render/StoneRender.h"
#include "client/game/view/pack/PackBook.h"
#include "client/game/view/pack/PackDlg.h"
#include "client/game/view/pack/PackGrid.h"
#include "client/game/view/pack/PackGrids.h"
#include "client/game/view/pack/PackTips.h"
#include "client/game/view/viewBase/InsetViewBase.h"
#include "client/game/view/viewBase/StrengthenBase.h"
#include "client/game/view/widget/EquipInfoDlg.h"
#include "client/heroHall/HallFixture.h"
#include "engine/anim/Juggler.h"
#include "engine/ui/List.h"
#include "engine/ui/ListCollection.h"

namespace smithytest {
namespace {

using game::view::blacksmith::BlacksmithDialog;
using game::view::blacksmith::InsetView;
using game::view::blacksmith::StrengthenRule;
using game::view::blacksmith::StrengthenView;
using game::view::pack::PackBook;
using game::view::pack::PackDlg;
using halltest::textOfField;

constexpr int kWeapon = 100012;  // sort 1, quality 3, coin factor 1.5, limit 20
constexpr int kRing = 100131;    // sort 14, quality 2
constexpr int kIron = 10001, kGold = 10003;

using Smithy = halltest::Hall;

// The picker's cell of the stone kind at `at` of the stone table, through the real list.
std::shared_ptr<game::view::blacksmith::render::StoneRender> stoneCell(StrengthenView& view, std::size_t at) {
    return std::dynamic_pointer_cast<game::view::blacksmith::render::StoneRender>(
        view.stonePane->list_stone->rendererAt(at));
}
void tapStone(StrengthenView& view, std::size_t at) {
    auto cell = stoneCell(view, at);
    ASSERT_TRUE(cell) << "no cell " << at;
    cell->btn_bg->dispatchEventWith(engine::Event::TRIGGERED, true);
}

// The tip a key shows: its text, or the key itself when the pack has none.
std::string tip(const std::string& key) {
    const auto text = com::langue::Langue::getLangue(key);
    return text.empty() ? key : text;
}

// The two tabs' layouts build every control their behaviour and the guides reach by name.
TEST_F(Smithy, BothTabLayoutsBuildTheirNamedControls) {
    struct Case {
        const char* layout;
        engine::Ptr<com::view::Clickable> view;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"strengthen",
         com::view::Clickable::create<game::view::viewBase::StrengthenBase>(),
         {"list_bag",
          "stonePane",
          "equip",
          "stone0",
          "stone1",
          "stone2",
          "strenthenScale9Button",
          "nameLabel",
          "attack",
          "hp",
          "addAttack",
          "addHp",
          "bgImage0",
          "bgImage1",
          "successRatioLabel",
          "spend1",
          "coin",
          "spend2",
          "diamond",
          "text_useup",
          "hero",
          "heroName",
          "heroTime"}},
        {"mount",
         com::view::Clickable::create<game::view::viewBase::InsetViewBase>(),
         {"list_equip", "ballPane", "item0", "item1", "item2", "item3", "item4", "equip", "equipName", "hero",
          "heroName", "spend", "text_useup", "strenthenScale9Button"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        for (const auto& f : c.fields) {
            auto control = c.view->getField(f);
            ASSERT_TRUE(control) << f;
            EXPECT_EQ(control->parent(), c.view.get()) << f;
        }
        c.view->dispose();
    }
}

// The gem sockets are fields item0 to item4, and paths through the tree find them as "0" to "4".
TEST_F(Smithy, GemSocketsAreNamedByTheirIndex) {
    auto layout = com::view::Clickable::create<game::view::viewBase::InsetViewBase>();
    for (int i = 0; i < 5; ++i) {
        const auto name = std::to_string(i);
        auto socket = layout->getField("item" + name);
        ASSERT_TRUE(socket) << name;
        EXPECT_EQ(socket->name(), name);
        EXPECT_EQ(layout->getChildByName(name), socket) << name;
    }
    layout->dispose();
}

// Rate, gains and coin cost of the next level, from the demo strengthen and stone tables.
TEST_F(Smithy, PreviewShowsRateGainAndCoinCostOfTheNextLevel) {
    struct Case {
        int level;
        std::vector<int> stones;  // owned stones put into the slots, in order
        std::string rate, coin, addAttack;
        bool button;
    };
    const Case cases[] = {
        {0, {}, "0 %", "150", "+ 9", true},                      // 100 coins × 1.5; attack 85 × 1.1
        {0, {kGold, kGold, kGold}, "60 %", "150", "+ 9", true},  // 3 × 200 / 10
        {4, {kIron, kGold}, "26 %", "750", "+ 9", true},         // (88 + 180) / 10, cut; level 5 costs 500
        {20, {}, "", "0", "", false},                            // at the limit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", stones " + std::to_string(c.stones.size()));
        game::data::WidgetData::hash.clear();
        auto weapon = item(1, kWeapon);
        weapon->level = c.level;
        item(50, kIron, 5);
        item(51, kGold, 5);
        auto view = com::view::Clickable::create<StrengthenView>();
        panelLayer->addChild(view);
        view->setData(weapon);
        for (int s : c.stones) {
            std::size_t at = 0;
            for (; at < game::data::StrenthenRateData::stoneList.size(); ++at)
                if (game::data::StrenthenRateData::stoneList[at]->stone == s) break;
            tapStone(*view, at);
        }
        const auto rate = textOfField(*view, "successRatioLabel");
        EXPECT_EQ(rate.size() >= c.rate.size() ? rate.substr(rate.size() - c.rate.size()) : rate, c.rate);
        EXPECT_EQ(textOfField(*view, "spend1"), c.coin);
        EXPECT_EQ(textOfField(*view, "addAttack"), c.addAttack);
        EXPECT_EQ(view->strenthenScale9Button->disable(), !c.button);
        view->removeFromParent();
        view->dispose();
    }
}

// The stone checks in their order: none chosen, one too many of a kind, three slots full.
TEST_F(Smithy, StoneChecksRefuseWithTheirTips) {
    auto weapon = item(1, kWeapon);
    item(50, kIron, 1);
    item(51, kGold, 5);
    auto view = com::view::Clickable::create<StrengthenView>();
    panelLayer->addChild(view);
    view->setData(weapon);
    auto tap = [&](int stone) {
        for (std::size_t i = 0; i < game::data::StrenthenRateData::stoneList.size(); ++i)
            if (game::data::StrenthenRateData::stoneList[i]->stone == stone) tapStone(*view, i);
    };
    tap(kIron);
    tap(kIron);
    EXPECT_EQ(clienttest::rollTipText(), tip("NOT_ENOUGH_STONE"));
    tap(kGold);
    tap(kGold);
    tap(kGold);
    EXPECT_EQ(clienttest::rollTipText(), tip("STRENTHEN_STONE_FULL"));
    ASSERT_TRUE(view->stoneList()[2]);
    EXPECT_EQ(view->stoneList()[2]->type, kGold);
}

// A level whose next step is missing from the table says which row, and the view keeps working.
TEST_F(Smithy, MissingStrengthenRowIsNamed) {
    auto odd = item(1, kWeapon);
    odd->sort = 9;  // no strengthen rows of sort 9
    auto view = com::view::Clickable::create<StrengthenView>();
    panelLayer->addChild(view);
    view->setData(odd);
    EXPECT_NE(clienttest::rollTipText().find("sort 9 level 1"), std::string::npos)
        << clienttest::rollTipText();
    EXPECT_EQ(textOfField(*view, "spend1"), "0");
}

TEST(StrengthenRule, CoolDownTextAndDiamondPrice) {
    struct Case {
        int seconds;
        std::string text;
        int price;  // at 0.5 diamonds a minute
    };
    const Case cases[] = {{125, "2:5", 2}, {60, "1:0", 1}, {1, "0:1", 1}, {0, "00:00", 0}, {-3, "00:00", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(StrengthenRule::coolDownText(c.seconds), c.text) << c.seconds;
        EXPECT_EQ(StrengthenRule::diamondPrice(0.5, c.seconds), c.price) << c.seconds;
    }
}

// The countdown ticks once a second from the reply: a reply of 3 s shows 3 and 2, empties the line 2 s
// after the reply and leaves the price of the last tick; pressing the button pays while seconds are left.
TEST_F(Smithy, CoolDownTicksEverySecondAndEmptiesOneSecondEarly) {
    auto config = game::data::ConfigData::instance();
    ASSERT_TRUE(config);
    const double perMinute = config->diamond_per_min;
    config->diamond_per_min = 90;  // 1.5 diamonds a second
    auto weapon = item(1, kWeapon);
    auto view = com::view::Clickable::create<StrengthenView>();
    panelLayer->addChild(view);
    view->setData(weapon);
    const auto line = [&] {
        const auto t = textOfField(*view, "heroTime");
        return t.empty() ? t : t.substr(t.rfind(' ') + 1);
    };
    struct Step {
        double after;  // seconds since the reply
        std::string line, price;
        int left;
    };
    com::view::ViewDispatcher::dispatch(com::view::EventType::NOTIFY_STRENGTHEN_CD, 3);
    double at = 0;
    for (const Step& s : {Step{0, "0:3", "5", 2}, Step{0.9, "0:3", "5", 2}, Step{1.05, "0:2", "3", 1},
                          Step{1.9, "0:2", "3", 1}, Step{2.05, "", "2", 0}, Step{4, "", "2", 0}}) {
        advance(s.after - at);
        at = s.after;
        EXPECT_EQ(line(), s.line) << at << " s";
        EXPECT_EQ(textOfField(*view, "spend2"), s.price) << at << " s";
        EXPECT_EQ(view->cdTime(), s.left) << at << " s";
    }
    // A reply of 0: an empty line and the price 0.
    com::view::ViewDispatcher::dispatch(com::view::EventType::NOTIFY_STRENGTHEN_CD, 0);
    EXPECT_EQ(line(), "");
    EXPECT_EQ(textOfField(*view, "spend2"), "0");
    EXPECT_LE(view->cdTime(), 0);
    config->diamond_per_min = perMinute;
}

// A failed attempt (code 3 included) removes the busy indicator at once, without the success effect.
TEST_F(Smithy, FailedAttemptClearsStonesAndTheBusyIndicator) {
    auto weapon = item(1, kWeapon);
    item(51, kGold, 5);
    auto view = com::view::Clickable::create<StrengthenView>();
    panelLayer->addChild(view);
    view->setData(weapon);
    tapStone(*view, view->stonePane->stones().size() - 1);
    ASSERT_TRUE(view->stoneList()[0]);
    com::utils::ShowLoader::add();
    com::view::ViewDispatcher::dispatch(com::view::EventType::NOTIFY_STRENGTHEN,
                                        game::net::message::EquipMessage::StrengthenResult{false, 0});
    EXPECT_FALSE(view->stoneList()[0]);
    EXPECT_FALSE(com::utils::ShowLoader::isShown());
}

// Every strengthening reply ends the attempt: a failure that keeps level 0 looks no step up, a demotion
// takes the lost step off, and a step missing from the table is named while the level still follows.
TEST_F(Smithy, StrengthenRepliesEndTheAttemptWhateverTheLevel) {
    game::net::message::EquipMessage controller;
    controller.start();
    struct Case {
        int sort, level, code, replyLevel;
        std::string tip;
    };
    const Case cases[] = {
        {1, 0, 1, 0, tip("strengthenFail")},
        {1, 3, 1, 2, tip("strengthenFail1")},
        {9, 0, 0, 1, "sort 9 level"},  // no strengthen rows of sort 9
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("sort " + std::to_string(c.sort) + " level " + std::to_string(c.level));
        game::data::WidgetData::hash.clear();
        auto weapon = item(1, kWeapon);
        weapon->sort = c.sort;
        weapon->level = c.level;
        item(51, kGold, 5);
        auto view = com::view::Clickable::create<StrengthenView>();
        panelLayer->addChild(view);
        view->setData(weapon);
        tapStone(*view, view->stonePane->stones().size() - 1);
        com::utils::ShowLoader::add();
        auto reply = std::make_shared<game::net::data::s::SStrengthen>();
        reply->code = c.code;
        reply->equid = 1;
        reply->level = c.replyLevel;
        com::view::ViewDispatcher::dispatch("13005", std::shared_ptr<com::net::DataBase>(reply));
        EXPECT_EQ(weapon->level, c.replyLevel);
        EXPECT_NE(clienttest::rollTipText().find(c.tip), std::string::npos) << clienttest::rollTipText();
        EXPECT_FALSE(view->stoneList()[0]);
        EXPECT_FALSE(com::utils::ShowLoader::isShown());
        view->removeFromParent();
        view->dispose();
    }
    controller.dispose();
}

// The smithy falls back to the last open tab; when that one is closed too, one tip and no loop.
TEST_F(Smithy, ClosedTabsFallBackOnceAndStop) {
    auto gm = game::managers::GameMgr::instance();
    gm->tollgateID = 1;  // neither strengthening nor gems open
    auto dlg = com::dialog::DialogMgr::instance()->open<BlacksmithDialog>();
    ASSERT_TRUE(dlg);
    EXPECT_FALSE(dlg->strengthenView());
    EXPECT_FALSE(clienttest::rollTipText().empty());
    com::dialog::DialogMgr::instance()->deleteDlg<BlacksmithDialog>();

    gm->tollgateID = 5;  // strengthening open, gems closed
    dlg = com::dialog::DialogMgr::instance()->open<BlacksmithDialog>(
        std::map<std::string, std::any>{{"tab", 1}});
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dlg->curPage(), 0);
    EXPECT_TRUE(dlg->strengthenView());
}

// Opening on an item chooses it and shows the grid page that holds it.
TEST_F(Smithy, OpeningWithAnItemChoosesItOnItsPage) {
    std::shared_ptr<game::data::WidgetData> last;
    for (int i = 0; i < 26; ++i) last = item(100 + i, kWeapon);
    last->quality = 1;  // sorts last
    auto dlg = com::dialog::DialogMgr::instance()->open<BlacksmithDialog>(
        std::map<std::string, std::any>{{"tab", 0}, {"data", last}});
    ASSERT_TRUE(dlg && dlg->strengthenView());
    EXPECT_EQ(dlg->strengthenView()->equipData(), last);
    EXPECT_EQ(dlg->strengthenView()->gridPage(), 2);
    // The list scrolled to that page: the last item's cell is shown and carries the selection clip.
    auto& list = *dlg->strengthenView()->list_bag;
    const auto lastAt = dlg->strengthenView()->equipDataList().size() - 1;
    auto cell =
        std::dynamic_pointer_cast<game::view::blacksmith::render::EquipRender>(list.rendererAt(lastAt));
    ASSERT_TRUE(cell) << "the last item is not in view";
    EXPECT_EQ(cell->item(), last);
    EXPECT_EQ(dlg->strengthenView()->selectedAnimation->parent(), cell.get());
    EXPECT_FALSE(list.rendererAt(0));
    EXPECT_EQ(dlg->strengthenView()->equip->item(), last);
}

// A cell of the grid chooses its item; an empty cell chooses nothing and the selection stays.
TEST_F(Smithy, GridCellsChooseTheirItemAndEmptyCellsNothing) {
    auto strong = item(1, kWeapon), weak = item(2, kWeapon);
    weak->quality = 1;
    auto view = com::view::Clickable::create<StrengthenView>();
    panelLayer->addChild(view);
    ASSERT_EQ(view->equipDataList().size(), 12u);
    EXPECT_EQ(view->equipData(), strong);
    view->list_bag->setSelectedIndex(1);
    EXPECT_EQ(view->equipData(), weak);
    EXPECT_EQ(textOfField(*view, "nameLabel"), weak->name);
    view->list_bag->setSelectedIndex(5);
    EXPECT_EQ(view->equipData(), weak);
    EXPECT_EQ(view->list_bag->selectedIndex(), 1);
    EXPECT_EQ(view->selectedAnimation->parent(), view->list_bag->rendererAt(1).get());
}

// Gem slots from the item's sockets; chosen gems refused by name and when no socket is empty.
TEST_F(Smithy, GemSlotsAndChoices) {
    auto ring = item(1, kRing);
    ring->socketsNum = 2;
    ring->sockets = {{2001, 12}};
    const auto slots = InsetView::updateBall(*ring);
    EXPECT_EQ(slots[0].statue, InsetView::Mounted);
    EXPECT_EQ(slots[0].value, 12);
    EXPECT_EQ(slots[1].statue, InsetView::Empty);
    EXPECT_EQ(slots[2].statue, InsetView::NoSocket);
    game::data::Goods gem;
    gem.control2 = 10;
    gem.level = 3;
    EXPECT_EQ(InsetView::gemBonus(gem), 39);  // ceil(10 × 3 × 1.3)

    auto view = com::view::Clickable::create<InsetView>();
    panelLayer->addChild(view);
    view->setData(ring);
    EXPECT_FALSE(view->chooseGem(item(60, 2001)));  // the same gem is mounted
    // The sockets as drawn: mounted in green, empty with the plus, closed with the lock in red.
    const auto& sockets = view->items;
    EXPECT_EQ(sockets[0]->txt->format().color, 0x00FF00u);
    EXPECT_NE(sockets[0]->txt->text().find(" +12"), std::string::npos);
    EXPECT_TRUE(sockets[1]->ad->visible());
    EXPECT_EQ(sockets[1]->txt->text(), tip("notMagic"));
    EXPECT_TRUE(sockets[2]->no->visible());
    EXPECT_FALSE(sockets[2]->ad->visible());
    EXPECT_EQ(sockets[2]->txt->format().color, 0xFF0000u);
    auto chosen = item(61, 2002);
    EXPECT_TRUE(view->chooseGem(chosen));
    EXPECT_EQ(view->slots()[1].statue, InsetView::Chosen);
    EXPECT_EQ(sockets[1]->txt->format().color, 0xFFFFFFu);
    EXPECT_EQ(sockets[1]->txt->text(), chosen->name + " +" + std::to_string(view->slots()[1].value));
    EXPECT_FALSE(view->chooseGem(item(62, 2003)));
    EXPECT_EQ(clienttest::rollTipText(), tip("Sarah_filled_hole"));
}

// The gem picker lists the owned gems strongest first over filler cells; choosing a gem reaches the
// tab, a filler cell or the gem already chosen reports nothing, and its button closes it.
TEST_F(Smithy, GemPickerReportsEachNewGemOnceAndClosesTheTab) {
    using game::view::blacksmith::BallPane;
    auto ring = item(1, kRing);
    ring->socketsNum = 2;
    auto weak = item(60, 2001), strong = item(61, 2002);
    weak->quality = 1;
    strong->quality = 3;
    auto view = com::view::Clickable::create<InsetView>();
    panelLayer->addChild(view);
    view->setData(ring);
    auto& pane = *view->ballPane;
    auto data = pane.list_ball->dataProvider();
    ASSERT_TRUE(data);
    ASSERT_EQ(data->size(), 9u);
    EXPECT_EQ(std::any_cast<std::shared_ptr<game::data::WidgetData>>(data->at(0)), strong);
    EXPECT_EQ(std::any_cast<std::shared_ptr<game::data::WidgetData>>(data->at(1)), weak);
    EXPECT_EQ(std::any_cast<std::shared_ptr<game::data::WidgetData>>(data->at(2))->id, 0);
    int changes = 0;
    auto counting = pane.addEventListener(engine::Event::CHANGE, [&changes](engine::Event&) { ++changes; });

    pane.list_ball->setSelectedIndex(0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(view->slots()[0].statue, InsetView::Chosen);
    EXPECT_EQ(view->slots()[0].gem, strong);
    pane.list_ball->validate();
    EXPECT_EQ(pane.selectedAnimation->parent(), pane.list_ball->rendererAt(0).get());
    pane.list_ball->setSelectedIndex(4);  // a filler
    EXPECT_EQ(pane.list_ball->selectedIndex(), 0);
    EXPECT_EQ(changes, 1);
    pane.list_ball->setSelectedIndex(1);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(view->slots()[1].gem, weak);

    pane.setVisible(true);
    pane.cancelScale9Button->dispatchEventWith(engine::Event::TRIGGERED);
    EXPECT_FALSE(pane.visible());
    EXPECT_TRUE(view->list_equip->visible());
    counting.disconnect();
}

// Open, empty and locked cells of a page, with the items sorted before the cut.
TEST_F(Smithy, BagPagesShowOpenEmptyAndLockedCells) {
    struct Case {
        int items, open, page;
        int owned, empty, locked;
    };
    const Case cases[] = {
        {3, 14, 1, 3, 11, 7},
        {3, 14, 2, 0, 0, 21},
        {30, 21, 1, 21, 0, 0},
        {0, 28, 2, 0, 7, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.items) + " items, " + std::to_string(c.open) + " open, page " +
                     std::to_string(c.page));
        game::data::WidgetData::hash.clear();
        for (int i = 0; i < c.items; ++i) item(100 + i, kWeapon);
        const auto list = PackBook::listOf(5, c.open);
        int owned = 0, empty = 0, locked = 0;
        for (const auto& s : PackBook::page(list, c.open, c.page)) {
            owned += s.kind == PackBook::Cell::Item;
            empty += s.kind == PackBook::Cell::Empty;
            locked += s.kind == PackBook::Cell::Locked;
        }
        EXPECT_EQ(owned, c.owned);
        EXPECT_EQ(empty, c.empty);
        EXPECT_EQ(locked, c.locked);
    }
}

TEST_F(Smithy, BagListsSortWithoutWornItemsAndCutAfterSorting) {
    item(1, kWeapon)->level = 9;
    item(2, kWeapon)->level = 15;
    item(3, kWeapon)->level = 10;
    item(4, kWeapon, 1, 7)->level = 30;  // worn
    auto best = item(5, kWeapon);
    best->quality = 9;
    const auto all = PackBook::listOf(5, 21);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0], best);
    EXPECT_EQ(all[1]->level, 15);
    EXPECT_EQ(all[2]->level, 10);
    EXPECT_EQ(all[3]->level, 9);
    const auto cut = PackBook::listOf(5, 2);
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[0], best);
    EXPECT_EQ(cut[1]->level, 15);
}

TEST(PackBookRows, NextRowIsFlooredAndSellTotalsCountStacks) {
    EXPECT_EQ(PackBook::nextRow(14), 3);
    EXPECT_EQ(PackBook::nextRow(15), 3);  // a partly open row still prices the next one
    EXPECT_EQ(PackBook::nextRow(0), 1);
    auto sword = std::make_shared<game::data::WidgetData>();
    sword->tab = 5;
    sword->Price = 200;
    auto stones = std::make_shared<game::data::WidgetData>();
    stones->tab = 1;
    stones->Price = 15;
    stones->pile = 4;
    EXPECT_EQ(PackBook::sellTotal({sword}), 200);
    EXPECT_EQ(PackBook::sellTotal({sword, stones}), 260);
    EXPECT_EQ(PackBook::sellTotal({}), 0);
}

// Cell texts: gems show their level, stacks their count (hero souls with their mark), equipment its
// strengthening; a cell filled again holds one count text at most.
TEST_F(Smithy, BagCellsShowCountsLevelsAndLocks) {
    game::view::pack::PackGrid cell;
    const auto texts = [&cell] {
        int n = 0;
        for (int i = 0; i < cell.numChildren(); ++i)
            if (std::dynamic_pointer_cast<engine::TextField>(cell.getChildAt(i))) ++n;
        return n;
    };
    auto gem = item(1, 2001, 6);
    gem->level = 3;
    cell.setData(gem);
    EXPECT_EQ(cell.countText(), "Lv 3");
    cell.setData(item(2, kGold, 12));
    EXPECT_EQ(cell.countText(), "x 12");
    EXPECT_EQ(texts(), 1);
    EXPECT_FALSE(cell.soul->visible());
    auto souls = item(4, 30001, 12);
    cell.setData(souls);
    EXPECT_EQ(cell.countText(), "x 12");
    EXPECT_TRUE(cell.soul->visible());
    EXPECT_EQ(texts(), 1);
    EXPECT_TRUE(cell.icon->image());
    if (auto hero = game::data::HeroData::hero.getValue(30001)) {
        EXPECT_EQ(game::view::pack::BagWidget::pictureOf(*souls),
                  game::common::Res::getHeroIconTextures(hero->show));
    }
    auto sword = item(3, kWeapon);
    cell.setData(sword);
    EXPECT_EQ(cell.countText(), "");
    EXPECT_EQ(texts(), 0);
    EXPECT_FALSE(cell.soul->visible());
    sword->level = 5;
    cell.select();
    cell.setData(sword);
    EXPECT_EQ(cell.countText(), "+ 5");
    EXPECT_FALSE(cell.isSelect());  // refilled: the mark is gone
    cell.off();
    EXPECT_TRUE(cell.isOff());
    EXPECT_FALSE(cell.data());
    EXPECT_FALSE(cell.icon->image());
    EXPECT_EQ(texts(), 0);
}

// Selling two marked items: the reply removes them and the items after them move up; a refusal keeps
// the marks for a second try.
TEST_F(Smithy, BagSellsMarkedItems) {
    game::managers::GameMgr::instance()->bagequ = 14;
    for (int i = 0; i < 4; ++i) item(100 + i, kWeapon)->level = 10 - i;
    auto bag = com::dialog::DialogMgr::instance()->open<PackDlg>(0);
    ASSERT_TRUE(bag);
    ASSERT_EQ(bag->list().size(), 4u);
    EXPECT_TRUE(bag->cells()[14]->isOff());
    EXPECT_TRUE(bag->cells()[5]->data() == nullptr && !bag->cells()[5]->isOff());

    bag->startSelling();
    bag->tapCell(0);
    bag->tapCell(2);
    bag->confirmSale();
    auto refused = std::make_shared<game::net::data::s::SOversellItem>();
    refused->code = 4;
    com::mvc::Notification no("13028", std::shared_ptr<com::net::DataBase>(refused));
    bag->handleNotification(no);
    EXPECT_EQ(bag->list().size(), 4u);
    EXPECT_TRUE(bag->cells()[0]->isSelect());

    bag->confirmSale();  // sell mode again, marks kept
    bag->confirmSale();  // sends them again
    auto ok = std::make_shared<game::net::data::s::SOversellItem>();
    ok->code = 0;
    com::mvc::Notification yes("13028", std::shared_ptr<com::net::DataBase>(ok));
    bag->handleNotification(yes);
    ASSERT_EQ(bag->list().size(), 2u);
    EXPECT_EQ(bag->cells()[0]->data()->id, 101);
    EXPECT_EQ(bag->cells()[1]->data()->id, 103);
    EXPECT_FALSE(bag->cells()[0]->isSelect());
    EXPECT_FALSE(bag->isSelling());
}

TEST_F(Smithy, BagPagesWrapAndATapOpensThePopup) {
    game::managers::GameMgr::instance()->bagequ = 14;
    item(100, kWeapon);
    auto bag = com::dialog::DialogMgr::instance()->open<PackDlg>(0);
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->pageCount(), 4);
    bag->turn(-1);
    EXPECT_EQ(bag->pageNumber(), 4);
    bag->turn(1);
    EXPECT_EQ(bag->pageNumber(), 1);
    bag->startSelling();
    bag->turn(1);
    EXPECT_FALSE(bag->isSelling());
    bag->turn(-1);
    bag->tapCell(0);
    auto popup = com::dialog::DialogMgr::instance()->getDlg<game::view::widget::EquipInfoDlg>();
    ASSERT_TRUE(popup && popup->goods());
    EXPECT_TRUE(popup->goods()->isPack);
    EXPECT_EQ(popup->goods()->type, kWeapon);
}

// Sell mode shakes the cells that hold items until it ends; a swipe turns the page and taps nothing.
TEST_F(Smithy, BagShakesInSellModeAndTurnsBySwipe) {
    game::managers::GameMgr::instance()->bagequ = 50;
    for (int i = 0; i < 3; ++i) item(100 + i, kWeapon);
    auto bag = com::dialog::DialogMgr::instance()->open<PackDlg>(0);
    ASSERT_TRUE(bag);
    bag->startSelling();
    EXPECT_EQ(bag->tweenLength(), 3u);
    bag->cancelSelling();
    EXPECT_EQ(bag->tweenLength(), 0u);
    bag->startSelling();
    bag->turn(1);
    EXPECT_EQ(bag->tweenLength(), 0u);
    EXPECT_FALSE(bag->isSelling());

    frames(12);                                                        // the open tween
    const auto mid = bag->cells()[1]->frame->localToGlobal({49, 49});  // a cell with an item
    const int page = bag->pageNumber();
    touch(engine::TouchPhase::Began, mid.x, mid.y);
    touch(engine::TouchPhase::Moved, mid.x - 60, mid.y);
    touch(engine::TouchPhase::Moved, mid.x - 120, mid.y);
    touch(engine::TouchPhase::Ended, mid.x - 120, mid.y);
    EXPECT_EQ(bag->pageNumber(), page % bag->pageCount() + 1);
    EXPECT_FALSE(com::dialog::DialogMgr::instance()->getDlg<game::view::widget::EquipInfoDlg>());
}

// While the finger drags the page to the left, the right-hand neighbour rides beside it with the next page
// number's items; the completed swipe makes it the page shown.
TEST_F(Smithy, BagDragShowsTheNeighbourPageBesideTheCurrentOne) {
    game::managers::GameMgr::instance()->bagequ = 42;
    for (int i = 0; i < 25; ++i) item(200 + i, kWeapon);
    auto bag = com::dialog::DialogMgr::instance()->open<PackDlg>(0);
    ASSERT_TRUE(bag);
    frames(12);
    const auto mid = bag->cells()[1]->frame->localToGlobal({49, 49});
    touch(engine::TouchPhase::Began, mid.x, mid.y);
    touch(engine::TouchPhase::Moved, mid.x - 30, mid.y);
    touch(engine::TouchPhase::Moved, mid.x - 60, mid.y);
    auto neighbour = std::dynamic_pointer_cast<game::view::pack::PackGrids>(bag->pageList->neighbourPage());
    ASSERT_TRUE(neighbour);
    EXPECT_EQ(neighbour->parent(), bag->pageList.get()) << "the neighbour shows during the drag";
    EXPECT_GT(neighbour->x(), bag->currentPage()->x());
    EXPECT_EQ(neighbour->cells[0]->data(), bag->list()[21]);
    EXPECT_EQ(bag->pageNumber(), 1);
    touch(engine::TouchPhase::Moved, mid.x - 120, mid.y);
    touch(engine::TouchPhase::Ended, mid.x - 120, mid.y);
    EXPECT_EQ(bag->pageNumber(), 2);
    EXPECT_EQ(bag->currentPage(), neighbour);
    EXPECT_EQ(bag->cells()[3]->data(), bag->list()[24]);
}

TEST_F(Smithy, BagRowReplyOpensTheRow) {
    game::managers::GameMgr::instance()->bagequ = 14;
    auto bag = com::dialog::DialogMgr::instance()->open<PackDlg>(0);
    ASSERT_TRUE(bag);
    auto reply = std::make_shared<game::net::data::s::SBags>();
    reply->code = 0;
    reply->tab = 5;
    reply->bags = 21;
    com::mvc::Notification n("13027", std::shared_ptr<com::net::DataBase>(reply));
    bag->handleNotification(n);
    EXPECT_EQ(game::managers::GameMgr::instance()->bagequ, 21);
    EXPECT_FALSE(bag->cells()[20]->isOff());
    EXPECT_EQ(std::any_cast<int>(bag->backParam()), 0);
}

// The guide's bag keys: the row rectangle over the shown page, the confirmation's OK button (asking first),
// and the purchase, which asks the server for the next equipment row; all silent past 14 open cells.
TEST_F(Smithy, BagAnswersTheGuideKeysUpToFourteenOpenCells) {
    auto gm = game::managers::GameMgr::instance();
    gm->bagequ = 14;
    std::vector<std::shared_ptr<game::net::data::c::CBags>> sent;
    com::view::ViewRuntime::sendData = [&](const std::shared_ptr<com::net::IData>& m) {
        if (auto b = std::dynamic_pointer_cast<game::net::data::c::CBags>(m)) sent.push_back(b);
    };
    int advanced = 0;
    com::view::ViewRuntime::guideGotoNext = [&advanced] { ++advanced; };
    auto bag = com::dialog::DialogMgr::instance()->open<PackDlg>(0);
    ASSERT_TRUE(bag);
    auto row = bag->getGuideDisplay("背包行,3");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->parent(), bag->currentPage().get());
    const auto first = bag->cells()[14]->getBounds(bag.get()), last = bag->cells()[20]->getBounds(bag.get());
    const auto area = row->getBounds(bag.get());
    EXPECT_FLOAT_EQ(area.x, first.x);
    EXPECT_FLOAT_EQ(area.y, first.y);
    EXPECT_FLOAT_EQ(area.x + area.width, last.x + last.width);
    EXPECT_FALSE(bag->getGuideDisplay("背包行,4"));
    EXPECT_FALSE(bag->getGuideDisplay("无此键"));

    ASSERT_FALSE(bag->rowTips());
    auto ok = bag->getGuideDisplay("确认按钮");
    ASSERT_TRUE(bag->rowTips());
    EXPECT_EQ(ok, bag->rowTips()->ok_Scale9Button);
    EXPECT_TRUE(bag->isVisible);
    bag->executeGuideDuz("购买格子");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->tab, 5);
    EXPECT_EQ(sent[0]->line, 3);
    EXPECT_FALSE(bag->rowTips());

    gm->bagequ = 21;
    EXPECT_FALSE(bag->getGuideDisplay("背包行,1"));
    EXPECT_FALSE(bag->getGuideDisplay("确认按钮"));
    bag->isVisible = true;
    bag->executeGuideDuz("购买格子");
    EXPECT_EQ(sent.size(), 1u);
    com::view::ViewRuntime::sendData = {};
    com::view::ViewRuntime::guideGotoNext = {};
}

// The row price and the row sent count whole rows: ten open cells open row 2 at row 2's price.
TEST_F(Smithy, ARowPricesAndOpensTheNextWholeRow) {
    game::managers::GameMgr::instance()->bagequ = 10;
    std::vector<std::shared_ptr<game::net::data::c::CBags>> sent;
    com::view::ViewRuntime::sendData = [&](const std::shared_ptr<com::net::IData>& m) {
        if (auto b = std::dynamic_pointer_cast<game::net::data::c::CBags>(m)) sent.push_back(b);
    };
    auto price = std::make_shared<game::data::BagsData>();
    price->id = 2;
    price->price = 77;
    const auto saved = game::data::BagsData::hash.getValue(2);
    game::data::BagsData::hash.put(2, price);
    auto bag = com::dialog::DialogMgr::instance()->open<PackDlg>(0);
    ASSERT_TRUE(bag);
    ASSERT_TRUE(bag->cells()[12]->isOff());
    bag->tapCell(12);
    auto tips = bag->rowTips();
    ASSERT_TRUE(tips);
    EXPECT_NE(tips->txt_info->text().find("77"), std::string::npos) << tips->txt_info->text();
    tips->ok_Scale9Button->dispatchEventWith(engine::Event::TRIGGERED);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->line, 2);
    EXPECT_FALSE(bag->isVisible);
    game::data::BagsData::hash.put(2, saved);
    com::view::ViewRuntime::sendData = {};
}

}  // namespace
}  // namespace smithytest

namespace smithytest {
namespace {

// Shown again when the dialog above it closes, the smithy reads the owned stones again: the picker's
// counts are those of the bag now, also when the smithy stayed visible under the item popup.
TEST_F(Smithy, ShownAgainThePickerCountsTheStonesOwnedNow) {
    game::managers::GameMgr::instance()->tollgateID = 5;
    // The smithy seen before, so that opening it reports nothing to a server this test does not have.
    auto smithyUnlock = game::data::DisparkData::hash.getValue(1);
    ASSERT_TRUE(smithyUnlock);
    const auto statue = smithyUnlock->statue;
    smithyUnlock->statue = 2;
    auto weapon = item(1, kWeapon);
    auto iron = item(50, kIron, 2);
    // No server here: the cool-down queries report the lost connection, not by a dialog over the smithy.
    auto& hooks = game::net::GameSocket::hooks;
    const auto savedHook = hooks.openMessageDialog;
    int lost = 0;
    hooks.openMessageDialog = [&lost](const std::string&) { ++lost; };
    auto dialogs = com::dialog::DialogMgr::instance();
    auto dlg = dialogs->open<BlacksmithDialog>(std::map<std::string, std::any>{{"tab", 0}, {"data", weapon}});
    ASSERT_TRUE(dlg && dlg->strengthenView());
    auto view = dlg->strengthenView();
    view->stones[0]->btnBg->dispatchEventWith(engine::Event::TRIGGERED, true);
    ASSERT_TRUE(view->stonePane->visible());
    std::size_t ironAt = 0;
    while (ironAt < game::data::StrenthenRateData::stoneList.size() &&
           game::data::StrenthenRateData::stoneList[ironAt]->stone != kIron)
        ++ironAt;
    ASSERT_TRUE(stoneCell(*view, ironAt));
    EXPECT_EQ(stoneCell(*view, ironAt)->count->text(), "x 2");

    for (bool staysVisible : {false, true}) {
        SCOPED_TRACE(staysVisible ? "kept visible" : "hidden");
        dialogs->isVisibleDialogs(staysVisible);
        game::view::widget::EquipInfoDlg::lookAt(game::data::Goods::goods.getValue(kIron));
        ASSERT_TRUE(dialogs->getDlg<game::view::widget::EquipInfoDlg>());
        EXPECT_EQ(dlg->visible(), staysVisible);
        iron->pile += 3;
        dialogs->deleteDlg<game::view::widget::EquipInfoDlg>();
        EXPECT_TRUE(dlg->visible());
        EXPECT_EQ(stoneCell(*view, ironAt)->count->text(), "x " + std::to_string(iron->pile));
    }
    EXPECT_GT(lost, 0);
    hooks.openMessageDialog = savedHook;
    smithyUnlock->statue = statue;
}

}  // namespace
}  // namespace smithytest
