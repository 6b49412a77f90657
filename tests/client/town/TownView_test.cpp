/*
 * Tests the town's row of buildings on its own, without a server or login, and the badge rules of
 * the icon layer. The fixture builds a HouseContainer on a 960 by 640 screen, puts it on the stage
 * so that touches reach it, and records the names of tapped buildings in a list. Time is advanced
 * by hand through the juggler where clouds are concerned.
 */
#include "UnitFixture.h"
#include "client/game/common/Constants.h"
#include "client/game/data/VipData.h"
#include "client/game/view/city/CityIcon.h"
#include "client/game/view/city/HouseContainer.h"
#include "client/game/view/city/HouseImage.h"
#include "engine/display/Stage.h"

using namespace towntest;
using game::view::city::Cloud;
using game::view::city::House;
using game::view::city::HouseContainer;

class TownView : public Unit {
protected:
    void SetUp() override {
        Unit::SetUp();
        // The screen size is fixed before the container is built; the arrow test computes with the
        // same width of 960.
        game::common::Constants::applyScreen(960, 640);
        view = std::make_shared<HouseContainer>([this](const std::string& name) { taps.push_back(name); });
        view->build();
        app().stage().addChild(view);
    }
    void touch(engine::TouchPhase phase, float x, float y) { app().stage().processTouch(phase, x, y); }

    engine::Ptr<HouseContainer> view;
    std::vector<std::string> taps;
};

TEST_F(TownView, TenLabelsAreTheUnlockAnchorsAtMost) {
    EXPECT_EQ(view->labels().size(), 10u);
    EXPECT_EQ(view->houses().size(), 10u);
    // dicDisplay is static and holds weak pointers, so comparing with this view's own labels shows
    // that build() registered them anew and that no entry stems from an earlier view.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(game::view::dispark::DisparkControl::dicDisplay["house_label_" + std::to_string(i)].lock(),
                  view->labels()[static_cast<std::size_t>(i)]);
}

TEST_F(TownView, TheThreeStillBuildingsArePicturesThatTakeTapsLikeTheOthers) {
    using game::view::city::HouseImage;
    for (const char* name : {"effcet_society_house", "effcet_lion_house", "effcet_pvp_house"})
        EXPECT_TRUE(std::dynamic_pointer_cast<HouseImage>(view->houseByName(name))) << name;
    auto arena = view->houseByName("effcet_pvp_house");
    EXPECT_FALSE(arena->clip());
    ASSERT_EQ(arena->numChildren(), 1);
    auto picture = std::dynamic_pointer_cast<engine::Image>(arena->getChildAt(0));
    ASSERT_TRUE(picture);
    // The box is taken before the press, because a pressed building shrinks to 0.95 and its bounds
    // with it.
    const auto b = arena->getBounds(nullptr);
    touch(engine::TouchPhase::Began, b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_FLOAT_EQ(arena->scaleX(), 0.95f);
    touch(engine::TouchPhase::Ended, b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_EQ(taps, std::vector<std::string>{"effcet_pvp_house"});
}

TEST_F(TownView, ASidewaysSlideCancelsATapAndADownwardOneDoesNot) {
    auto shop = view->houseByName("effcet_shop_house");
    ASSERT_TRUE(shop);
    const auto b = shop->getBounds(nullptr);
    const float x = b.x + b.width / 2, y = b.y + 20;
    touch(engine::TouchPhase::Began, x, y);
    EXPECT_FLOAT_EQ(shop->scaleX(), 0.95f);
    // 21 units sideways cancel the tap for good: coming back to the starting point before the
    // release does not revive it.
    touch(engine::TouchPhase::Moved, x + 21, y);
    touch(engine::TouchPhase::Moved, x, y);
    touch(engine::TouchPhase::Ended, x, y);
    EXPECT_TRUE(taps.empty());
    EXPECT_FLOAT_EQ(shop->scaleX(), 1.f);
    // The building must regain its place as well as its scale after a cancelled press.
    EXPECT_FLOAT_EQ(shop->x(), 23.f);

    touch(engine::TouchPhase::Began, x, y);
    touch(engine::TouchPhase::Moved, x, y + 300);
    touch(engine::TouchPhase::Ended, x, y + 300);
    EXPECT_EQ(taps, std::vector<std::string>{"effcet_shop_house"});
}

TEST_F(TownView, TheArrowLeavesItsHomeOneUnitPastTheLimit) {
    const float w = view->townWidth(), v = 960;
    view->setOffset(-(w - v) + 100);
    EXPECT_FLOAT_EQ(view->arrow()->x(), HouseContainer::ARROW_HOME_X);
    view->setOffset(-(w - v) + 101);
    // Past the limit the arrow stays 40 units from the right screen edge. Its position is relative
    // to the moving town, so the offset is subtracted: offset + x = 960 - 40 = 920 on screen,
    // whatever the offset.
    EXPECT_FLOAT_EQ(view->arrow()->x(), v - (-(w - v) + 101) - 40);
}

TEST_F(TownView, ACloudPastTheRightEdgeComesBackFromTheLeftWithinTenSeconds) {
    auto cloud = view->clouds().front();
    // A fixed 0.5 makes the wait predictable: half of the ten seconds, so 5.
    cloud->random = [] { return 0.5; };
    cloud->image()->setX(view->townWidth() + 1);
    auto& j = app().juggler();
    j.advanceTime(1.0 / 24);
    // One tick does both: the cloud is set just outside the left edge and then moved by one SPEED
    // step. It leaves the juggler until its wait is over.
    EXPECT_FLOAT_EQ(cloud->image()->x(), -cloud->image()->width() + Cloud::SPEED);
    EXPECT_FALSE(j.contains(cloud.get()));
    // 5 * 24 ticks make up the wait; two more absorb rounding in the summed 1 / 24 steps.
    for (int i = 0; i < 5 * 24 + 2; ++i) j.advanceTime(1.0 / 24);
    EXPECT_TRUE(j.contains(cloud.get()));
}

TEST(CityIconRules, VipGiftGroupsAndTheBadgeRule) {
    using game::view::city::CityIcon;
    // The pairs hold the edges of each group: 1 to 4, 5 and 6, 7 to 10, 11 to 13, and from 14 on.
    const std::pair<int, int> groups[] = {{0, 0},  {1, 1},  {4, 1},  {5, 2},  {6, 2}, {7, 3},
                                          {10, 3}, {11, 4}, {13, 4}, {14, 5}, {20, 5}};
    for (auto [level, group] : groups) EXPECT_EQ(CityIcon::seatVipId(level), group) << level;
    auto gm = game::managers::GameMgr::instance();
    gm->vipData = std::make_shared<game::data::VipData>();
    gm->vipData->baseVip = std::make_shared<game::data::VipData>();
    struct Case {
        int vip, taken, tableDayPrize;
        bool badge;
    };
    // Level 5 belongs to group 2, so the badge shows only if the table names 2 and nothing is
    // taken yet. Level 0 gets none, although its group 0 equals the table's 0.
    for (auto c : {Case{0, 0, 0, false}, Case{5, 0, 2, true}, Case{5, 0, 3, false}, Case{5, 1, 2, false}}) {
        gm->vip = c.vip;
        gm->vipData->dayPrize = c.taken;
        gm->vipData->baseVip->dayPrize = c.tableDayPrize;
        EXPECT_EQ(CityIcon::vipGiftWaiting(), c.badge) << c.vip << "/" << c.taken << "/" << c.tableDayPrize;
    }
    // GameMgr is shared by all tests in the process, so the level is put back to 0.
    gm->vip = 0;
}
