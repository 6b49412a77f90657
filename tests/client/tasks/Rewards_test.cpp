/*
 * Checks the reward rules of VIP levels and of the daily sign-in. The VIP part calls plain
 * functions on records made by hand and needs no dialog. The sign-in part opens the real dialog,
 * records what it sends, and delivers replies to the facade's observers and then onto the event
 * bus. A dialog opened with a state uses it at once, and one opened without asks the server first.
 */
#include "TaskFixture.h"
#include "client/com/dialog/DialogMgr.h"
#include "client/com/mvc/Facade.h"
#include "client/com/mvc/Notification.h"
#include "client/com/view/ViewDispatcher.h"
#include "client/game/data/Goods.h"
#include "client/game/data/RoleShow.h"
#include "client/game/data/SignData.h"
#include "client/game/data/VipData.h"
#include "client/game/net/data/c/CGet_sign.h"
#include "client/game/net/data/c/CSign.h"
#include "client/game/net/data/s/SGet_sign.h"
#include "client/game/net/data/s/SSign.h"
#include "client/game/view/sign/LoginRewardDlg.h"
#include "client/game/view/vip/VipProgress.h"
#include "client/game/view/vip/VipRewardDlg.h"

namespace tasktest {
namespace {

using game::data::VipData;
using game::view::sign::LoginRewardDlg;
using game::view::vip::VipProgress;
using game::view::vip::VipRewardDlg;

// Makes one row of the VIP table; diamond is the recharge total needed to reach the level.
std::shared_ptr<VipData> level(int id, int diamond, int free = 0, int dayPrize = 0) {
    auto v = std::make_shared<VipData>();
    v->id = id;
    v->diamond = diamond;
    v->free = free;
    v->dayPrize = dayPrize;
    return v;
}

// One case: level, diamond and free describe the player, rowFree is the free amount in the row of
// the player's own level, and the rest is the expected result.
struct Strip {
    const char* what;
    int level, diamond, free, rowFree;
    std::string curr, next, missing, bar;
    float fill;
};

TEST(VipStrip, FillsByRechargedDiamondsAndLowersTheMissingAmountByTheSmallerFree) {
    const std::vector<std::shared_ptr<VipData>> levels{level(0, 0), level(1, 60, 0), level(2, 300, 10),
                                                       level(3, 0, 0)};
    // The missing amount is the next level's threshold less the diamonds and the smaller free: 300
    // - 150 - min(50, 10) = 140. Free diamonds do not move the bar, which stays at 150 / 300 * 400
    // = 200. Past the threshold the fill stops at 400 while the amount goes below zero, a
    // threshold of 0 gives a full bar with no division, and the top level has no next level to
    // measure against.
    const Strip cases[] = {
        {"level 0, nothing recharged", 0, 0, 0, 0, "0", "1", "60", "0/60", 0},
        {"half way", 1, 150, 0, 0, "1", "2", "150", "150/300", 200},
        {"free above the row's free counts the row's", 1, 150, 50, 10, "1", "2", "140", "150/300", 200},
        {"above the threshold: full bar, negative amount", 1, 330, 0, 0, "1", "2", "-30", "330/300", 400},
        {"a next level without a threshold", 2, 500, 0, 0, "2", "3", "-500", "500/0", 400},
        {"top level", 3, 900, 0, 0, "3", "", "N/A", "N/A", 0},
    };
    for (const auto& c : cases) {
        VipData record;
        record.id = c.level;
        record.diamond = c.diamond;
        record.free = c.free;
        record.baseVip = level(c.level, 0, c.rowFree);
        const auto p = VipProgress::of(record, levels, 400);
        EXPECT_EQ(p.currLevel, c.curr) << c.what;
        EXPECT_EQ(p.nextLevel, c.next) << c.what;
        EXPECT_EQ(p.missing, c.missing) << c.what;
        EXPECT_EQ(p.barText, c.bar) << c.what;
        EXPECT_FLOAT_EQ(p.fillWidth, c.fill) << c.what;
    }
}

TEST(VipGift, TierByLevelAndClaimedState) {
    // The pairs sit at the ends of each tier: 1 to 4, 5 to 6, 7 to 10, 11 to 13, and 14 upwards.
    // Levels below 1 have tier 0.
    const std::pair<int, int> tiers[] = {{-1, 0}, {0, 0},  {1, 1},  {4, 1},  {5, 2},  {6, 2},
                                         {7, 3},  {10, 3}, {11, 4}, {13, 4}, {14, 5}, {20, 5}};
    for (auto [lv, tier] : tiers) EXPECT_EQ(VipRewardDlg::seatVipId(lv), tier) << "level " << lv;

    VipData record;
    record.baseVip = level(3, 0, 0, 1);
    EXPECT_FALSE(VipRewardDlg::isClaimed(record, 1));
    record.dayPrize = 1;
    EXPECT_TRUE(VipRewardDlg::isClaimed(record, 1));
    record.dayPrize = 0;
    // A gift counts as claimed when the record says so, or when the level's row names a tier other
    // than the one asked about, here 2 against 1. Tier 0 is not claimed even then.
    record.baseVip->dayPrize = 2;  // the level's row names another tier
    EXPECT_TRUE(VipRewardDlg::isClaimed(record, 1));
    EXPECT_FALSE(VipRewardDlg::isClaimed(record, 0));
}

// The sign-in dialog on the panel layer, with the requests it sends.
class SignIn : public TaskUnit {
protected:
    void SetUp() override {
        TaskUnit::SetUp();
        com::view::ViewRuntime::sendData = [this](const std::shared_ptr<com::net::IData>& m) {
            sent.push_back(m);
        };
    }
    // The dialog goes first, while requests can still be recorded; the hook points to this fixture
    // and is emptied before it ends.
    void TearDown() override {
        com::dialog::DialogMgr::instance()->closeAllDialog();
        com::view::ViewRuntime::sendData = {};
        TaskUnit::TearDown();
    }
    // Builds the server's sign-in state. Days are numbered from 1, so days[0] belongs to day 1; a
    // day's state is 0 for locked, 1 for claimable and 2 for received.
    static std::shared_ptr<com::net::DataBase> state(int days1, std::vector<int> days) {
        auto s = std::make_shared<game::net::data::s::SSign>();
        s->type = 1;
        s->days1 = static_cast<std::uint8_t>(days1);
        for (std::size_t i = 0; i < days.size(); ++i) {
            auto d = std::make_shared<game::net::data::vo::SignState>();
            d->day = static_cast<std::uint8_t>(i + 1);
            d->state = static_cast<std::uint8_t>(days[i]);
            s->days.push_back(d);
        }
        return s;
    }
    // An empty parameter stands for opening from the town, without a state.
    engine::Ptr<LoginRewardDlg> open(std::any parameter = {}) {
        return com::dialog::DialogMgr::instance()->open<LoginRewardDlg>(parameter);
    }
    // A part that the button does not have counts as not shown.
    static bool shown(const engine::Button& day, const char* part) {
        auto child = day.contents()->getChildByName(part);
        return child && child->visible();
    }
    void tap(const engine::Ptr<engine::Button>& b) {
        engine::Event e(engine::Event::TRIGGERED, true);
        b->dispatchEvent(e);
    }
    void reply(int code, int st = 0) {
        auto r = std::make_shared<game::net::data::s::SGet_sign>();
        r->code = static_cast<std::uint8_t>(code);
        r->state = static_cast<std::uint8_t>(st);
        deliver(std::to_string(game::net::data::s::SGet_sign::CMD), std::shared_ptr<com::net::DataBase>(r));
    }
    // As the connection delivers a message: to the hub's observers, then onto the bus.
    static void deliver(const std::string& command, const std::shared_ptr<com::net::DataBase>& message) {
        com::mvc::Notification note(command, message);
        com::mvc::Facade::instance()->notifyObserver(note);
        com::view::ViewDispatcher::dispatch(command, message);
    }
    // Gives the day of the first claim sent, or 0 when there is none, which no real day can be
    // since days start at 1.
    int claimedDay() const {
        for (const auto& m : sent)
            if (auto c = std::dynamic_pointer_cast<game::net::data::c::CGet_sign>(m)) return c->day;
        return 0;
    }
    std::vector<std::shared_ptr<com::net::IData>> sent;
};

TEST_F(SignIn, OpenedWithAStateItSelectsTheClaimableDayWithoutClaimingThenATapClaims) {
    auto dlg = open(state(2, {2, 1, 0}));
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(dlg->selectedDay(), 2);
    EXPECT_TRUE(shown(*dlg->btn_day[0], "stopReceive"));
    EXPECT_TRUE(shown(*dlg->btn_day[1], "CanReceive"));
    EXPECT_TRUE(shown(*dlg->btn_day[2], "Lock"));
    EXPECT_TRUE(shown(*dlg->btn_day[6], "Lock"));  // fewer than seven states: the rest stay unavailable
    EXPECT_FALSE(dlg->dataVector().empty());       // day 2 of the demo table gives coins

    // Taps on a received or a locked day only show a tip. The claim goes out on the tap of day 2,
    // although that day was already selected when the dialog opened.
    tap(dlg->btn_day[0]);
    EXPECT_EQ(clienttest::rollTipText(), "Already received");
    tap(dlg->btn_day[2]);
    EXPECT_EQ(clienttest::rollTipText(), "Not yet");
    EXPECT_EQ(claimedDay(), 0);
    tap(dlg->btn_day[1]);
    EXPECT_EQ(claimedDay(), 2);

    reply(0, 0);
    EXPECT_EQ(dlg->dayState(2), LoginRewardDlg::RECEIVED);
    EXPECT_TRUE(shown(*dlg->btn_day[1], "openBox"));
    EXPECT_EQ(game::managers::GameMgr::instance()->sign_reward, 0);
}

TEST_F(SignIn, OpenedFromTheTownItAsksForTheStateAndShowsOtherCodesAsTips) {
    auto dlg = open();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<game::net::data::c::CSign>(sent[0]), nullptr);
    deliver(std::to_string(game::net::data::s::SSign::CMD), state(1, {1}));
    tap(dlg->btn_day[0]);
    EXPECT_EQ(claimedDay(), 1);
    // An unknown code leaves the day claimable, so the player can try again, whereas code 3 marks
    // it received just as code 0 does.
    reply(5);
    EXPECT_EQ(clienttest::rollTipText(), "Error 5");
    EXPECT_EQ(dlg->dayState(1), LoginRewardDlg::CAN_RECEIVE);
    reply(3);
    EXPECT_EQ(dlg->dayState(1), LoginRewardDlg::RECEIVED);
}

// Day 9 has no button among the seven, so the selection falls back to day 1 while the text keeps
// the server's number. Day 1 is claimable here, yet selecting it sends no claim.
TEST_F(SignIn, ACurrentDayOutsideTheWeekSelectsDayOneAndStillShowsTheNumber) {
    auto dlg = open(state(9, {1, 0, 0, 0, 0, 0, 0}));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->selectedDay(), 1);
    EXPECT_EQ(dlg->text_currDayNum->text(), "9");
    EXPECT_TRUE(sent.empty());
}

// A day's rewards in the order shown: coins, diamonds, heroes, items; unknown heroes and items left out.
TEST_F(SignIn, ADaysRewardsListCoinsDiamondsHeroesThenItems) {
    std::int32_t heroKey = 0;
    std::shared_ptr<game::data::HeroData> hero;
    // Takes the first hero whose look is in the role table, because the expected icon is the photo
    // found there.
    for (const auto& [key, h] : game::data::HeroData::hero)
        if (h && game::data::RoleShow::hash.getValue(h->show)) {
            heroKey = key;
            hero = h;
            break;
        }
    ASSERT_NE(hero, nullptr);
    ASSERT_FALSE(game::data::Goods::goods.isEmpty());
    const auto [itemKey, item] = *game::data::Goods::goods.begin();
    game::data::SignData row;
    row.coin = 300;
    row.diamond = 20;
    // The id 999999 stands for an unknown hero and an unknown item, so four icons remain of the
    // six rewards. The known hero is paired with 0 and still comes out as "x 1".
    row.hero = {{999999, 3}, {heroKey, 0}};
    row.tid_num = {{itemKey, 4}, {999999, 1}};
    const auto icons = LoginRewardDlg::rewardsOf(row);
    // Stops here on a wrong count, since the checks below index four icons.
    ASSERT_EQ(icons.size(), 4u);
    const struct {
        std::string quality, icon, num;
        std::uint32_t id;
    } want[] = {
        {"ui_daojukuang01", "ui_tubiao_jinbi_da", "x 300", 1},
        {"ui_daojukuang01", "ui_tubiao_zuanshi_da", "x 20", 2},
        {"ui_touxiangkuang_01", game::data::RoleShow::hash.getValue(hero->show)->photo, "x 1",
         static_cast<std::uint32_t>(hero->type)},
        {"ui_daojukuang0" + std::to_string(item->quality <= 0 ? 1 : item->quality), item->picture, "x 4",
         static_cast<std::uint32_t>(item->type)},
    };
    // The type and the id of an icon hold the same value: 1 for coins, 2 for diamonds, and the
    // table row's type for heroes and items. An item quality of 0 or less is expected to use frame
    // 1.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(icons[i].QualityTrue, want[i].quality) << i;
        EXPECT_EQ(icons[i].IconTrue, want[i].icon) << i;
        EXPECT_EQ(icons[i].Num, want[i].num) << i;
        EXPECT_EQ(icons[i].IconType, want[i].id) << i;
        EXPECT_EQ(icons[i].IconId, want[i].id) << i;
    }
    EXPECT_EQ(icons[2].Name, hero->name);
    EXPECT_EQ(icons[3].Name, item->name);
}

}  // namespace
}  // namespace tasktest
