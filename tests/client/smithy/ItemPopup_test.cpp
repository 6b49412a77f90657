#include <gtest/gtest.h>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/view/EventType.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/game/data/MainLineData.h"
#include "client/game/data/MonsterData.h"
#include "client/game/data/RoleShow.h"
#include "client/game/data/TollgateData.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/view/arena/ConvertEntry.h"
#include "client/game/view/arena/ConvertPropsDlg.h"
#include "client/game/view/widget/EquipInfoDlg.h"
#include "client/game/view/widget/GetBestEquipDlg.h"
#include "client/game/view/widget/GoodsDropGuideRender.h"
#include "client/game/view/widget/GoodsGuideForgeView.h"
#include "client/heroHall/HallFixture.h"
#include "client/support/DemoAtlas.h"

namespace smithytest {
namespace {

using game::view::widget::EquipInfoDlg;
using game::view::widget::GoodsDropGuideRender;
using game::view::widget::GoodsGuideForgeView;
using halltest::textOfField;

constexpr int kSword = 100012, kIron = 10001, kRuby = 2001;
constexpr int kPlainSword = 100011,
              kSilver = 10002;  // the sword's recipe: one plain sword, 5 iron, 2 silver, 2000 coins

using ItemPopup = halltest::Hall;

std::string tip(const std::string& key) {
    const auto text = com::langue::Langue::getLangue(key);
    return text.empty() ? key : text;
}

engine::Ptr<EquipInfoDlg> openOn(const std::shared_ptr<game::data::Goods>& item) {
    return com::dialog::DialogMgr::instance()->open<EquipInfoDlg>(item);
}

std::shared_ptr<game::data::Goods> bagCopy(const game::data::WidgetData& owned) {
    auto copy = std::shared_ptr<game::data::Goods>(owned.clone());
    copy->isPack = true;
    copy->drop_location = "";
    return copy;
}

// Equipment shows its stats, anything else its description; only the bag's copy sells, a gem also swallows,
// and the places an item drops stand beside it.
TEST_F(ItemPopup, ShowsStatsOrDescriptionAndTheDropPlaces) {
    auto sword = item(1, kSword);
    auto popup = openOn(bagCopy(*sword));
    ASSERT_TRUE(popup);
    auto& panel = *popup->view_goodsInfo;
    EXPECT_TRUE(panel.view_equip->visible());
    EXPECT_FALSE(panel.txt_des->visible());
    EXPECT_EQ(textOfField(panel, "txt_attack"), std::to_string(sword->attack));
    EXPECT_EQ(textOfField(panel, "defend"), "Defence");
    EXPECT_TRUE(panel.btnok_Scale9Button->visible());
    EXPECT_FALSE(panel.btnSwallow_Scale9Button->visible());
    EXPECT_FALSE(popup->view_drop);
    com::dialog::DialogMgr::instance()->closeAllDialog();

    auto stone = game::data::Goods::goods.getValue(kIron);
    popup = openOn(EquipInfoDlg::lookOnly(*stone));
    EXPECT_FALSE(popup->view_goodsInfo->view_equip->visible());
    EXPECT_TRUE(popup->view_goodsInfo->txt_des->visible());
    EXPECT_EQ(popup->view_goodsInfo->txt_des->text(), stone->desc);
    EXPECT_FALSE(popup->view_goodsInfo->btnok_Scale9Button->visible());
    ASSERT_TRUE(popup->view_drop);
    EXPECT_EQ(popup->view_drop->size(), 3u);  // the arena, stage 3 and stage 5
    com::dialog::DialogMgr::instance()->closeAllDialog();

    auto gem = item(2, kRuby);
    popup = openOn(bagCopy(*gem));
    EXPECT_TRUE(popup->view_goodsInfo->btnSwallow_Scale9Button->visible());
    EXPECT_LT(popup->view_goodsInfo->btnok_Scale9Button->x(),
              popup->view_goodsInfo->btnSwallow_Scale9Button->x());
}

TEST_F(ItemPopup, SellRefusesWhatIsNotOwnedOrHasNoPrice) {
    auto sword = item(1, kSword);
    auto free = bagCopy(*sword);
    free->Price = 0;
    openOn(free)->onChangeForgeViewHandler();
    EXPECT_EQ(clienttest::rollTipText(), tip("cantSell"));
    com::dialog::DialogMgr::instance()->closeAllDialog();

    auto gone = bagCopy(*sword);
    game::data::WidgetData::hash.clear();
    openOn(gone)->onChangeForgeViewHandler();
    EXPECT_EQ(clienttest::rollTipText(), tip("notGet_goods"));
}

// Rows open by the player's progress: a stage up to the first uncleared one, a nightmare stage at three stars
// of its normal stage, the arena past its guide stage (12 in the demo settings).
TEST_F(ItemPopup, DropRowsOpenByProgressAndLeadThere) {
    struct Case {
        std::string drop;
        int tollgate, nightmareStars;
        bool open;
        std::string kind;
    };
    const Case cases[] = {
        {"3", 3, 0, true, "drop_type1"},      {"4", 3, 0, false, "drop_type1"},
        {"0", 13, 0, true, "drop_type1"},     {"-1", 12, 0, false, "drop_type2"},
        {"20006", 50, 7, true, "drop_type1"}, {"20006", 50, 3, false, "drop_type1"},
    };
    auto nightmare = game::data::TollgateData::hash.getValue(20006);
    ASSERT_TRUE(nightmare);
    const int savedStars = nightmare->nightmare_star;
    std::vector<std::int32_t> entered;
    auto bus = com::view::ViewDispatcher::instance()->addEventListener(
        com::view::EventType::CHANGE_BATTLE, [&](engine::Event& e) {
            if (const auto* id = std::any_cast<std::int32_t>(&e.data())) entered.push_back(*id);
        });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drop + " at stage " + std::to_string(c.tollgate));
        game::managers::GameMgr::instance()->tollgateID = c.tollgate;
        nightmare->nightmare_star = c.nightmareStars;
        game::data::Goods place;
        place.drop_location = c.drop;
        auto row = com::view::Clickable::create<GoodsDropGuideRender>();
        panelLayer->addChild(row);
        row->setData(place.getDropLocationList().at(0));
        EXPECT_EQ(row->isOpen(), c.open);
        EXPECT_EQ(row->txt_isOpen->text(), tip(c.open ? "tollgate_open" : "tollgate_close"));
        EXPECT_EQ(row->txt_des1->text(), tip(c.kind) + " :");
        entered.clear();
        if (c.drop != "0") row->trigger();  // the open arena row changes the scene
        if (c.open && c.drop != "0") {
            EXPECT_EQ(entered, std::vector<std::int32_t>{std::stoi(c.drop)});
        }
        if (!c.open) {
            EXPECT_TRUE(entered.empty());
        }
        if (c.drop == "4") {
            // The tip names the row's stage, not the one before it.
            EXPECT_EQ(clienttest::rollTipText(), tip("onOpen") + "Vale Bridge");
        }
        row->removeFromParent();
        row->dispose();
    }
    bus.disconnect();
    nightmare->nightmare_star = savedStars;
}

// The forge checks in their order (purse first), with owned counts that include worn items.
TEST_F(ItemPopup, ForgeChecksThePurseThenTheMaterials) {
    struct Case {
        int coins, iron;
        int wearer;  // of the plain sword
        std::string tip, ironCount;
    };
    const Case cases[] = {
        {1000, 3, 0, "notEnoughCoin", "3/5"},
        {5000, 3, 0, "NOT_ENOUGH", "3/5"},
        {5000, 5, 7, "", "5/5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.coins) + " coins, " + std::to_string(c.iron) + " iron");
        game::data::WidgetData::hash.clear();
        item(1, kPlainSword, 1, c.wearer);
        item(2, kIron, c.iron);
        item(3, kSilver, 2);
        game::managers::GameMgr::instance()->coin = c.coins;
        auto view = com::view::Clickable::create<GoodsGuideForgeView>();
        panelLayer->addChild(view);
        view->setData(game::data::Goods::goods.getValue(kSword));
        EXPECT_EQ(view->getTipMsg(), c.tip.empty() ? "" : tip(c.tip));
        auto iron = view->materialCell(1);
        ASSERT_TRUE(iron);
        EXPECT_EQ(iron->txt_name->text(), c.ironCount);
        EXPECT_EQ(iron->txt_name->format().color, c.ironCount == "5/5" ? 0x00FF00u : 0xFF0000u);
        EXPECT_EQ(view->list_equip->dataProvider()->size(), 3u);  // three materials
        view->removeFromParent();
        view->dispose();
    }
    auto none = com::view::Clickable::create<GoodsGuideForgeView>();
    none->setData(game::data::Goods::goods.getValue(kIron));
    EXPECT_EQ(none->getTipMsg(), tip("SELECTED_FORAGE_PROP"));
}

// Tapping a material lists where it drops; the first choice moves the materials into the product's place.
// Another recipe panel on the stage hears the choice and keeps to itself.
TEST_F(ItemPopup, ChoosingAMaterialShowsWhereItDrops) {
    item(2, kIron, 1);
    auto view = com::view::Clickable::create<GoodsGuideForgeView>();
    panelLayer->addChild(view);
    view->setData(game::data::Goods::goods.getValue(kSword));
    auto other = com::view::Clickable::create<GoodsGuideForgeView>();
    other->setX(500);
    panelLayer->addChild(other);
    other->setData(game::data::Goods::goods.getValue(kSword));
    const float productRow = view->list_equip->y();
    const auto tapCell = [&](std::size_t k) {
        auto cell = view->materialCell(k);
        ASSERT_TRUE(cell);
        const auto b = cell->but_bg->getBounds(nullptr);
        tap(b.x + b.width / 2, b.y + b.height / 2);
    };
    tapCell(1);  // iron: three stages
    EXPECT_EQ(view->dropRows().size(), 3u);
    EXPECT_TRUE(view->view_drop->visible());
    EXPECT_FALSE(view->btnok_Scale9Button->visible());
    const auto arrow = view->tag->getBounds(nullptr),
               face = view->materialCell(1)->but_bg->getBounds(nullptr);
    EXPECT_FLOAT_EQ(arrow.x + arrow.width / 2, face.x + face.width / 2);
    EXPECT_FALSE(other->view_drop->visible());
    EXPECT_TRUE(other->btnok_Scale9Button->visible());
    advance(0.25);  // the slide
    const float top = view->list_equip->y();
    EXPECT_LT(top, productRow);
    EXPECT_EQ(top, view->grid->y());
    tapCell(0);  // the plain sword drops at three stages
    EXPECT_EQ(view->dropRows().size(), 3u);
    advance(0.25);
    EXPECT_EQ(view->list_equip->y(), top);
    view->setData(game::data::Goods::goods.getValue(kSword));
    EXPECT_FALSE(view->view_drop->visible());
    EXPECT_TRUE(view->btnok_Scale9Button->visible());
    tapCell(0);  // the same material again, after the recipe was shown anew
    EXPECT_TRUE(view->view_drop->visible());
}

// The guide offers what the level allows and the next piece above it, best first; picking shows the way to
// get a piece: its recipe, or where it drops.
TEST_F(ItemPopup, BetterEquipmentGuideListsByLevelAndShowsHowToGetThePiece) {
    using game::view::widget::GetBestEquipDlg;
    struct Case {
        int level;
        std::vector<int> types;
    };
    const Case cases[] = {{0, {kPlainSword}}, {5, {kSword, kPlainSword}}, {10, {kSword, kPlainSword}}};
    for (const auto& c : cases) {
        std::vector<int> types;
        for (const auto& g : GetBestEquipDlg::rowsFor(c.level, 1)) {
            types.push_back(g->type);
            EXPECT_FALSE(g->isPack);
        }
        EXPECT_EQ(types, c.types) << "level " << c.level;
    }
    auto guide = com::dialog::DialogMgr::instance()->open<GetBestEquipDlg>(
        std::map<std::string, std::any>{{"level", 5}, {"type", 1}});
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->list->size(), 0u);  // the rows arrive with the end of the open tween
    clienttest::stageApp().juggler().advanceTime(0.31);
    ASSERT_EQ(guide->list->size(), 2u);
    EXPECT_EQ(guide->picked(), 0);
    ASSERT_TRUE(guide->view_forge);  // the sword has a recipe
    EXPECT_TRUE(guide->view_forge->visible());
    guide->pick(1);  // the plain sword drops at three stages
    EXPECT_FALSE(guide->view_forge->visible());
    ASSERT_TRUE(guide->view_drop);
    EXPECT_EQ(guide->view_drop->size(), 3u);
}

// The arena's honour exchange is the popup over an offer: the item panel with the price on its button, no
// side panel even for an item with a recipe and drop places, and no sale checks behind the button.
TEST_F(ItemPopup, HonourExchangeIsThePopupWithThePriceOnItsButton) {
    using game::view::arena::ConvertPropsDlg;
    auto offer = game::view::arena::ConvertEntry{game::data::Goods::goods.getValue(kSword), 120};
    auto dlg = com::dialog::DialogMgr::instance()->open<ConvertPropsDlg>(offer);
    ASSERT_TRUE(dlg);
    engine::Ptr<EquipInfoDlg> popup = dlg;
    EXPECT_EQ(dlg->name(), "ConvertPropsDlg");
    EXPECT_FALSE(popup->view_drop);
    EXPECT_FALSE(popup->view_forge);
    auto& panel = *popup->view_goodsInfo;
    EXPECT_EQ(textOfField(*panel.grid, "txt_name"), game::data::Goods::goods.getValue(kSword)->name);
    EXPECT_FALSE(panel.btnSwallow_Scale9Button->visible());
    ASSERT_TRUE(panel.btnok_Scale9Button->visible());
    const auto label = panel.btnok_Scale9Button->text();
    EXPECT_EQ(label.substr(label.size() - 3), "120");
    panel.btnok_Scale9Button->dispatchEventWith(engine::Event::TRIGGERED, true);
    EXPECT_NE(clienttest::rollTipText(), tip("notGet_goods"));  // a purchase, not a sale
}

// The item cell names each kind of the demo tables by its sort, with no two kinds sharing a name.
TEST_F(ItemPopup, ItemCellNamesTheKindBySort) {
    const std::pair<int, const char*> cases[] = {
        {kSword, "Sword"},    {kIron, "Stone"},     {30002, "Soul"},   {kRuby, "Orb"},  {100041, "Axe"},
        {100121, "Necklace"}, {100141, "Bracelet"}, {100501, "Title"}, {3001, "Potion"}};
    for (const auto& [type, kind] : cases) {
        auto cell = com::view::Clickable::create<game::view::widget::GoodsGuideListRender>();
        cell->setData(EquipInfoDlg::lookOnly(*game::data::Goods::goods.getValue(type)));
        EXPECT_EQ(cell->txt_sort->text(), kind) << type;
        cell->dispose();
    }
}

// A boss stage pictures its boss by the monster's look id, not by the monster id; a plain stage shows its
// own picture.
TEST_F(ItemPopup, ABossStageShowsTheBossMonstersPortrait) {
    using game::data::RoleShow;
    ASSERT_TRUE(clienttest::loadDemoFolder("ui")) << "demo assets not built";
    auto looks = RoleShow::hash.keys();
    ASSERT_GE(looks.size(), 2u);
    const int look = looks[0], other = looks[1];
    constexpr int kBoss = 990001;
    auto monster = std::make_shared<game::data::MonsterData>();
    monster->type = kBoss;
    monster->show = look;
    game::data::MonsterData::monster.put(kBoss, monster);
    // A look row under the monster's id as well, so that reading the id as a look id shows the wrong face.
    RoleShow::hash.put(kBoss, RoleShow::hash.getValue(other));
    struct Case {
        int bossId, bossLevel;
        std::string picture, frame;
    };
    const Case cases[] = {
        {kBoss, 2, RoleShow::hash.getValue(look)->photo, "ui_touxiangdi02_03"},
        {0, 0, "ui_daojukuangdi", "ui_touxiangdi02_02"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bossId);
        auto stage = std::make_shared<game::data::MainLineData>();
        stage->id = 2;
        stage->pointName = "fixture stage";
        stage->points_ico = "ui_daojukuangdi";
        stage->boss_id = c.bossId;
        stage->boss_level = c.bossLevel;
        auto row = com::view::Clickable::create<GoodsDropGuideRender>();
        row->setData(game::data::Goods::DropLocation{"2", stage});
        EXPECT_EQ(row->ico_hero->texture()->name(), c.picture);
        EXPECT_EQ(row->but_bg->texture()->name(), c.frame);
        row->dispose();
    }
    RoleShow::hash.remove(kBoss);
    game::data::MonsterData::monster.remove(kBoss);
}

}  // namespace
}  // namespace smithytest
