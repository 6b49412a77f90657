/*
 * Drives the client's socket against a scripted peer and checks the bytes that leave and the
 * messages that arrive. The peer writes raw frames, and a recorder notes each delivery by the
 * facade as "hub" and by the view dispatcher as "bus", so one comparison covers both content and
 * order. A delivered push yields two log entries, which is why the waits count two per good frame.
 */
#include <string>
#include <vector>

#include "ConnectionFixture.h"
#include "client/com/mvc/IObserver.h"
#include "client/game/net/data/c/CPingSocket.h"
#include "client/game/net/data/s/SGet_game_coin.h"
#include "client/game/net/data/s/SGet_game_diamond.h"
#include "client/game/net/data/s/SGet_game_luck.h"

namespace connection_test {
namespace {

namespace s = game::net::data::s;

// Records the hub and bus deliveries of some commands into one log, in the order they happen.
class Recorder : public com::mvc::IObserver, public std::enable_shared_from_this<Recorder> {
public:
    explicit Recorder(std::vector<std::string> names) : names_(std::move(names)) {}
    // Must run after construction: shared_from_this needs an owning shared_ptr and throws
    // std::bad_weak_ptr inside the constructor.
    void start() {
        for (const auto& n : names_) {
            com::mvc::Facade::addObserver(n, shared_from_this());
            connections_.push_back(com::view::ViewDispatcher::instance()->addEventListener(
                n, [this](engine::Event& e) { log.push_back("bus:" + e.type() + "=" + valueOf(e.data())); }));
        }
    }
    ~Recorder() override {
        // The listeners capture a bare this, so they have to be cut before the log they write to
        // is destroyed.
        for (auto& c : connections_) c.disconnect();
    }
    void removeObserver() override {}
    std::vector<std::string> listNotificationName() override { return names_; }
    void handleNotification(com::mvc::INotification& n) override {
        log.push_back("hub:" + n.getName() + "=" + valueOf(n.getBody()));
        // The entry is already logged when this throws, and the flag is cleared first, so just one
        // delivery fails.
        if (throwOnce) {
            throwOnce = false;
            throw engine::Error("observer failed");
        }
    }
    // Turns a body into comparable text. A body without a message gives "?", a message of another
    // type "other", so either shows up in a failed comparison instead of crashing it.
    static std::string valueOf(const std::any& body) {
        auto m = msg::Message::messageOf<com::net::DataBase>(body);
        if (!m) return "?";
        if (auto c = std::dynamic_pointer_cast<s::SGet_game_coin>(m)) return std::to_string(c->coin.value);
        if (auto d = std::dynamic_pointer_cast<s::SGet_game_diamond>(m))
            return std::to_string(d->diamond.value);
        if (auto l = std::dynamic_pointer_cast<s::SGet_game_luck>(m)) return std::to_string(l->luck.value);
        return "other";
    }
    std::vector<std::string> log;
    bool throwOnce = false;

private:
    std::vector<std::string> names_;
    std::vector<engine::Connection> connections_;
};

s::SGet_game_coin coin(int v) {
    s::SGet_game_coin m;
    m.coin = v;
    return m;
}
s::SGet_game_diamond diamond(int v) {
    s::SGet_game_diamond m;
    m.diamond = v;
    return m;
}
s::SGet_game_luck luck(int v) {
    s::SGet_game_luck m;
    m.luck = v;
    return m;
}

class Transport : public Connection {
protected:
    void SetUp() override {
        Connection::SetUp();
        rec = std::make_shared<Recorder>(std::vector<std::string>{"11005", "11006", "11008"});
        rec->start();
    }
    void TearDown() override {
        // The recorder's share is given up before the base tears down, the reverse of SetUp.
        rec.reset();
        Connection::TearDown();
    }
    // Waits for at least n entries, so a surplus passes here; the tests compare the whole log
    // afterwards to catch it.
    bool logHas(std::size_t n) {
        return pumpUntil([&] { return rec->log.size() >= n; });
    }
    std::shared_ptr<Recorder> rec;
};

TEST_F(Transport, IdentityComesFirstOnEveryConnectionAndSequenceWraps) {
    connect();
    auto socket = GameSocket::instance();
    // One more request than a byte has values: frame 255 carries 255 and frame 256 starts again at
    // 0.
    for (int i = 0; i < 257; ++i) socket->sendData(game::net::data::c::CPingSocket{});
    waitFrames(0, 257);
    const auto& bytes = peer->received(0);
    const std::string id = com::net::ServerSettings{}.identity;
    ASSERT_EQ(id.size(), 23u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 23), id);
    auto frames = peer->frames(0);
    EXPECT_EQ(frames[0].sequence, 0);
    EXPECT_EQ(frames[255].sequence, 255);
    EXPECT_EQ(frames[256].sequence, 0);
    // A zero here, in a frame that still has a command and a sequence, shows that the length
    // leaves the header out.
    EXPECT_EQ(frames[0].length, 0);
    EXPECT_EQ(frames[0].cmd, 11016);

    // The second connection is index 1 at the peer; it must send the identity again and restart
    // its sequence at 0.
    connect();
    socket->sendData(game::net::data::c::CPingSocket{});
    waitFrames(1, 1);
    const auto& again = peer->received(1);
    EXPECT_EQ(std::string(again.begin(), again.begin() + 23), id);
    EXPECT_EQ(peer->frames(1)[0].sequence, 0);
}

TEST_F(Transport, ThreeFramesInOneArrivalEachReachHubThenBusInStreamOrder) {
    connect();
    peer->sendRaw(join({frameOf(coin(1)), frameOf(diamond(2)), frameOf(luck(3))}));
    ASSERT_TRUE(logHas(6));
    EXPECT_EQ(rec->log, (std::vector<std::string>{"hub:11005=1", "bus:11005=1", "hub:11006=2", "bus:11006=2",
                                                  "hub:11008=3", "bus:11008=3"}));
}

TEST_F(Transport, SplitFrameIsDeliveredOnceWhenItsLastByteArrives) {
    connect();
    // Four different bytes make a swapped or lost one visible: 0x01020304 is 16909060.
    const auto frame = frameOf(coin(0x01020304));
    for (std::size_t cut : {std::size_t{1}, std::size_t{4}, std::size_t{6}}) {
        rec->log.clear();
        peer->sendRaw(
            std::vector<std::uint8_t>(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(cut)));
        // Gives the first piece time to arrive; without it the empty log would prove nothing.
        pump(30);
        EXPECT_TRUE(rec->log.empty()) << "cut after " << cut;
        peer->sendRaw(
            std::vector<std::uint8_t>(frame.begin() + static_cast<std::ptrdiff_t>(cut), frame.end()));
        ASSERT_TRUE(logHas(2)) << "cut after " << cut;
        // Leaves room for a wrong second delivery to show before the comparison.
        pump(5);
        EXPECT_EQ(rec->log, (std::vector<std::string>{"hub:11005=16909060", "bus:11005=16909060"}))
            << "cut after " << cut;
    }
}

TEST_F(Transport, UnregisteredCommandIsSkippedAndTheStreamStaysInStep) {
    connect();
    // The five payload bytes of 12000 must be skipped exactly, or the diamond frame's header would
    // be read from the wrong place.
    peer->sendRaw(join({frameOf(coin(5)), serverFrame(12000, {1, 2, 3, 4, 5}), frameOf(diamond(6))}));
    ASSERT_TRUE(logHas(4));
    EXPECT_EQ(rec->log,
              (std::vector<std::string>{"hub:11005=5", "bus:11005=5", "hub:11006=6", "bus:11006=6"}));
}

TEST_F(Transport, ThrowingObserverLosesNothingOfTheArrival) {
    connect();
    // The coin's hub delivery throws, yet its bus delivery and both diamond deliveries are still
    // expected.
    rec->throwOnce = true;
    peer->sendRaw(join({frameOf(coin(7)), frameOf(diamond(8))}));
    ASSERT_TRUE(logHas(4));
    EXPECT_EQ(rec->log,
              (std::vector<std::string>{"hub:11005=7", "bus:11005=7", "hub:11006=8", "bus:11006=8"}));
}

TEST_F(Transport, ShortPayloadIsDroppedAndTheNextFrameIsRead) {
    connect();
    // A coin push needs four payload bytes; this one has two.
    peer->sendRaw(join({serverFrame(11005, {0, 1}), frameOf(diamond(9))}));
    ASSERT_TRUE(logHas(2));
    // The two entries waited for belong to the diamond; a late coin entry would appear during this
    // pump.
    pump(5);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"hub:11006=9", "bus:11006=9"}));
}

TEST_F(Transport, ClientCloseRunsNoCloseHandlingButAServerCloseRunsItOnce) {
    connect();
    GameSocket::instance()->close(true);
    pump(20);
    EXPECT_TRUE(dialogs.empty());

    connect();
    peer->last().close();
    ASSERT_TRUE(pumpUntil([&] { return !dialogs.empty(); }));
    // Time for a repeated close report, which would add a second dialog.
    pump(20);
    EXPECT_EQ(dialogs, (std::vector<std::string>{"Your network seem unstable, reconnect please"}));
    EXPECT_FALSE(GameSocket::instance()->connected());
}

TEST_F(Transport, SendingWhileDisconnectedDropsTheRequestAndReportsOnce) {
    GameSocket::instance()->sendData(game::net::data::c::CPingSocket{});
    EXPECT_EQ(dialogs.size(), 1u);
    // The dropped request must leave the counter untouched.
    EXPECT_EQ(GameSocket::instance()->order, 0);
}

}  // namespace
}  // namespace connection_test
