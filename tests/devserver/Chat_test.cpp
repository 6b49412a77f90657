#include <gtest/gtest.h>

#include "ServerFixture.h"
#include "client/game/net/data/c/CChatSend.h"
#include "client/game/net/data/s/SChat.h"
#include "client/game/net/data/s/SChatSend.h"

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

}  // namespace
}  // namespace devserver::test
