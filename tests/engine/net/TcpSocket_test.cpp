/*
 * Drives TcpSocket and TcpListener over loopback, with plain kernel sockets as the far end in some
 * tests. Callbacks record what happened while the test polls the loop until a condition holds,
 * since connecting and queued writes are carried on by polling. Where silence is the expected
 * result, the test polls on for a short time and checks that no further event came. The tests
 * cover connecting, framing, buffering, timeouts, closing and resets, including callbacks that
 * drop or reuse their own socket.
 */
#include "engine/net/TcpSocket.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "PollUntil.h"
#include "engine/core/Error.h"
#include "engine/net/TcpListener.h"

using engine::IoLoop;
using engine::TcpListener;
using engine::TcpSocket;
using nettest::pollFor;
using nettest::pollUntil;

namespace {

std::vector<std::uint8_t> bytesOf(const std::string& s) {
    return {s.begin(), s.end()};
}

std::string textOf(engine::ByteArray& in) {
    auto rest = in.remaining();
    return {rest.begin(), rest.end()};
}

// A listener whose accepted peers echo whatever they receive.
struct EchoServer {
    explicit EchoServer(IoLoop& loop, const std::string& host = "127.0.0.1")
        : listener(TcpListener::create(loop, host)) {
        listener->onAccept = [this](std::shared_ptr<TcpSocket> peer) {
            // Taken before peer is moved into peers below. It is a raw pointer because a shared
            // one, stored in the socket's own onData, would keep the socket alive for good.
            TcpSocket* p = peer.get();
            peer->onData = [p] {
                // The bytes are copied out for write() before clear() empties the input they came
                // from; without clear() the next arrival would echo them again.
                auto rest = p->input().remaining();
                p->write(std::vector<std::uint8_t>(rest.begin(), rest.end()));
                p->input().clear();
            };
            peers.push_back(std::move(peer));
        };
    }
    std::shared_ptr<TcpListener> listener;
    std::vector<std::shared_ptr<TcpSocket>> peers;
};

// A port on loopback that nothing listens on.
int closedPort(IoLoop& loop) {
    auto l = TcpListener::create(loop);
    int port = l->port();
    l->close();
    return port;
}

}  // namespace

TEST(TcpSocket, ConnectsAndEchoesOverIpv4Ipv6AndLocalhost) {
    struct Case {
        const char* listenHost;
        const char* connectHost;
    };
    // The last pair connects by name to a listener on IPv4 only; localhost may also resolve to
    // ::1, where this listener is not, and the connect must still succeed.
    for (auto c : {Case{"127.0.0.1", "127.0.0.1"}, Case{"::1", "::1"}, Case{"127.0.0.1", "localhost"}}) {
        IoLoop loop;
        EchoServer server(loop, c.listenHost);
        auto sock = TcpSocket::create(loop);
        int connects = 0;
        std::string error;
        sock->onConnect = [&] {
            ++connects;
            sock->write(bytesOf("hello"));
        };
        sock->onIoError = [&](const std::string& m) { error = m; };
        sock->connect(c.connectHost, server.listener->port(), 2000);
        // connect() only starts the attempt; the socket does not count as connected before the
        // loop is polled, even on loopback.
        EXPECT_FALSE(sock->connected());
        ASSERT_TRUE(pollUntil(loop, [&] { return sock->input().bytesAvailable() >= 5 || !error.empty(); }))
            << c.connectHost;
        EXPECT_EQ(error, "") << c.connectHost;
        EXPECT_EQ(connects, 1);
        EXPECT_TRUE(sock->connected());
        EXPECT_EQ(textOf(sock->input()), "hello") << c.connectHost;
    }
}

TEST(TcpSocket, FrameArrivingInPiecesIsReadOnceWhole) {
    IoLoop loop;
    auto listener = TcpListener::create(loop);
    std::shared_ptr<TcpSocket> peer;
    listener->onAccept = [&](std::shared_ptr<TcpSocket> p) { peer = std::move(p); };
    auto sock = TcpSocket::create(loop);
    std::vector<std::string> frames;
    int arrivals = 0;
    // Frames are a u16 length and that many bytes; incomplete ones wait for more.
    sock->onData = [&] {
        ++arrivals;
        auto& in = sock->input();
        // One arrival may hold several frames or part of one, so the loop takes whatever is
        // complete. Fewer than 2 bytes cannot hold the length.
        while (in.bytesAvailable() >= 2) {
            std::size_t start = in.position();
            std::size_t len = in.readU16();
            if (in.bytesAvailable() < len) {
                // Goes back to before the length, so that the next arrival reads it again. When
                // only the 2 header bytes of the first frame are here, len is 11 and 0 bytes
                // follow, so the position returns to the frame's start.
                in.setPosition(start);
                break;
            }
            frames.push_back(in.readUTFBytes(len));
        }
        sock->compactInput();
    };
    sock->connect("127.0.0.1", listener->port());
    ASSERT_TRUE(pollUntil(loop, [&] { return peer && sock->connected(); }));

    engine::ByteArray wire;
    wire.writeUTF("first frame");
    wire.writeUTF("second");
    const auto& all = wire.data();
    // Split after one byte, after the header and inside the payload; the second frame goes whole.
    std::vector<std::size_t> cuts = {1, 2, 7, 13, all.size()};
    std::size_t from = 0;
    for (std::size_t cut : cuts) {
        peer->write(std::span<const std::uint8_t>(all.data() + from, cut - from));
        int before = arrivals;
        // Each piece must arrive before the next is written, or the kernel could join them and the
        // splits would go untested.
        ASSERT_TRUE(pollUntil(loop, [&] { return arrivals > before; }));
        if (cut < 13) {
            EXPECT_TRUE(frames.empty()) << "delivered early at byte " << cut;
        }
        from = cut;
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"first frame", "second"}));
    EXPECT_EQ(sock->input().length(), 0u);
}

// Many idle connections must not cost a read chunk each; a held socket leaves its bytes in the
// kernel until it reads again.
TEST(TcpSocket, InputGrowsWithWhatArrivesAndWaitsWhileHeld) {
    IoLoop loop;
    auto listener = TcpListener::create(loop);
    std::shared_ptr<TcpSocket> peer;
    listener->onAccept = [&](std::shared_ptr<TcpSocket> p) { peer = std::move(p); };
    auto sock = TcpSocket::create(loop);
    sock->connect("127.0.0.1", listener->port());
    ASSERT_TRUE(pollUntil(loop, [&] { return peer && sock->connected(); }));

    peer->write(bytesOf("hello"));
    ASSERT_TRUE(pollUntil(loop, [&] { return sock->input().length() == 5; }));
    EXPECT_LT(sock->input().data().capacity(), 4096u);

    // A burst is read, and once taken the buffer gives its room back.
    peer->write(std::vector<std::uint8_t>(300 * 1024, 7));
    ASSERT_TRUE(pollUntil(loop, [&] { return sock->input().length() == 5 + 300 * 1024; }));
    // Moving the position to the end marks everything as read, the 5 bytes of the greeting
    // included; compactInput() can then drop it all and shrink the buffer.
    sock->input().setPosition(sock->input().length());
    sock->compactInput();
    EXPECT_LT(sock->input().data().capacity(), 64u * 1024);

    sock->setReading(false);
    peer->write(bytesOf("later"));
    // Loopback normally delivers 5 bytes well within 50 ms, so an input that is still empty points
    // to the hold and not to late data.
    pollFor(loop, 50);
    EXPECT_EQ(sock->input().length(), 0u);
    EXPECT_FALSE(sock->busy());
    sock->setReading(true);
    ASSERT_TRUE(pollUntil(loop, [&] { return sock->input().length() == 5; }));
    EXPECT_EQ(textOf(sock->input()), "later");
}

TEST(TcpSocket, LargeWriteArrivesIntactOverManyFlushes) {
    IoLoop loop;
    int lfd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so the kernel picks a free one; getsockname() below reads it back into
    // addr for connect().
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(lfd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(lfd, 4), 0);
    socklen_t len = sizeof addr;
    ::getsockname(lfd, reinterpret_cast<sockaddr*>(&addr), &len);

    std::vector<std::uint8_t> payload(8 * 1024 * 1024);
    for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<std::uint8_t>((i * 7919) >> 3);
    std::vector<std::uint8_t> received;
    // A slow blocking reader, so the kernel buffers fill and the writer must queue.
    std::thread reader([&] {
        int c = ::accept(lfd, nullptr, nullptr);
        std::vector<std::uint8_t> buf(16 * 1024);
        while (received.size() < payload.size()) {
            ssize_t n = ::recv(c, buf.data(), buf.size(), 0);
            if (n <= 0) break;
            received.insert(received.end(), buf.begin(), buf.begin() + n);
        }
        ::close(c);
    });

    auto sock = TcpSocket::create(loop);
    sock->connect("127.0.0.1", ntohs(addr.sin_port));
    ASSERT_TRUE(pollUntil(loop, [&] { return sock->connected(); }));
    sock->write(payload);
    // The test counts on 8 MiB being more than the kernel takes at once, so part of it must still
    // be queued right after write().
    EXPECT_GT(sock->bytesPending(), 0u);
    EXPECT_TRUE(pollUntil(
        loop, [&] { return sock->bytesPending() == 0; }, 20000));
    // With bytesPending() at 0 the socket has nothing left to hand over, but the reader may not
    // have it all yet. Joining waits for the rest, and only then may this thread read received,
    // which the reader has been filling.
    reader.join();
    ::close(lfd);
    EXPECT_TRUE(received == payload) << "received " << received.size() << " of " << payload.size();
}

TEST(TcpSocket, PeerCloseDeliversDataThenOnClose) {
    IoLoop loop;
    auto listener = TcpListener::create(loop);
    std::shared_ptr<TcpSocket> peer;
    listener->onAccept = [&](std::shared_ptr<TcpSocket> p) { peer = std::move(p); };
    auto sock = TcpSocket::create(loop);
    std::vector<std::string> events;
    sock->onData = [&] { events.push_back("data:" + textOf(sock->input())); };
    sock->onClose = [&] { events.push_back("close"); };
    sock->onIoError = [&](const std::string& m) { events.push_back("error:" + m); };
    sock->connect("127.0.0.1", listener->port());
    ASSERT_TRUE(pollUntil(loop, [&] { return peer && sock->connected(); }));

    peer->write(bytesOf("bye"));
    // Closing straight after the write puts the data and the end of the stream close together; the
    // data must still be reported first.
    peer->close();
    ASSERT_TRUE(pollUntil(loop, [&] { return !events.empty() && events.back() == "close"; }));
    EXPECT_EQ(events, (std::vector<std::string>{"data:bye", "close"}));
    EXPECT_FALSE(sock->connected());
    pollFor(loop, 30);
    EXPECT_EQ(events.size(), 2u);
}

TEST(TcpSocket, RefusedConnectIsAnIoError) {
    IoLoop loop;
    int port = closedPort(loop);
    for (const char* host : {"127.0.0.1", "::1", "localhost"}) {
        auto sock = TcpSocket::create(loop);
        std::vector<std::string> errors;
        bool connectedEvent = false;
        sock->onIoError = [&](const std::string& m) { errors.push_back(m); };
        sock->onConnect = [&] { connectedEvent = true; };
        sock->connect(host, port, 2000);
        ASSERT_TRUE(pollUntil(loop, [&] { return !errors.empty(); })) << host;
        pollFor(loop, 20);
        // One connect gives one error, even if localhost resolves to several addresses that each
        // refuse.
        ASSERT_EQ(errors.size(), 1u) << host;
        EXPECT_NE(errors[0].find("refused"), std::string::npos) << errors[0];
        EXPECT_EQ(errors[0].find("timed out"), std::string::npos) << errors[0];
        EXPECT_FALSE(connectedEvent);
        EXPECT_EQ(sock->state(), TcpSocket::State::Closed);
    }
}

// A listener with backlog 0 that never accepts: once its queue holds a connection the kernel drops
// further handshakes, so a connect stays pending on loopback.
TEST(TcpSocket, ConnectWithoutAnswerTimesOut) {
    int lfd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(lfd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(lfd, 0), 0);
    socklen_t len = sizeof addr;
    ::getsockname(lfd, reinterpret_cast<sockaddr*>(&addr), &len);

    std::vector<int> fillers;
    bool full = false;
    for (int i = 0; i < 16 && !full; ++i) {
        int c = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(c, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        fillers.push_back(c);
        pollfd p{c, POLLOUT, 0};
        // A poll() result of 0 means this connect was still unfinished after 200 ms, so the queue
        // is taken to be full and the attempt under test should hang too. The fillers stay open
        // until the end to keep it full.
        full = ::poll(&p, 1, 200) == 0;
    }
    if (!full) {
        for (int c : fillers) ::close(c);
        ::close(lfd);
        GTEST_SKIP() << "the kernel accepted every handshake; no pending connect to time out";
    }

    IoLoop loop;
    auto sock = TcpSocket::create(loop);
    std::string error;
    bool connectedEvent = false;
    sock->onIoError = [&](const std::string& m) { error = m; };
    sock->onConnect = [&] { connectedEvent = true; };
    auto start = std::chrono::steady_clock::now();
    sock->connect("127.0.0.1", ntohs(addr.sin_port), 250);
    ASSERT_TRUE(pollUntil(
        loop, [&] { return !error.empty(); }, 3000));
    auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_NE(error.find("timed out after 250 ms"), std::string::npos) << error;
    // Giving up too early is checked as well: the wait may not be shorter than the limit, while
    // the poll above caps it at 3 seconds.
    EXPECT_GE(waited, std::chrono::milliseconds(250));
    EXPECT_FALSE(connectedEvent);
    EXPECT_FALSE(sock->connected());
    for (int c : fillers) ::close(c);
    ::close(lfd);
}

TEST(TcpSocket, UserCloseReportsNothingMore) {
    IoLoop loop;
    int refused = closedPort(loop);
    EchoServer server(loop);
    struct Case {
        const char* what;
        int port;
    };
    for (auto c : {Case{"while connecting", server.listener->port()}, Case{"before a refusal", refused}}) {
        auto sock = TcpSocket::create(loop);
        int events = 0;
        sock->onConnect = [&] { ++events; };
        sock->onIoError = [&](const std::string&) { ++events; };
        sock->onClose = [&] { ++events; };
        sock->connect("127.0.0.1", c.port);
        // Closed before the loop is polled at all. On loopback the kernel may already have the
        // result, a connection or a refusal, and it must not come out as an event.
        sock->close();
        pollFor(loop, 50);
        EXPECT_EQ(events, 0) << c.what;
        EXPECT_FALSE(sock->connected());
    }
}

TEST(TcpSocket, CallbackMayDestroyOrReconnectTheSocket) {
    IoLoop loop;
    EchoServer server(loop);
    auto sock = TcpSocket::create(loop);
    std::weak_ptr<TcpSocket> watch = sock;
    int dataEvents = 0;
    // The handlers capture sock by reference and so own nothing; resetting it in onData gives up
    // the test's only owning pointer.
    sock->onConnect = [&] { sock->write(bytesOf("x")); };
    sock->onData = [&] {
        ++dataEvents;
        sock.reset();  // the loop holds it for the rest of this poll only
    };
    sock->connect("127.0.0.1", server.listener->port());
    ASSERT_TRUE(pollUntil(loop, [&] { return dataEvents > 0; }));
    pollFor(loop, 20);
    EXPECT_EQ(dataEvents, 1);
    // Once that poll is over nothing may hold the socket, not even the loop.
    EXPECT_TRUE(watch.expired());

    // Reconnecting from the error handler starts over; the old attempt reports nothing more.
    int refused = closedPort(loop);
    auto again = TcpSocket::create(loop);
    int errors = 0;
    int connects = 0;
    again->onIoError = [&](const std::string&) {
        // Only the first error reconnects, so a second failure would show in the count instead of
        // looping.
        if (++errors == 1) again->connect("127.0.0.1", server.listener->port());
    };
    again->onConnect = [&] { ++connects; };
    again->connect("127.0.0.1", refused);
    ASSERT_TRUE(pollUntil(loop, [&] { return connects == 1; }));
    pollFor(loop, 20);
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(again->connected());
}

TEST(TcpSocket, WritingToAResetPeerIsAnErrorNotASignal) {
    IoLoop loop;
    auto listener = TcpListener::create(loop);
    std::shared_ptr<TcpSocket> peer;
    listener->onAccept = [&](std::shared_ptr<TcpSocket> p) { peer = std::move(p); };
    auto sock = TcpSocket::create(loop);
    std::string error;
    bool closed = false;
    sock->onIoError = [&](const std::string& m) { error = m; };
    sock->onClose = [&] { closed = true; };
    sock->connect("127.0.0.1", listener->port());
    ASSERT_TRUE(pollUntil(loop, [&] { return peer && sock->connected(); }));

    // Closing with unread bytes makes the peer answer with a reset.
    loop.remove(peer.get());
    sock->write(bytesOf("unread"));
    pollFor(loop, 30);
    peer->close();
    std::vector<std::uint8_t> chunk(64 * 1024, 0x55);
    ASSERT_TRUE(pollUntil(loop, [&] {
        // Writes repeat because the first may be accepted before the reset is noticed, and only
        // while connected because write() throws otherwise, as the last check shows. By default,
        // writing to a reset connection can raise SIGPIPE, which would end the test process; here
        // it must arrive as an error or a close.
        if (sock->connected()) sock->write(chunk);
        return !error.empty() || closed;
    }));
    EXPECT_FALSE(sock->connected());
    EXPECT_THROW(sock->write(chunk), engine::Error);
}
