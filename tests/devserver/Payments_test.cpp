/*
 * Credits a store order directly on the server, without a client, and compares the player's
 * diamonds, recharge total and VIP level before and after.
 */
#include "ServerFixture.h"

namespace devserver::test {
namespace {

TEST_F(ServerFixture, AStorePurchaseCreditsTheOrdersPlayerAndRaisesTheVipLevel) {
    Player* p = server->world().create("buyer@example.com", "secret1");
    ASSERT_NE(p, nullptr);
    const int before = p->diamond;
    // The number after the "a" is the player's uid, which leads the credit to the right account.
    const std::string tag = "1-1-a" + std::to_string(p->uid) + "-1700000000";
    EXPECT_TRUE(server->game().credit({tag, "com.example.demo.diamond60"}));
    EXPECT_EQ(p->diamond, before + 60);
    EXPECT_EQ(p->recharged, 60);
    EXPECT_EQ(p->vip, 1);
    EXPECT_EQ(p->firstpay, 1);

    // Unknown player, unknown product, a tag of another form: refused, nothing credited.
    for (const std::string& bad :
         {std::string("1-1-a999999-1700000000"), "77-1-a" + std::to_string(p->uid) + "-1700000000",
          std::string("not-a-tag")})
        EXPECT_FALSE(server->game().credit({bad, "x"})) << bad;
    EXPECT_EQ(p->recharged, 60);
}

}  // namespace
}  // namespace devserver::test
