#include <gtest/gtest.h>

#include "client/game/managers/GameMgr.h"
#include "client/game/view/arena/ArenaDareData.h"

TEST(ArenaDare, ANewLoginDropsTheDareRecord) {
    using game::view::arena::ArenaDareData;
    using game::view::data::Data;
    auto first = ArenaDareData::store();
    EXPECT_EQ(ArenaDareData::store(), first);
    EXPECT_EQ(Data::getData("dare"), first);
    game::managers::GameMgr::instance()->initAllData();
    EXPECT_FALSE(Data::getData("dare"));
    // Made again, it goes again: the model is followed once, not once per record.
    ArenaDareData::store();
    game::managers::GameMgr::instance()->initAllData();
    EXPECT_FALSE(Data::getData("dare"));
}
