#include "TownFixture.h"
#include "client/game/managers/GameMgr.h"

using namespace towntest;

TEST_F(Town, RetrieveAllLeadsToTheTownAtItsRightEnd) {
    if (!fs::exists(demoBundle())) GTEST_SKIP() << "demo bundle not built";
    ASSERT_TRUE(toTown());
    auto t = town();
    EXPECT_EQ(t->name(), "CityFace");
    EXPECT_FLOAT_EQ(t->offset(), t->minOffset());
    EXPECT_LT(t->minOffset(), 0);
    frames(24);
    shot("town-city.png");
}
