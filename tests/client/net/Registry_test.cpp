/*
 * Creates a message by command number, checks its class, number and payload length, and expects
 * null for another number.
 */
#include <gtest/gtest.h>

#include "client/com/net/FieldAccess.h"
#include "client/game/net/data/AddCmd.h"

using game::net::data::AddCmd;

TEST(AddCmdProbe, CreatesByNumber) {
    auto m = AddCmd::create(14025);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->className(), "SNewhero");
    EXPECT_EQ(m->getCmd(), 14025);
    EXPECT_EQ(m->serialize().length(), 76u);
    EXPECT_EQ(AddCmd::create(12000), nullptr);
}
