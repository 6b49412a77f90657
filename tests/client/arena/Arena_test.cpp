/*
 * Checks the arena's rules by direct calls, with no stage, server or frames: the purchase price
 * and its VIP gate, the name rules, the line-up editor, the exchange's offers and the marks of
 * hero souls and robots. Tests that need table rows write them into the static tables themselves
 * and afterwards restore or empty those tables, which other tests in the same process read too.
 * The line-up tests share a fixture, and each gets a new editor from it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/com/langue/WordFilter.h"
#include "client/game/data/Convert.h"
#include "client/game/data/Goods.h"
#include "client/game/data/HeroData.h"
#include "client/game/data/VipData.h"
#include "client/game/managers/ZRPvpInfoManager.h"
#include "client/game/view/arena/ArenaLineUp.h"
#include "client/game/view/arena/ArenaNameRules.h"
#include "client/game/view/arena/ConvertView.h"
#include "client/game/view/arena/RankItemView.h"

namespace {

using game::managers::ZRPvpInfoManager;
using game::view::arena::ArenaLineUp;
using game::view::arena::ArenaNameRules;

TEST(ArenaPurchase, PriceGrowsWithThePurchaseCount) {
    // The argument is the number of purchases already made, so the first one costs price(0), 30.
    // The steps between prices are 25, 35, 55, 95 and 175, which themselves grow by 10, 20, 40 and
    // 80.
    const int expected[] = {30, 55, 90, 145, 240, 415};
    for (int b = 0; b < 6; ++b) EXPECT_EQ(ZRPvpInfoManager::price(b), expected[b]) << "purchase " << b;
}

// The arguments are the purchases made, the player's VIP level and the purchases that level
// allows. An empty result means that the purchase may go ahead; otherwise it is the lowest level
// whose row allows one more.
TEST(ArenaPurchase, VipGateNamesTheLevelNeeded) {
    auto& list = game::data::VipData::list;
    const auto saved = list;
    list.clear();
    // Levels 0 to 2 all allow two, so the search for a third purchase has to pass over rows 1 and
    // 2 before it finds level 3.
    for (auto [id, buys] : {std::pair{0, 2}, {1, 2}, {2, 2}, {3, 3}}) {
        auto row = std::make_shared<game::data::VipData>();
        row->id = id;
        row->jingji_buy = buys;
        list.push_back(row);
    }
    EXPECT_FALSE(ZRPvpInfoManager::vipNeeded(0, 0, 2));  // first purchase within the level's two
    EXPECT_FALSE(ZRPvpInfoManager::vipNeeded(1, 0, 2));  // second purchase: still level 0's
    EXPECT_EQ(ZRPvpInfoManager::vipNeeded(2, 0, 2), 3);  // third: the first row with three is VIP 3
    EXPECT_FALSE(ZRPvpInfoManager::vipNeeded(2, 3, 3));
    list = saved;
}

TEST(ArenaName, RulesByCount) {
    // One forbidden word is enough; it is found inside a longer name too.
    com::langue::WordFilter::instance()->init("darn");
    // A CJK character counts as one and a Latin letter as half, the sum is rounded up, and 2 to 6
    // are accepted. So "ab" makes 1 and is short, "abc" makes 1.5 and passes as 2, twelve letters
    // make 6, and thirteen make 6.5, which is 7 and too long. Outer spaces do not count, or three
    // of them would pass as 2. One literal is split before its "a" because the hex escape would
    // otherwise take that letter in as a digit.
    struct Case {
        std::string name, refusal;
    } cases[] = {
        {"", "nameShort"},
        {"   ", "nameShort"},
        {"ab", "nameShort"},
        {"abc", ""},
        {"  abc  ", ""},
        {"abcdefghijkl", ""},
        {"abcdefghijklm", "nameLong"},
        {"\xe5\x90\x8d\xe5\xad\x97", ""},  // two CJK characters
        {"\xe4\xb8\x80\xe4\xba\x8c\xe4\xb8\x89\xe5\x9b\x9b\xe4\xba\x94\xe5\x85\xad\xe4\xb8\x83", "nameLong"},
        {"\xe5\x90\x8d"
         "a",
         ""},  // 1.5 rounds up to 2
        {"mydarnname", "nameNoHarmonious"},
        {"ab**cd", "nameNoHarmonious"},
    };
    for (const auto& c : cases) EXPECT_EQ(ArenaNameRules::check(c.name), c.refusal) << "'" << c.name << "'";
}

class LineUp : public ::testing::Test {
protected:
    // Seat 0 stands for a hero without a battle seat.
    std::shared_ptr<game::data::HeroData> hero(int id, int hp, int seat = 0) {
        auto h = std::make_shared<game::data::HeroData>();
        h->id = id;
        h->hp = hp;
        h->seat = seat;
        return h;
    }
    ArenaLineUp editor;
};

TEST_F(LineUp, TapsLayOutByTheNextTemplate) {
    // Six heroes, one more than the line-up takes. Hero b has more hit points than a but is tapped
    // later, so the order of tapping and the order by hit points can be told apart.
    auto a = hero(1, 9000, 11), b = hero(2, 12000, 12), c = hero(3, 100), d = hero(4, 50), e = hero(5, 40),
         f = hero(6, 30);
    editor.load({a, b, c, d, e, f}, {});
    ASSERT_EQ(editor.heroList().size(), ArenaLineUp::PAGE);
    // An empty answer means that the tap was accepted; a refusal returns the key of its text.
    EXPECT_EQ(editor.onSelectHeroToBattle(a), "");
    EXPECT_EQ(editor.cellOf(a), 1);
    editor.onSelectHeroToBattle(b);
    // The seated heroes keep the order of the last layout and the new one comes last.
    EXPECT_EQ(editor.cellOf(a), 1);
    EXPECT_EQ(editor.cellOf(b), 2);
    // The third tap: the first two by hit points on cells 4 and 5, the new one on 6.
    editor.onSelectHeroToBattle(c);
    EXPECT_EQ(editor.cellOf(b), 4);
    EXPECT_EQ(editor.cellOf(a), 5);
    EXPECT_EQ(editor.cellOf(c), 6);
    EXPECT_EQ(editor.onSelectHeroToBattle(c), "hero_has_to_battle");
    editor.onSelectHeroToBattle(d);
    editor.onSelectHeroToBattle(e);
    EXPECT_EQ(editor.onSelectHeroToBattle(f), "Battle_hero_has");
    EXPECT_EQ(editor.onBattleList().size(), 5u);
    // The roster's battle seats are not the editor's.
    EXPECT_EQ(a->seat, 11);
    EXPECT_EQ(b->seat, 12);
    EXPECT_EQ(c->seat, 0);
}

TEST_F(LineUp, SavedPlacementsComeBackAndSaveInHitPointOrder) {
    auto a = hero(1, 100), b = hero(2, 300), c = hero(3, 200);
    // Pairs of hero id and cell. Id 77 belongs to no hero and is dropped, and the second pair for
    // hero 1, with cell 12, does not move it from cell 1.
    editor.load({a, b, c}, {{1, 1}, {2, 5}, {3, 9}, {77, 4}, {1, 12}});
    EXPECT_EQ(editor.heroAt(1), a);
    EXPECT_EQ(editor.heroAt(5), b);
    EXPECT_EQ(editor.heroAt(9), c);
    EXPECT_EQ(editor.heroAt(4), nullptr);  // a hero no longer owned
    // By hit points 300, 200, 100, and not by cell or id.
    const std::vector<std::pair<std::int32_t, std::int32_t>> order{{2, 5}, {3, 9}, {1, 1}};
    EXPECT_EQ(editor.placements(), order);
}

TEST_F(LineUp, DragsMoveSwapReplaceAndRemove) {
    using End = ArenaLineUp::End;
    auto a = hero(1, 100), b = hero(2, 200), c = hero(3, 300);
    editor.load({a, b, c}, {{1, 1}, {2, 2}});
    // A drag is given as its start and its end. The hero is named when it starts at a list entry,
    // and the cell number when it starts at a cell.
    editor.drop(End::Cell, nullptr, 1, End::Cell, 2);  // exchange
    EXPECT_EQ(editor.cellOf(a), 2);
    EXPECT_EQ(editor.cellOf(b), 1);
    editor.drop(End::Cell, nullptr, 2, End::Cell, 7);  // move
    EXPECT_EQ(editor.cellOf(a), 7);
    // Hero b already stands on cell 1, so dragging its entry in is refused and both heroes stay
    // where they are.
    EXPECT_EQ(editor.drop(End::Entry, b, 0, End::Cell, 7), "hero_has_to_battle");
    editor.drop(End::Entry, c, 0, End::Cell, 7);  // replaces the hero there
    EXPECT_EQ(editor.cellOf(c), 7);
    EXPECT_EQ(editor.cellOf(a), 0);
    editor.drop(End::Cell, nullptr, 1, End::None, 0);  // off the cells
    EXPECT_EQ(editor.cellOf(b), 0);
    // A tap on an occupied cell takes its hero off; c was the last one left.
    editor.tapCell(7);
    EXPECT_TRUE(editor.placements().empty());
}

}  // namespace

namespace {

using game::view::arena::ConvertItemView;
using game::view::arena::ConvertView;
using game::view::arena::RankItemView;

TEST(ArenaExchange, OffersAreSortedByPriceAsNumbers) {
    game::data::Convert::hash.clear();
    game::data::Goods::goods.clear();
    // As text these prices would run 100, 1000, 90; as numbers they run 90, 100, 1000.
    for (auto [type, price] : {std::pair{11, 1000}, {12, 90}, {13, 100}, {14, 5}}) {
        auto item = std::make_shared<game::data::Goods>();
        item->type = type;
        if (type != 14) game::data::Goods::goods.put(type, item);  // 14: no item row, no offer
        auto row = std::make_shared<game::data::Convert>();
        row->id = type;
        row->price = price;
        game::data::Convert::hash.put(type, row);
    }
    const auto offers = ConvertView::offers();
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(offers[0].price, 90);
    EXPECT_EQ(offers[1].price, 100);
    EXPECT_EQ(offers[2].price, 1000);
    game::data::Convert::hash.clear();
    game::data::Goods::goods.clear();
}

// The range is open at both ends: 30000 and 40000 themselves are outside.
TEST(ArenaExchange, SoulMarkForHeroSoulsOnly) {
    EXPECT_FALSE(ConvertItemView::isHeroSoul(30000));
    EXPECT_TRUE(ConvertItemView::isHeroSoul(30001));
    EXPECT_TRUE(ConvertItemView::isHeroSoul(39999));
    EXPECT_FALSE(ConvertItemView::isHeroSoul(40000));
}

// The name must have the marks around the number, and the number must equal the row's role id:
// "Cinder 31" fails on the first, id 32 on the second.
TEST(ArenaRanking, RobotsAreNamedAfterTheirOwnRoleId) {
    EXPECT_TRUE(RankItemView::isRobot("^.31.$", 31));
    EXPECT_FALSE(RankItemView::isRobot("^.31.$", 32));
    EXPECT_FALSE(RankItemView::isRobot("Cinder 31", 31));
}

}  // namespace
