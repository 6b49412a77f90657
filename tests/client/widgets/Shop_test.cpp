/*
 * Drives the quick-buy dialog and the top-bar counters as a player would, by opening them, tapping
 * them and reading the texts they show. The Shop fixture puts a few item and offer rows into the
 * static tables the widgets read, on top of the stage and dialogs that Widgets sets up. Quick-buy
 * tests go through the dialog manager, while counter tests create the view directly and set the
 * player's values first. The purchase test runs without a server, so it follows the request as far
 * as the reconnect message.
 */
#include <gtest/gtest.h>

#include <string>

#include "WidgetsFixture.h"
#include "client/game/data/ConfigData.h"
#include "client/game/data/Goods.h"
#include "client/game/data/ShopData.h"
#include "client/game/dialog/ResignDlg.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/view/component/CommGoodsView.h"
#include "client/game/view/component/ZRFastBuyComponent.h"
#include "engine/core/Error.h"

namespace widgets_test {
namespace {

using game::data::Goods;
using game::data::ShopData;
using game::view::component::CommGoodsView;
using game::view::component::ZRFastBuyComponent;

class Shop : public Widgets {
protected:
    void SetUp() override {
        Widgets::SetUp();
        // Both tables are static and outlive a test, so they are emptied before filling as well as
        // after; a row left by an earlier test would add tiles here.
        Goods::goods.clear();
        ShopData::hash.clear();
        item(1, "icon_coin");
        item(3, "icon_3");
        // Cost is the price of one unit: 50000 coins at 0.002 come to 100, and 9000 at 0.01 come
        // to 90.
        offer(501, 1, 50000, 0.002);
        offer(502, 1, 9000, 0.01);
        // Offers 601 to 604 hold 1 to 4 units at 12.5 each. That is one offer more than the dialog
        // has tiles, which lets a test see the limit of three.
        for (int i = 0; i < 4; ++i) offer(601 + i, 3, 1 + i, 12.5);
        offer(701, 8, 1, 20);  // horns have no item row
    }
    void TearDown() override {
        Widgets::TearDown();
        // The rows go only after the base class has closed the dialogs that were built from them.
        Goods::goods.clear();
        ShopData::hash.clear();
    }
    static void item(int type, const std::string& picture) {
        auto g = std::make_shared<Goods>();
        g->type = type;
        g->picture = picture;
        Goods::goods.put(type, g);
    }
    // The id serves only as the key in the hash; the helper does not write it into the row.
    static void offer(int id, int type, int count, double cost) {
        auto s = std::make_shared<ShopData>();
        s->type = type;
        s->count = count;
        s->cost = cost;
        ShopData::hash.put(id, s);
    }
};

TEST_F(Shop, QuickBuyShowsUpToThreeOffersOfItsType) {
    auto coins = com::dialog::DialogMgr::instance()->open<ZRFastBuyComponent>(1);
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->buy_type, 1);
    EXPECT_EQ(coins->title->text(), "Buy Coins");
    // 50000 is shortened to 5 W, counting in ten thousands, while 9000 is below that and stays
    // written out.
    EXPECT_EQ(coins->caption_1->text(), "Coins: 5 W");
    EXPECT_EQ(coins->price_1->text(), "100");
    EXPECT_EQ(coins->caption_2->text(), "Coins: 9000");
    EXPECT_EQ(coins->price_2->text(), "90");
    // Type 1 has two offers, so the third caption stays empty and no third tile is made.
    EXPECT_EQ(coins->caption_3->text(), "");
    // This must be an ASSERT, because the next line indexes the first tile.
    ASSERT_EQ(coins->tiles().size(), 2u);
    EXPECT_EQ(coins->tiles()[0]->name(), "buyRender_501");
    EXPECT_EQ(coins->back_Scale9Button->text(), "Next time");
    tapOn(*coins->back_Scale9Button);
    EXPECT_FALSE(com::dialog::DialogMgr::instance()->isShow<ZRFastBuyComponent>());

    auto stars = com::dialog::DialogMgr::instance()->open<ZRFastBuyComponent>(3);
    EXPECT_EQ(stars->title->text(), "Buy Lucky Stars");
    EXPECT_EQ(stars->tiles().size(), 3u);
    // The third star offer is 603 with 3 units, priced 3 * 12.5 = 37.5. Offer 604 is left out.
    EXPECT_EQ(stars->caption_3->text(), "Quantity: 3");
    EXPECT_EQ(stars->price_3->text(), "37.5");
}

TEST_F(Shop, QuickBuyWithoutAnItemIconStopsAfterTheFirstTexts) {
    EXPECT_THROW(com::dialog::DialogMgr::instance()->open<ZRFastBuyComponent>(8), engine::Error);
    // The dialog is already registered with the manager when open throws, so it can still be
    // fetched and its state read. The title and the first offer's texts are set by then, but no
    // tile has been added.
    auto horns = com::dialog::DialogMgr::instance()->getDlg<ZRFastBuyComponent>();
    ASSERT_TRUE(horns);
    EXPECT_EQ(horns->title->text(), "Buy Horns");
    EXPECT_EQ(horns->caption_1->text(), "Quantity: 1");
    EXPECT_EQ(horns->price_1->text(), "20");
    EXPECT_TRUE(horns->tiles().empty());
}

TEST_F(Shop, QuickBuyTileSendsThePurchaseOfItsOffer) {
    auto coins = com::dialog::DialogMgr::instance()->open<ZRFastBuyComponent>(1);
    advance(0.6);
    // Not connected: the request reaches the connection, whose lost-connection handling asks to reconnect.
    tapOn(*coins->tiles()[1]);
    auto dialog = com::dialog::DialogMgr::instance()->getDlg<game::dialog::MsgDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->text(), "Your network seem unstable, reconnect please");
    // The message box hides the quick buy while it is up, and closing it with the OK button brings
    // the quick buy back.
    EXPECT_FALSE(coins->visible());
    dialog->setText("ok");
    tapOn(*dialog->ok_Scale9Button);
    EXPECT_TRUE(coins->visible());
}

TEST_F(Shop, PriceTextHasAFractionOnlyWhenThereIsOne) {
    EXPECT_EQ(ZRFastBuyComponent::priceText(50000 * 0.002), "100");
    EXPECT_EQ(ZRFastBuyComponent::priceText(3 * 12.5), "37.5");
    EXPECT_EQ(ZRFastBuyComponent::priceText(0), "0");
}

TEST_F(Shop, TopBarCountersWriteTheirValues) {
    auto player = game::managers::GameMgr::instance();
    player->coin = 38210;
    player->diamond = 9999;
    player->tired = 57;
    game::data::ConfigData::instance()->tired_max = 120;  // the cap comes from the rules
    struct Case {
        int type;
        std::string text;
    };
    // 38210 is 3.821 ten thousands and is cut to one decimal, 9999 stays just under the limit, and
    // type 7 writes value and cap together. Type 5 has no text.
    for (const auto& c : {Case{1, "3.8 W"}, Case{2, "9999"}, Case{7, "57/120"}, Case{0, "0"}, Case{5, ""}}) {
        auto counter = com::view::Clickable::create<CommGoodsView>(c.type);
        EXPECT_EQ(counter->txt->text(), c.text) << c.type;
        EXPECT_EQ(counter->txt->parent(), counter->btn_bg->contents().get());
        counter->dispose();
    }
}

TEST_F(Shop, TopBarFollowsTheMoneyEventWhileOnTheStage) {
    auto player = game::managers::GameMgr::instance();
    player->coin = 100;
    auto counter = com::view::Clickable::create<CommGoodsView>(1);
    sceneLayer->addChild(counter);
    player->coin = 250000;
    // The counter rereads the coins on this event, so the new value has to be in place before the
    // dispatch.
    com::view::ViewDispatcher::dispatch("10");
    EXPECT_EQ(counter->txt->text(), "25 W");
    counter->removeFromParent();
    // Had the removed counter still been listening, it would now show 7; the old text proves that
    // leaving the stage ends the updates.
    player->coin = 7;
    com::view::ViewDispatcher::dispatch("10");
    EXPECT_EQ(counter->txt->text(), "25 W");
    counter->dispose();
}

TEST_F(Shop, CoinCounterOpensTheCoinQuickBuyOverAVisibleDialog) {
    auto counter = com::view::Clickable::create<CommGoodsView>(1);
    // The counter gets a layer of its own on the stage instead of sceneLayer, and the tap must
    // reach it there while the other dialog is open.
    auto globalLayer = std::make_shared<engine::Sprite>();
    app().stage().addChild(globalLayer);
    globalLayer->addChild(counter);
    auto below = game::dialog::ResignDlg::ask("below", {});
    ASSERT_TRUE(below);
    tapOn(*counter);
    auto quick = com::dialog::DialogMgr::instance()->getDlg<ZRFastBuyComponent>();
    ASSERT_TRUE(quick);
    EXPECT_EQ(quick->buy_type, 1);
    EXPECT_TRUE(below->visible());
    counter->dispose();
}

}  // namespace
}  // namespace widgets_test
