/*
 * Drives the orb, shop, lucky wheel and ranking dialogs as a player and a server would, then reads
 * back tips, widget state and captured requests. The fixture fills the static tables and the
 * player model first, because the dialogs take their data from there. A test then opens a dialog,
 * presses buttons or calls view methods, and feeds server answers in through the notification hub.
 * Nothing reaches a network: outgoing messages collect in one vector that the tests filter by
 * type. Time moves only when a test calls frames or advance, so delays and animations are checked
 * at chosen moments.
 */
#include <gtest/gtest.h>

#include "client/com/dialog/DialogMgr.h"
#include "client/com/mvc/Facade.h"
#include "client/com/mvc/Notification.h"
#include "client/com/view/ViewRuntime.h"
#include "client/game/data/DisparkData.h"
#include "client/game/data/Goods.h"
#include "client/game/data/JewelLevData.h"
#include "client/game/data/LuckyStarData.h"
#include "client/game/data/MagicorbsData.h"
#include "client/game/data/ShopData.h"
#include "client/game/data/WidgetData.h"
#include "client/game/managers/GameMgr.h"
#include "client/game/net/data/c/CGetMagicOrbs.h"
#include "client/game/net/data/c/CJewelry.h"
#include "client/game/net/data/c/CLuck_rank.h"
#include "client/game/net/data/c/CLuck_rebate.h"
#include "client/game/net/data/c/CLuck_start.h"
#include "client/game/net/data/s/SGetMagicOrbs.h"
#include "client/game/net/data/s/SJewelry.h"
#include "client/game/net/data/s/SLuck_rank.h"
#include "client/game/net/data/s/SLuck_rebate.h"
#include "client/game/net/data/s/SLuck_start.h"
#include "client/game/net/data/s/SMagicOrbsState.h"
#include "client/game/view/comm/GetGoodsAwardEffectDia.h"
#include "client/game/view/luckyStar/LastItemRender.h"
#include "client/game/view/luckyStar/LastList.h"
#include "client/game/view/luckyStar/LuckyDlg.h"
#include "client/game/view/luckyStar/LuckyRankDlg.h"
#include "client/game/view/luckyStar/RichItemRender.h"
#include "client/game/view/luckyStar/RichList.h"
#include "client/game/view/luckyStar/StarData.h"
#include "client/game/view/magicShop/MagicOrbDia.h"
#include "client/game/view/magicShop/render/RockTween.h"
#include "client/game/view/magicShop/view/MagicObrGetView.h"
#include "client/game/view/magicShop/view/MagicSwallowView.h"
#include "client/game/view/shop/ShopDlg.h"
#include "client/game/view/shop/ShopItemRender.h"
#include "client/support/ClientStage.h"
#include "engine/display/Sprite.h"

namespace {

using game::managers::GameMgr;
namespace c = game::net::data::c;
namespace s = game::net::data::s;
using namespace game::view;

// Texts the tips and labels are compared with. A test that expects one of these values shows that
// the code looked up the matching id; the trailing space in "Error " is part of the value.
const char* kPack = R"(<?xml version="1.0" encoding="utf-8"?>
<langue>
  <item id="diamendNotEnough" value="Not enough diamonds"/>
  <item id="notEnoughCoin" value="Not enough coins"/>
  <item id="orbCaps" value="The grid is full"/>
  <item id="codeError" value="Error "/>
  <item id="packFulls" value="Bag full"/>
  <item id="magicLevel" value="Lv."/>
  <item id="Orb_please_select" value="Choose an orb"/>
  <item id="noGoEngulf" value="Cannot grow"/>
  <item id="orb_level_unknown" value="Level unknown"/>
  <item id="buyDiamond_Rebates" value="Diamond Pool"/>
</langue>)";

// The dialog layers, sends captured instead of written, and orb tables: five draw levels (4 and 5 for
// diamonds), two orbs and their level rows.
class Screens : public clienttest::ClientStage<> {
protected:
    Screens() : ClientStage(kPack, Layers::Fresh) {}
    // The base stage is set up first and the send hook replaced after it, so the capture is the
    // hook in force when a test begins. The tables are filled before any dialog opens.
    void SetUp() override {
        ClientStage::SetUp();
        // The lambda holds this, so it is valid only as long as the fixture; TearDown clears the
        // hook for that reason.
        com::view::ViewRuntime::sendData = [this](const std::shared_ptr<com::net::IData>& m) {
            sent.push_back(m);
        };
        // The price grows with the level: level 1 costs 100 coins and level 4 costs 400 diamonds.
        // Coin type 2 marks the diamond levels.
        game::data::MagicorbsData::hash.clear();
        for (int level = 1; level <= 5; ++level) {
            auto r = std::make_shared<game::data::MagicorbsData>();
            r->level = level;
            r->coinType = level >= 4 ? 2 : 1;
            r->coinCount = level * 100;
            game::data::MagicorbsData::hash.put(level, r);
        }
        // The goods table is added to rather than cleared, while the level table is emptied below;
        // both are put back in TearDown.
        savedGoods_ = game::data::Goods::goods;
        savedLevels_ = game::data::JewelLevData::JewelLevHash;
        for (int type : {2001, 2002}) {
            auto g = std::make_shared<game::data::Goods>();
            g->type = type;
            g->name = type == 2001 ? "Ruby" : "Jade";
            g->quality = 1;
            g->tab = 2;
            g->sort = 4;
            g->magicIndex = 1;
            g->control2 = 10;
            g->picture = "orb_1";
            game::data::Goods::goods.put(type, g);
        }
        // The key is the level followed by the quality as text, so level 2 of quality 1 is stored
        // under "21". Level 3 needs 0 experience, which marks it as the top. An orb of level 4 or
        // more finds no row.
        game::data::JewelLevData::JewelLevHash.clear();
        for (int level = 1; level <= 3; ++level) {
            auto r = std::make_shared<game::data::JewelLevData>();
            r->level = level;
            r->quality = 1;
            r->exp = level == 3 ? 0 : 100;
            r->coin = 50;
            r->provide = 40;
            game::data::JewelLevData::JewelLevHash.put(std::to_string(level) + "1", r);
        }
        game::data::WidgetData::hash.clear();
        game::data::DisparkData::hash.clear();
        for (int id : {14, 18}) {
            auto d = std::make_shared<game::data::DisparkData>();
            d->id = id;
            d->statue = 2;
            game::data::DisparkData::hash.put(id, d);
        }
        // Zero diamonds make both diamond levels unaffordable, while 1000 coins cover any coin
        // level. Tests that need another balance set it themselves.
        GameMgr::instance()->diamond = 0;
        GameMgr::instance()->coin = 1000;
    }
    // The base stage goes down first, while the tables and the send hook are still in place; only
    // then are they restored or emptied.
    void TearDown() override {
        ClientStage::TearDown();
        game::data::Goods::goods = savedGoods_;
        game::data::JewelLevData::JewelLevHash = savedLevels_;
        game::data::WidgetData::hash.clear();
        com::view::ViewRuntime::sendData = {};
    }
    // Picks the captured messages of one type by dynamic cast and keeps the order they were sent
    // in. Messages of other types are skipped, so a test can count one request without knowing
    // what else a dialog sends.
    template <class T>
    std::vector<std::shared_ptr<T>> sentOf() const {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& m : sent)
            if (auto t = std::dynamic_pointer_cast<T>(m)) out.push_back(t);
        return out;
    }
    // A reply through the notification hub, as the connection hands it on.
    static void reply(const std::shared_ptr<com::net::DataBase>& m) {
        // Observers are keyed by the command number written as decimal text, and the message
        // itself travels as the body. The call is synchronous, so a test can check most effects on
        // the next line without running a frame.
        com::mvc::Notification note(std::to_string(m->getCmd()), m);
        com::mvc::Facade::instance()->notifyObserver(note);
    }
    // Puts one orb in the player's bag under its id. The type must already be in the goods table,
    // since the widget is built from that row. Call it before the dialog opens, so the view finds
    // the orb when it fills.
    static void owned(int id, int type, int level, int exp) {
        auto w = std::make_shared<game::data::WidgetData>(game::data::Goods::goods.getValue(type).get());
        w->id = id;
        w->level = level;
        w->exp = exp;
        w->pile = 1;
        game::data::WidgetData::hash.put(id, w);
    }
    // Opens the orb dialog on the given tab and runs one frame so its panel can settle. The name
    // must have been registered by MagicOrbDia::install() beforehand. The result is null if the
    // opened dialog is of another type.
    std::shared_ptr<magicShop::MagicOrbDia> orbs(int tab) {
        auto d = std::dynamic_pointer_cast<magicShop::MagicOrbDia>(
            com::dialog::DialogMgr::instance()->openByName("MagicOrbDia", tab));
        frames(1);
        return d;
    }
    // Every message handed to the send hook since SetUp, oldest first, unless a test clears it.
    std::vector<std::shared_ptr<com::net::IData>> sent;
    decltype(game::data::Goods::goods) savedGoods_;
    decltype(game::data::JewelLevData::JewelLevHash) savedLevels_;
};

// Asking for a draw changes nothing by itself. The view remembers which level was asked for, and
// the answer then decides: a refusal leaves it open, a success closes it and opens the level named
// in the reply.
TEST_F(Screens, ALevelClosesAndOpensOnlyOnTheServersAnswer) {
    magicShop::MagicOrbDia::install();
    auto dialog = orbs(0);
    ASSERT_TRUE(dialog);
    auto tab = std::dynamic_pointer_cast<magicShop::view::MagicObrGetView>(dialog->getPanel(0));
    ASSERT_TRUE(tab);
    auto states = std::make_shared<s::SMagicOrbsState>();
    for (int level = 1; level <= 5; ++level) {
        auto st = std::make_shared<game::net::data::vo::magicOrbsStateVO>();
        st->level = level;
        // State 1 is open and 0 closed, so levels 1 to 3 start open and sarah() gives the highest
        // of them, 3.
        st->state = level <= 3 ? 1 : 0;
        states->magicOrbs.push_back(st);
    }
    reply(states);
    EXPECT_EQ(tab->sarah(), 3);
    EXPECT_FALSE(tab->levelButton(3)->getChildByName("mask")->visible());
    EXPECT_TRUE(tab->levelButton(4)->getChildByName("mask")->visible());
    // A closed level is both masked and untouchable; the two must change together, or a level
    // would look closed and still take a press.
    EXPECT_FALSE(tab->levelButton(4)->getChildByName("btn_bg")->touchable());
    tab->getMagicOrbs(3);
    ASSERT_EQ(sentOf<c::CGetMagicOrbs>().size(), 1u);
    EXPECT_EQ(sentOf<c::CGetMagicOrbs>()[0]->level, 3);
    EXPECT_TRUE(tab->isOpen(3));
    // Refused: the level stays open.
    auto refused = std::make_shared<s::SGetMagicOrbs>();
    refused->code = 1;
    reply(refused);
    EXPECT_TRUE(tab->isOpen(3));
    EXPECT_EQ(tipText(), "Not enough coins");
    // Taken: level 3 closes, and the level the reply names opens and becomes the automatic one.
    tab->getMagicOrbs(3);
    auto drawn = std::make_shared<s::SGetMagicOrbs>();
    drawn->code = 0;
    drawn->level = 4;
    drawn->id = 77;
    drawn->type = 2001;
    reply(drawn);
    EXPECT_FALSE(tab->isOpen(3));
    EXPECT_TRUE(tab->levelButton(3)->getChildByName("mask")->visible());
    EXPECT_FALSE(tab->levelButton(3)->getChildByName("btn_bg")->touchable());
    EXPECT_TRUE(tab->isOpen(4));
    EXPECT_EQ(tab->sarah(), 4);
    // One orb is held, yet the grid gets 18 entries: it is padded with empty cells to a full page.
    ASSERT_EQ(tab->magicVector().size(), 1u);
    EXPECT_EQ(tab->magicVector()[0]->id, 77);
    EXPECT_EQ(tab->dataProvider().size(), 18u);
    // Level 1 never closes.
    tab->getMagicOrbs(1);
    // The same reply is used again. It names only the level to open, so which level would close
    // depends on the request just before it, here level 1.
    reply(drawn);
    EXPECT_TRUE(tab->isOpen(1));
}

// Two kinds of refusal are covered: answer codes from the server, and checks made in the client
// before anything is sent.
TEST_F(Screens, DrawRefusalsSayWhatTheyMean) {
    magicShop::MagicOrbDia::install();
    auto tab = std::dynamic_pointer_cast<magicShop::view::MagicObrGetView>(orbs(0)->getPanel(0));
    ASSERT_TRUE(tab);
    struct Case {
        int code;
        const char* tip;
    } cases[] = {{1, "Not enough coins"},
                 {2, "Not enough coins"},
                 {3, "ToolPackFull"},
                 {4, "Not enough diamonds"},
                 {9, "-"},  // no tip of its own
                 {200, "activityCode127"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.code);
        // A marker tip is planted before each reply, so a tip left by the previous case cannot
        // pass for a new one. Codes 1 and 2 share a text and would otherwise be indistinguishable,
        // and code 9 is proved silent by the marker still standing.
        com::utils::RollTips::add("-");
        auto r = std::make_shared<s::SGetMagicOrbs>();
        r->code = k.code;
        reply(r);
        EXPECT_EQ(tipText(), k.tip);
    }
    // A diamond level the player cannot pay sends nothing, even with a full grid.
    sent.clear();
    // Successful replies add an orb even without a request before them, so 18 of them, ids 100 to
    // 117, fill the grid exactly.
    for (int i = 0; i < 18; ++i) {
        auto r = std::make_shared<s::SGetMagicOrbs>();
        r->code = 0;
        r->id = 100 + i;
        r->type = 2001;
        reply(r);
    }
    EXPECT_EQ(tab->dataProvider().size(), 36u);  // 18 kept: a second, empty page
    // Level 4 costs 400 diamonds and the player has none. The grid is full as well, so this tip
    // shows that the diamond check comes before the grid check.
    tab->getMagicOrbs(4);
    EXPECT_EQ(tipText(), "Not enough diamonds");
    // Level 1 costs 100 of the 1000 coins, so money is no obstacle and the full grid is what
    // refuses.
    tab->getMagicOrbs(1);
    EXPECT_EQ(tipText(), "The grid is full");
    EXPECT_TRUE(sentOf<c::CGetMagicOrbs>().empty());
}

// The reply as built here carries no orb id: its level and experience go to whichever orb is the
// current target, and they are written even when the code is a refusal.
TEST_F(Screens, ASwallowReplyWritesTheOrbsLevelWhateverItsCode) {
    owned(1, 2001, 1, 0);
    owned(2, 2002, 1, 30);  // first by type, from high to low: the target
    magicShop::MagicOrbDia::install();
    auto dialog = orbs(1);
    ASSERT_TRUE(dialog);
    auto tab = std::dynamic_pointer_cast<magicShop::view::MagicSwallowView>(dialog->currentPanel());
    ASSERT_TRUE(tab);
    ASSERT_TRUE(magicShop::data::MagicData::magicData);
    // The id is kept rather than the object, because the target is read again after the replies
    // and has to be the same orb.
    const int target = magicShop::data::MagicData::magicData->id;
    // The label reads own experience, experience offered by the chosen fodder, then what the level
    // needs: 30, 0 and 100 for a level 1 orb.
    EXPECT_EQ(tab->text_currentExp->text(), "30 ( + 0 )  / 100");
    auto refused = std::make_shared<s::SJewelry>();
    refused->code = 3;
    // Level 9 and experience 99 differ from the orb's 1 and 30, so finding them in the bag proves
    // the refused reply was written.
    refused->level = 9;
    refused->exp = 99;
    reply(refused);
    EXPECT_EQ(game::data::WidgetData::hash.getValue(target)->level, 9);
    EXPECT_EQ(game::data::WidgetData::hash.getValue(target)->exp, 99);
    auto done = std::make_shared<s::SJewelry>();
    done->code = 0;
    done->level = 2;
    done->exp = 10;
    reply(done);
    EXPECT_EQ(game::data::WidgetData::hash.getValue(target)->level, 2);
    EXPECT_EQ(game::data::WidgetData::hash.getValue(target)->exp, 10);
    // The same orb stays the target with its new values.
    ASSERT_TRUE(magicShop::data::MagicData::magicData);
    EXPECT_EQ(magicShop::data::MagicData::magicData->id, target);
    // Level 2 also needs 100, so only the first number changes, from 30 to 10.
    EXPECT_EQ(tab->text_currentExp->text(), "10 ( + 0 )  / 100");
}

// The tip is the player's text, never the table's error.
TEST_F(Screens, AnOrbWithoutALevelRowGetsATipInThePlayersWords) {
    // Level 7 of quality 1 would be stored under "71", and no such row exists. Opening the tab is
    // enough to raise the tip.
    owned(1, 2001, 7, 0);  // the level table stops at 3
    magicShop::MagicOrbDia::install();
    auto tab = std::dynamic_pointer_cast<magicShop::view::MagicSwallowView>(orbs(1)->currentPanel());
    ASSERT_TRUE(tab);
    EXPECT_EQ(tipText(), "Level unknown");
    engine::Event none("triggered");
    // Pressing select does not start the choice of fodder for such an orb: the ok button stays
    // hidden, where an orb with a level row would get it.
    tab->Select_Scale9Button->dispatchEvent(none);
    EXPECT_EQ(tipText(), "Level unknown");
    EXPECT_FALSE(tab->ok_Scale9Button->visible());
}

// Follows one swallow from choosing to sending: totals grow by orb, stop at the top level, shrink
// again, and the message holds what is still selected at the end.
TEST_F(Screens, FodderTotalsCapAndCostBeforeTheSwallowIsSent) {
    // This orb becomes the target although its type is the lower one, because its level is higher.
    // The four others are left as fodder, each giving 40 experience for 50 coins.
    owned(1, 2001, 2, 0);  // level 2 needs 100, level 3 is the top
    for (int id = 2; id <= 5; ++id) owned(id, 2002, 1, 0);
    magicShop::MagicOrbDia::install();
    auto tab = std::dynamic_pointer_cast<magicShop::view::MagicSwallowView>(orbs(1)->currentPanel());
    ASSERT_TRUE(tab);
    engine::Event none("triggered");
    tab->Select_Scale9Button->dispatchEvent(none);
    EXPECT_TRUE(tab->ok_Scale9Button->visible());
    for (const auto& cell : tab->cells()) {
        // Padding cells have no data or no positive id, so only cells that hold an orb are
        // expected to rock.
        if (cell->data() && cell->data()->id > 0) {
            EXPECT_TRUE(cell->isRocking());
        }
    }
    std::vector<engine::Ptr<magicShop::render::MagicRender>> fodder;
    for (const auto& cell : tab->cells())
        if (cell->data() && cell->data()->id > 1) fodder.push_back(cell);
    ASSERT_EQ(fodder.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        // The cell's selection is set first, since toggleFodder reads it to decide whether to add
        // or to subtract.
        fodder[static_cast<std::size_t>(i)]->setSelected(true);
        tab->toggleFodder(*fodder[static_cast<std::size_t>(i)]);
    }
    // Three orbs give 3 x 40 = 120 experience for 3 x 50 = 150 coins. The target needs 100 to
    // reach the top, so two orbs at 80 would not be enough and the third reaches the cap.
    EXPECT_EQ(tab->totalExp(), 120);
    EXPECT_EQ(tab->totalCoin(), 150);
    EXPECT_TRUE(tab->isTop());
    // One more past the cap is put back, the totals unchanged.
    fodder[3]->setSelected(true);
    tab->toggleFodder(*fodder[3]);
    // The selection lives in the cell's data as well, and it has to be undone there or the refused
    // orb would still count as chosen.
    EXPECT_FALSE(fodder[3]->data()->selected);
    EXPECT_EQ(tab->totalExp(), 120);
    // Unselecting lowers the totals and clears the cap.
    fodder[0]->setSelected(false);
    tab->toggleFodder(*fodder[0]);
    // 120 - 40 = 80 is below the 100 needed, so fodder can be added again.
    EXPECT_EQ(tab->totalExp(), 80);
    EXPECT_FALSE(tab->isTop());
    // Two orbs remain at 50 coins apiece. A balance of exactly 100 must pass, which pins the check
    // to "less than the cost" and not "at most the cost".
    GameMgr::instance()->coin = 100;  // the cost is exactly what the player has
    tab->ok_Scale9Button->dispatchEvent(none);
    ASSERT_EQ(sentOf<c::CJewelry>().size(), 1u);
    // The target travels as the id and the fodder in the separate list, so two entries are
    // expected, not three.
    EXPECT_EQ(sentOf<c::CJewelry>()[0]->id, 1);
    EXPECT_EQ(sentOf<c::CJewelry>()[0]->ids.size(), 2u);
}

// The wheel hides the town's money bar while it is open and gives it back however it goes: by its close
// button or removed with every other dialog (as a reconnection does).
TEST_F(Screens, TheMoneyBarComesBackWhenTheWheelGoes) {
    // The record is shared by the whole process, so it is dropped first to start from a fresh one.
    luckyStar::StarData::remove();
    luckyStar::StarData::instance()->isSend = true;
    auto layer = std::make_shared<engine::Sprite>();
    auto bar = std::make_shared<engine::Sprite>();
    // Nothing hands the bar to the wheel, so its name and its place under the stage are what
    // connect the two.
    bar->setName("moneyBar");
    layer->addChild(bar);
    com::view::ViewRuntime::stage()->addChild(layer);
    auto dialogs = com::dialog::DialogMgr::instance();
    // Both ways out run on the same bar. The second round starts from a visible bar, which the
    // first round has just proved.
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "close button" : "removed");
        auto wheel = dialogs->open<luckyStar::LuckyDlg>();
        ASSERT_TRUE(wheel);
        EXPECT_FALSE(bar->visible());
        if (byButton) {
            engine::Event tap("triggered");
            wheel->closeBtn->dispatchEvent(tap);
        } else {
            dialogs->deleteDlg(wheel.get());
        }
        // Closing may take several frames, so the dialog is looked for only after 30 of them.
        frames(30);
        EXPECT_FALSE(dialogs->getDlg<luckyStar::LuckyDlg>());
        EXPECT_TRUE(bar->visible());
    }
    layer->removeFromParent(true);
}

// A spin locks the wheel from the press until it is settled: a refusal unlocks it at once, a win
// only when the light has stopped.
TEST_F(Screens, TheWheelIsUsableAgainAfterARefusedSpin) {
    magicShop::MagicOrbDia::install();
    // The wheel's reveal is looked up by name, so its dialog class has to be registered before a
    // spin is won.
    com::dialog::DialogMgr::registerDialog<game::view::comm::GetGoodsAwardEffectDia>(
        "GetGoodsAwardEffectDia");
    luckyStar::StarData::remove();
    auto record = luckyStar::StarData::instance();
    record->isSend = true;
    record->values = 700;
    GameMgr::instance()->star = 2;
    auto wheel = com::dialog::DialogMgr::instance()->open<luckyStar::LuckyDlg>();
    ASSERT_TRUE(wheel);
    frames(1);
    // The number is an optional holding a variant, so its presence is asserted before it is
    // dereferenced, and std::get throws if it is not a 64-bit integer.
    ASSERT_TRUE(wheel->pool->number());
    EXPECT_EQ(std::get<std::int64_t>(*wheel->pool->number()), 700);
    EXPECT_TRUE(wheel->isReady());
    engine::Event none("triggered");
    wheel->run->dispatchEvent(none);
    EXPECT_EQ(sentOf<c::CLuck_start>().size(), 1u);
    // Not ready means a second press cannot start another spin while the answer is outstanding.
    EXPECT_FALSE(wheel->isReady());
    auto full = std::make_shared<s::SLuck_start>();
    full->code = 3;
    reply(full);
    EXPECT_EQ(tipText(), "Bag full");
    EXPECT_TRUE(wheel->isReady());
    // A spin that lands on position 2: the light ends on cell 1 after 3.4 s.
    wheel->run->dispatchEvent(none);
    auto won = std::make_shared<s::SLuck_start>();
    won->code = 0;
    // Positions in the reply count from 1 and cells from 0, so position 2 is cell 1.
    won->pos = 2;
    won->diamond = 720;
    reply(won);
    // The pool takes the new total from the reply as soon as it arrives, before the light has
    // finished.
    EXPECT_EQ(std::get<std::int64_t>(*wheel->pool->number()), 720);
    // At 3.2 s the light already stands on its cell but the wheel is still locked; 0.3 s more
    // makes 3.5 s, past the 3.4 s end.
    advance(3.2);
    EXPECT_EQ(wheel->litCell(), 1);
    EXPECT_FALSE(wheel->isReady());
    advance(0.3);
    EXPECT_TRUE(wheel->isReady());
    // Position 2 has no row in the prize table: the reveal opens with no icon.
    auto reveal = com::dialog::DialogMgr::instance()->getDlg<game::view::comm::GetGoodsAwardEffectDia>();
    ASSERT_TRUE(reveal);
    EXPECT_TRUE(reveal->listGoods.empty());
    com::dialog::DialogMgr::instance()->closeAllDialog();
    // The record lasts until the next login resets the player model.
    luckyStar::StarData::followLogin();
    // Registering for the login leaves the record alone; only the model's reset below clears it.
    EXPECT_TRUE(luckyStar::StarData::instance()->isSend);
    GameMgr::instance()->initAllData();
    EXPECT_FALSE(luckyStar::StarData::instance()->isSend);
    // Drops the shared record so its values do not carry over into later tests.
    luckyStar::StarData::remove();
}

// The rankings add their two lists 0.2 s after opening, on top; each list asks for its rows and shows its
// own reply in the server's order, in rows that only exist while in view; the editor's rows stay hidden.
TEST_F(Screens, TheRankingsShowBothRepliesInOrderInTheirRows) {
    auto dlg = com::dialog::DialogMgr::instance()->open<luckyStar::LuckyRankDlg>();
    ASSERT_TRUE(dlg);
    frames(1);
    // One frame is far shorter than the delay, so neither the lists nor their requests exist yet.
    EXPECT_TRUE(sentOf<c::CLuck_rank>().empty());
    EXPECT_FALSE(dlg->richList);
    advance(0.25);
    ASSERT_EQ(sentOf<c::CLuck_rank>().size(), 1u);
    EXPECT_EQ(sentOf<c::CLuck_rank>()[0]->type, 1);
    EXPECT_EQ(sentOf<c::CLuck_rebate>().size(), 1u);
    ASSERT_TRUE(dlg->richList && dlg->lastList);
    // The lists are the last two children, the rich list just under the winners' list, so both are
    // drawn above everything else in the dialog.
    EXPECT_EQ(dlg->getChildIndex(dlg->richList.get()), dlg->numChildren() - 2);
    EXPECT_EQ(dlg->getChildIndex(dlg->lastList.get()), dlg->numChildren() - 1);
    EXPECT_FALSE(dlg->view_1->visible());
    EXPECT_FALSE(dlg->view_2->visible());
    auto rich = std::make_shared<s::SLuck_rank>();
    // Values are 10 and sums 100 times the index, so row 1 must read "P1", "10" and "100". Row 0
    // would be all zeros and could be mistaken for unfilled text.
    for (int i = 0; i < 9; ++i) {
        auto r = std::make_shared<game::net::data::vo::LuckRank>();
        r->name = "P" + std::to_string(i);
        r->values = 10 * i;
        r->sum = 100 * i;
        rich->recent.push_back(r);
    }
    reply(rich);
    frames(1);
    EXPECT_EQ(dlg->lastList->list->dataProvider()->size(), 0u) << "the winners' list took the rich reply";
    auto last = std::make_shared<s::SLuck_rebate>();
    // Reward id 3 is shown with the pack's buyDiamond_Rebates text. Id 99999 has no name, which
    // leaves only the separator and the count.
    for (auto [id, num] : {std::pair{3, 500}, std::pair{99999, 7}}) {
        auto r = std::make_shared<game::net::data::vo::RebateRank>();
        r->name = "W";
        r->reward_id = id;
        r->reward_num = num;
        last->recent.push_back(r);
    }
    reply(last);
    // Rows are created while frames run, so the renderers can be fetched only after this.
    frames(2);
    const auto& richRows = dlg->richList->list;
    ASSERT_EQ(richRows->dataProvider()->size(), 9u) << "the rich list took the winners' reply";
    auto row = std::dynamic_pointer_cast<luckyStar::RichItemRender>(richRows->rendererAt(1));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->nameTxt->text(), "P1");
    EXPECT_EQ(row->valuesTxt->text(), "10");
    EXPECT_EQ(row->starTxt->text(), "100");
    // The data holds nine entries but row 8 is out of view, so it has no renderer; callers must
    // expect null for such an index.
    EXPECT_FALSE(richRows->rendererAt(8)) << "nine rows do not fit the box";
    EXPECT_LT(richRows->rendererCount(), 9u);
    auto pool = std::dynamic_pointer_cast<luckyStar::LastItemRender>(dlg->lastList->list->rendererAt(0));
    auto unknown = std::dynamic_pointer_cast<luckyStar::LastItemRender>(dlg->lastList->list->rendererAt(1));
    ASSERT_TRUE(pool && unknown);
    EXPECT_EQ(pool->awardTxt->text(), "Diamond Pool x 500");
    EXPECT_EQ(unknown->awardTxt->text(), " x 7");
    com::dialog::DialogMgr::instance()->closeAllDialog();
}

// A list is a view of its own: made anywhere, it asks for its rows at once and fills from its reply while
// it stands on the stage; off the stage a reply reaches it no more.
TEST_F(Screens, ARankingListAsksForItsRowsWhenMadeAndHearsItsReplyOnlyOnTheStage) {
    auto list = com::view::Clickable::create<luckyStar::RichList>();
    ASSERT_EQ(sentOf<c::CLuck_rank>().size(), 1u);
    EXPECT_EQ(sentOf<c::CLuck_rank>()[0]->type, 1);
    EXPECT_TRUE(sentOf<c::CLuck_rebate>().empty());
    // Builds replies that differ only in length. Sizes 2, 3 and 1 make it clear which reply a list
    // has taken.
    auto rows = [](int n) {
        auto m = std::make_shared<s::SLuck_rank>();
        for (int i = 0; i < n; ++i) m->recent.push_back(std::make_shared<game::net::data::vo::LuckRank>());
        return m;
    };
    reply(rows(2));
    EXPECT_EQ(list->list->dataProvider()->size(), 0u) << "heard off the stage";
    // Joining the stage is what starts the listening. The earlier reply is not made up for: the
    // list goes from 0 to the 3 rows of the next one.
    sceneLayer->addChild(list);
    reply(rows(3));
    EXPECT_EQ(list->list->dataProvider()->size(), 3u);
    // Removed without being disposed, so the list is still alive and its old rows can be counted.
    list->removeFromParent();
    reply(rows(1));
    EXPECT_EQ(list->list->dataProvider()->size(), 3u);
    // No dialog owns this list, so the test disposes it itself.
    list->dispose();
}

TEST_F(Screens, TheShopRefusesAnOfferItsDiamondsDoNotCoverAndKeepsNoSelection) {
    // The table is set aside and emptied, so the row added below is the only offer the shop can
    // list.
    auto saved = game::data::ShopData::hash;
    game::data::ShopData::hash.clear();
    auto row = std::make_shared<game::data::ShopData>();
    row->id = 7;
    row->buyType = 1;
    row->shopType = 1;
    row->count = 3;
    row->cost = 0.5;
    row->name = "Stones";
    row->picture = "mat_1";
    game::data::ShopData::hash.put(7, row);
    magicShop::MagicOrbDia::install();
    auto shop = std::dynamic_pointer_cast<shop::ShopDlg>(
        com::dialog::DialogMgr::instance()->openByName("ShopDlg", 5));
    ASSERT_TRUE(shop);
    frames(2);
    ASSERT_TRUE(shop->list_shop->dataProvider());
    EXPECT_EQ(shop->list_shop->dataProvider()->size(), 1u);
    auto cell = std::dynamic_pointer_cast<shop::ShopItemRender>(shop->list_shop->rendererAt(0));
    ASSERT_TRUE(cell);
    // 3 pieces at 0.5 come to 1.5, and the price is shown as the whole number 2.
    EXPECT_EQ(cell->costValue->text(), "2");
    EXPECT_EQ(cell->count->text(), "x 3");
    // One diamond is below the cost, so choosing the offer is refused.
    GameMgr::instance()->diamond = 1;
    shop->list_shop->setSelectedIndex(0);
    EXPECT_EQ(tipText(), "Not enough diamonds");
    // With the selection back at -1, pressing the same cell again counts as a new selection and
    // can be answered again.
    EXPECT_EQ(shop->list_shop->selectedIndex(), -1);
    game::data::ShopData::hash = saved;
}

TEST_F(Screens, AShakeTiltsAndStopsExactlyWhereItStarted) {
    auto target = std::make_shared<engine::Sprite>();
    // Fractional coordinates make it visible whether the shake adds offsets to the exact position
    // or to a whole one.
    target->setPosition(10.7f, 20.2f);
    // A shake made without a target must still accept stop().
    auto empty = magicShop::render::RockTween::make(nullptr);
    empty->stop();
    // With false the shake is created but not started, so three frames leave the target untouched.
    auto idle = magicShop::render::RockTween::make(target, false);
    frames(3);
    EXPECT_FLOAT_EQ(target->x(), 10.7f);
    EXPECT_FLOAT_EQ(target->rotation(), 0);
    auto shake = magicShop::render::RockTween::make(target);
    // The first offset is applied inside make, before any time passes: 10.7 - 1 = 9.7.
    EXPECT_FLOAT_EQ(target->x(), 9.7f);  // one unit up-left while it tilts away
    advance(0.04);
    EXPECT_LT(target->rotation(), 0);
    // 0.12 s have passed in total and the offset is gone, the fraction still intact; at 0.24 s the
    // tilt is to the other side.
    advance(0.08);
    EXPECT_FLOAT_EQ(target->x(), 10.7f);
    advance(0.12);
    EXPECT_GT(target->rotation(), 0);
    shake->stop();
    EXPECT_FLOAT_EQ(target->rotation(), 0);
    // Stopping sets the whole part of the starting position: 10.7 becomes 10 and 20.2 becomes 20,
    // cut off rather than rounded.
    EXPECT_FLOAT_EQ(target->x(), 10);
    EXPECT_FLOAT_EQ(target->y(), 20);
    // Time running on after stop() must not move the target any more.
    advance(0.5);
    EXPECT_FLOAT_EQ(target->x(), 10);
}

}  // namespace
