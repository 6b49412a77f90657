/*
 * Sends a default-built instance of each catalogued request over one logged-in connection and
 * checks that a reply with the same command number comes back and decodes to its last byte.
 */
#include "ServerFixture.h"
#include "client/game/net/data/AddCmd.h"
#include "client/game/net/data/RequestCatalogue.h"

namespace devserver::test {
namespace {

using game::net::data::AddCmd;
using game::net::data::RequestCatalogue;

TEST_F(ServerFixture, EveryRequestOfTheCatalogueGetsAReplyOfItsOwnCommand) {
    auto c = client();
    c->newPlayer("catalogue");
    const auto& requests = RequestCatalogue::cmdData().entries();
    // An empty or shrunken catalogue would otherwise let the loop pass with little or nothing
    // checked.
    ASSERT_GE(requests.size(), 78u);
    for (const auto& [cmd, entry] : requests) {
        auto request = entry.create();
        c->send(*request);
        auto f = c->waitFor(cmd, 1.0);
        ASSERT_TRUE(f) << entry.name << " (" << cmd << ") got no reply";
        auto reply = AddCmd::create(cmd);
        ASSERT_TRUE(reply) << cmd;
        engine::ByteArray bytes(f->payload.data(), f->payload.size());
        EXPECT_NO_THROW(reply->deSerialize(bytes)) << reply->className();
        // deSerialize does not complain about surplus bytes, so they are checked separately.
        EXPECT_EQ(bytes.bytesAvailable(), 0u) << reply->className() << " has bytes after its fields";
    }
    EXPECT_TRUE(c->connected());
}

}  // namespace
}  // namespace devserver::test
