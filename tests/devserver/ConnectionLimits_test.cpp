#include "ServerFixture.h"
#include "client/game/net/data/c/CPingSocket.h"
#include "client/game/net/data/c/CRetrieveAllData.h"
#include "client/game/net/data/s/SPingSocket.h"
#include "devserver/GameServer.h"
#include "engine/net/TcpSocket.h"

namespace devserver::test {
namespace {

using namespace game::net::data;

// A client that floods requests and never reads the replies: the server holds back its requests
// instead of buffering replies without end, and a well-behaved client is still answered.
TEST_F(ServerFixture, AClientThatNeverReadsCannotStarveTheOthers) {
    auto flooder = client();
    flooder->newPlayer("flooder");
    auto polite = client();
    polite->newPlayer("polite");

    flooder->stopReading();
    const auto payload = c::CRetrieveAllData{}.serialize();
    for (int i = 0; i < 40000; ++i) flooder->sendFrame(c::CRetrieveAllData::CMD, payload);

    std::size_t peak = 0;
    auto track = [&] { peak = std::max(peak, server->game().pendingOutput()); };
    // Once the kernel's buffers are full the replies pile up here, to the bound and no further.
    EXPECT_TRUE(polite->pumpUntil(
        [&] {
            track();
            return logged("leaves its replies unread");
        },
        60.0));
    polite->send(c::CPingSocket{});
    EXPECT_TRUE(polite->pumpUntil(
        [&] {
            track();
            return std::any_of(polite->frames.begin(), polite->frames.end(),
                               [](const auto& f) { return f.cmd == s::SPingSocket::CMD; });
        },
        5.0));
    const auto& settings = server->settings();
    EXPECT_LT(peak, settings.outputPauseBytes + 1024 * 1024);
    EXPECT_TRUE(flooder->connected());
}

TEST_F(ServerFixture, AClientFarBehindOnPushesIsClosed) {
    DevSettings settings;
    settings.outputCloseBytes = 512 * 1024;
    start(settings);
    auto deaf = client();
    deaf->newPlayer("deaf");
    auto reader = client();
    reader->newPlayer("reader");
    deaf->stopReading();
    const std::vector<std::uint8_t> chunk(64 * 1024, 0);
    for (int i = 0; i < 400 && !logged("bytes of replies unread"); ++i) {
        server->game().sendRaw(chunk);
        reader->pump(0.005);
    }
    EXPECT_TRUE(logged("#1 closed: more than 524288 bytes of replies unread"));
    EXPECT_TRUE(reader->connected());
    EXPECT_LE(server->game().pendingOutput(), settings.outputCloseBytes);
}

TEST_F(ServerFixture, SilentConnectionsWithoutALoginAreClosed) {
    DevSettings settings;
    settings.loginTimeoutSeconds = 0.3;
    start(settings);
    auto mute = client("");  // not even the identity string
    auto lurker = client();
    auto player = client();
    player->newPlayer("player");
    EXPECT_TRUE(lurker->pumpUntil([&] { return mute->closed() && lurker->closed(); }, 3.0));
    EXPECT_TRUE(player->connected());
    EXPECT_TRUE(logged("no login within 300 ms"));
}

// A burst of connects fits the listen queue before the server's first accept.
TEST_F(ServerFixture, ABurstOfConnectsIsQueuedWholeBeforeTheFirstAccept) {
    engine::IoLoop clients;
    std::vector<std::shared_ptr<engine::TcpSocket>> sockets;
    for (int i = 0; i < 300; ++i) {
        sockets.push_back(engine::TcpSocket::create(clients));
        sockets.back()->connect("127.0.0.1", server->gamePort(), 5000);
    }
    auto connected = [&] {
        return std::count_if(sockets.begin(), sockets.end(), [](const auto& s) { return s->connected(); });
    };
    // Only the clients are polled: the server accepts nothing meanwhile.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (connected() < 300 && std::chrono::steady_clock::now() < end) {
        clients.pollAll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(connected(), 300);
    sockets.clear();
    loop.pollAll();
}

}  // namespace
}  // namespace devserver::test
