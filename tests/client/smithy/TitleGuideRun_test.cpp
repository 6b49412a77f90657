#include <gtest/gtest.h>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/langue/Langue.h"
#include "client/com/utils/RollTips.h"
#include "client/game/data/WidgetData.h"
#include "client/game/dialog/ResignDlg.h"
#include "client/game/managers/HeroDataMgr.h"
#include "client/game/net/GameSocket.h"
#include "client/game/net/data/c/CChatSend.h"
#include "client/game/view/widget/GetBestEquipDlg.h"
#include "client/game/view/widget/GoodsEquipOrForgeDlg.h"
#include "client/support/EditionRun.h"
#include "devserver/Player.h"

namespace smithytest {
namespace {

namespace fs = std::filesystem;
using game::view::widget::GoodsEquipOrForgeDlg;

constexpr int kWanderer = 100501, kSword = 100011;  // the sword is a diamond offer of 20

// The edition against the stand-in server, on to the town with game-master commands allowed.
class TitleRun : public clienttest::EditionRun {
protected:
    // The flag is set before start() so that the server has it from the outset; the tests that
    // call gm() depend on it.
    bool toTown(const std::string& account) {
        serverSettings.allowGm = true;
        start();
        return registerToTown(account, "secret1");
    }
    // Commands travel as ordinary chat messages of type 1. The call returns without waiting for an
    // effect, so callers follow it with runUntil on the data they expect.
    static void gm(const std::string& command) {
        auto chat = std::make_shared<game::net::data::c::CChatSend>();
        chat->type = 1;
        chat->content = command;
        game::net::GameSocket::instance()->sendData(chat);
    }
    static std::string label(const GoodsEquipOrForgeDlg& guide) {
        return guide.view_goodsInfo->btnok_Scale9Button->text();
    }
    // A tip that is no longer attached to a parent counts as none, so after clearTip() this gives
    // an empty string until another tip is shown.
    static std::string tip() {
        auto t = com::utils::RollTips::tips();
        return t && t->parent() ? t->textField()->text() : std::string();
    }
    static void clearTip() {
        if (auto t = com::utils::RollTips::tips()) t->removeFromParent();
    }
};

// A title given by the server is put on the hero and taken off again; each reply relabels the button.
TEST_F(TitleRun, PutsOnAndTakesOffATitleOnTheStandIn) {
    if (!fs::exists(clienttest::demoBundle())) GTEST_SKIP() << "demo bundle not built";
    ASSERT_TRUE(toTown("titles@mail.com"));
    gm("#item " + std::to_string(kWanderer) + " 1");
    ASSERT_TRUE(runUntil([] { return game::data::WidgetData::getWidgetByType(kWanderer) != nullptr; }));
    const auto title = game::data::WidgetData::getWidgetByType(kWanderer);
    auto heroes = game::managers::HeroDataMgr::instance()->hash.values();
    ASSERT_FALSE(heroes.empty());
    const auto hero = heroes.front();
    ASSERT_EQ(hero->seat5, 0);

    auto guide = com::dialog::DialogMgr::instance()->open<GoodsEquipOrForgeDlg>(hero);
    ASSERT_TRUE(guide);
    // Both conditions matter: the panel can be visible while it still slides, and the guide drops
    // picks made during the slide.
    ASSERT_TRUE(runUntil([&] { return guide->view_goodsInfo->visible() && !guide->isSliding(); }));
    ASSERT_EQ(guide->view_goodsInfo->data()->type, kWanderer);  // the owned title comes first
    EXPECT_EQ(label(*guide), "Equip");

    auto* p = server->world().find("titles@mail.com");
    ASSERT_TRUE(p);
    auto* onServer = p->hero(hero->id);
    ASSERT_TRUE(onServer);
    guide->onButton();
    // The label is the signal that the reply has been handled, which is why the fields below are
    // read without another wait.
    ASSERT_TRUE(runUntil([&] { return label(*guide) == "Off"; }));
    // Server slots count from zero, so items[4] pairs with the client's seat5. Both hold the
    // item's id, not its type, while the title's equip holds the wearer's hero id, or 0 when free.
    EXPECT_EQ(onServer->items[4], title->id);
    EXPECT_EQ(hero->seat5, title->id);
    EXPECT_EQ(title->equip, hero->id);

    guide->onButton();
    ASSERT_TRUE(runUntil([&] { return label(*guide) == "Equip"; }));
    EXPECT_EQ(onServer->items[4], 0);
    EXPECT_EQ(hero->seat5, 0);
    EXPECT_EQ(title->equip, 0);
}

// A title not owned is forged in the guide; the forge's "45" ungreys its row and the pick offers to put it
// on.
TEST_F(TitleRun, ForgesATitleInTheGuideThenOffersToPutItOn) {
    if (!fs::exists(clienttest::demoBundle())) GTEST_SKIP() << "demo bundle not built";
    ASSERT_TRUE(toTown("forger@mail.com"));
    gm("#item 10004 2");  // the Wanderer's two Star Dust
    ASSERT_TRUE(runUntil([] { return game::data::WidgetData::pileByType(10004) == 2; }));
    const auto hero = game::managers::HeroDataMgr::instance()->hash.values().front();
    auto guide = com::dialog::DialogMgr::instance()->open<GoodsEquipOrForgeDlg>(hero);
    ASSERT_TRUE(guide);
    ASSERT_TRUE(runUntil([&] { return guide->view_goodsInfo->visible() && !guide->isSliding(); }));
    ASSERT_EQ(guide->view_goodsInfo->data()->type, kWanderer);
    EXPECT_EQ(label(*guide), "Forge");
    // The same cell is kept across the forging, so the later wait proves that this row loses its
    // grey filter in place, without reopening the guide.
    const auto row = guide->list->rowAt(0);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->filter().has_value());
    // With the label at "Forge" the button only swaps the forge view in; forge() below starts the
    // forging itself.
    guide->onButton();
    ASSERT_TRUE(guide->view_forge->visible());
    guide->view_forge->forge();
    ASSERT_TRUE(runUntil([] { return game::data::WidgetData::getWidgetByType(kWanderer) != nullptr; }));
    ASSERT_TRUE(runUntil([&] { return !row->filter().has_value(); }));
    // Picking the row again brings the item panel back in place of the forge view and works out
    // its label afresh, now with the title owned.
    guide->list->select(0);
    EXPECT_TRUE(guide->view_goodsInfo->visible());
    EXPECT_EQ(label(*guide), "Equip");
}

// The item cell's diamond offer asks first, then buys the shop row; the reply's code picks the tip.
TEST_F(TitleRun, DiamondOfferAsksThenBuysTheShopRow) {
    if (!fs::exists(clienttest::demoBundle())) GTEST_SKIP() << "demo bundle not built";
    ASSERT_TRUE(toTown("offers@mail.com"));
    auto* p = server->world().find("offers@mail.com");
    ASSERT_TRUE(p);
    auto mgr = com::dialog::DialogMgr::instance();
    auto best = mgr->open<game::view::widget::GetBestEquipDlg>(
        std::map<std::string, std::any>{{"level", 0}, {"type", 1}});
    ASSERT_TRUE(best);
    ASSERT_TRUE(runUntil([&] { return best->list->rowAt(0) != nullptr; }));
    const auto cell = best->list->rowAt(0);
    ASSERT_EQ(cell->data()->type, kSword);
    ASSERT_TRUE(cell->btnbuy_Scale9Button->visible());
    EXPECT_EQ(cell->btnbuy_Scale9Button->text(), "20");

    // Counted before any purchase, so the final check holds whatever the new account starts with.
    const int owned = game::data::WidgetData::pileByType(kSword);
    const auto lang = [](const char* key) { return com::langue::Langue::getLangue(key); };
    struct Case {
        int diamonds;
        std::string tip;
    };
    // At a price of 20, a balance of 10 is refused and 100 is enough. The successful case has to
    // come last, because the checks after the loop read what it leaves behind.
    const Case cases[] = {{10, lang("diamendNotEnough")}, {100, lang("buySuccess")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diamonds);
        p->diamond = c.diamonds;
        // Removing the previous tip ensures that the text awaited below comes from this purchase.
        clearTip();
        // This only opens the question; the purchase goes out when the ok button is triggered.
        cell->onBuy();
        auto ask = mgr->getDlg<game::dialog::ResignDlg>();
        ASSERT_TRUE(ask);
        EXPECT_EQ(ask->txt_info->text(), "Spend 20 diamonds on Sword?");
        EXPECT_EQ(ask->ok_Scale9Button->text(), "Buy");
        EXPECT_EQ(ask->close_Scale9Button->text(), "Give up");
        EXPECT_TRUE(best->isVisible);  // stays shown under the question
        ask->ok_Scale9Button->dispatchEventWith(engine::Event::TRIGGERED, true);
        ASSERT_TRUE(runUntil([&] { return tip() == c.tip; })) << tip();
    }
    // 100 - 20 = 80; the 10 of the refused case was overwritten when the second case set its
    // balance.
    EXPECT_EQ(p->diamond, 80);
    // One more than before the loop means that only the second case delivered a sword. It is
    // awaited because the item may reach the client after the tip.
    ASSERT_TRUE(runUntil([&] { return game::data::WidgetData::pileByType(kSword) == owned + 1; }));
}

}  // namespace
}  // namespace smithytest
