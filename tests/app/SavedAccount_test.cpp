/*
 * Checks how demo accounts get their names and passwords on a fresh World, and how typed
 * credentials are trimmed and put in lower case.
 */
#include "app/SavedAccount.h"

#include <gtest/gtest.h>

#include "devserver/World.h"

TEST(SavedAccount, ADemoAccountTakesAFreeNameAndARandomPassword) {
    devserver::World world;
    const auto first = app::SavedAccount::newDemo(world);
    EXPECT_EQ(first.name, "demo@example.com");
    EXPECT_EQ(first.password.size(), 12u);
    EXPECT_EQ(first.password.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos);
    EXPECT_TRUE(first.ensureOn(world));
    EXPECT_FALSE(first.ensureOn(world));
    EXPECT_TRUE(world.find("demo@example.com")->checkPassword(first.password));

    // The name moves on to demo2 because ensureOn has put the first account into the world;
    // newDemo alone does not register it.
    const auto second = app::SavedAccount::newDemo(world);
    EXPECT_EQ(second.name, "demo2@example.com");
    EXPECT_NE(second.password, first.password);

    const auto typed = app::SavedAccount::normalised("  Me@Mail.COM ", "SeCret1 ");
    EXPECT_EQ(typed.name, "me@mail.com");
    EXPECT_EQ(typed.password, "secret1");
}
