#include <gtest/gtest.h>

#include "ServerFixture.h"
#include "client/game/net/data/c/CChatSend.h"
#include "client/game/net/data/c/CRankList.h"
#include "client/game/net/data/s/SChat.h"
#include "client/game/net/data/s/SChatSend.h"
#include "client/game/net/data/s/SRankList.h"
#include "devserver/SocialService.h"

namespace devserver::test {
namespace {

using namespace game::net::data;

c::CChatSend worldLine(std::string text) {
    c::CChatSend line;
    line.type = 1;
    line.content = std::move(text);
    return line;
}

TEST_F(ServerFixture, WorldLinesKeepTheByteLimitAndTheCoolDown) {
    auto a = client();
    a->newPlayer("fast");
    auto b = client();
    b->newPlayer("slow");
    // 89 bytes of UTF-8 make 91 on the wire: refused, and nobody hears it.
    b->send(worldLine(std::string(87, 'x') + "\xC3\xA9"));
    EXPECT_EQ(b->waitMessage<s::SChatSend>()->code, 1);
    EXPECT_FALSE(a->waitFor(s::SChat::CMD, 0.2));
    // 88 bytes go out.
    a->send(worldLine(std::string(86, 'y') + "\xC3\xA9"));
    EXPECT_EQ(a->waitMessage<s::SChatSend>()->code, 0);
    ASSERT_TRUE(b->waitMessage<s::SChat>());
    // The next world line within the chat time is refused; the other player may still talk.
    a->send(worldLine("again"));
    EXPECT_EQ(a->waitMessage<s::SChatSend>()->code, 4);
    b->send(worldLine("<font color=\"#ff0000\">me</font>"));
    EXPECT_EQ(b->waitMessage<s::SChatSend>()->code, 0);
    auto heard = a->waitMessage<s::SChat>();
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->content, "<font color=\"#ff0000\">me</font>");
}

// Other players see a player name, never the login account (the demo's is an e-mail address).
TEST_F(ServerFixture, OthersSeeAPlayerNameNotTheLoginEmail) {
    auto a = client();
    a->newPlayer("demo@example.com");
    auto b = client();
    b->newPlayer("demo2@example.com");
    a->send(worldLine("hello"));
    ASSERT_EQ(a->waitMessage<s::SChatSend>()->code, 0);
    auto heard = b->waitMessage<s::SChat>();
    ASSERT_TRUE(heard);
    c::CRankList ask;
    ask.type = 2;
    b->send(ask);
    auto ranks = b->waitMessage<s::SRankList>();
    ASSERT_TRUE(ranks);
    std::vector<std::string> names{heard->name};
    for (const auto& r : ranks->ranks) names.push_back(r->name);
    ASSERT_GE(names.size(), 3u);
    for (const auto& name : names) {
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(name.find('@'), std::string::npos) << name;
        EXPECT_LE(name.size(), 10u) << name << ": longer than an arena name may be";
    }
    EXPECT_NE(names[0], SocialService::displayName(*server->world().find("demo2@example.com")));
}

}  // namespace
}  // namespace devserver::test
