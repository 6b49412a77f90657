/*
 * These tests check that the web services keep answering, and stay within their limits, when
 * clients are slow, send too much or ask for many byte ranges. Raw sockets produce the traffic a
 * regular HTTP client would not send, and an httplib client makes the well-formed requests beside
 * them. A background thread keeps slow connections busy during a test. Tests that need other
 * limits call start() with their own settings before they ask for the port and connect.
 */
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "ServerFixture.h"

namespace devserver::test {
namespace {

// A raw connection to the web services from a loopback address of its own (127.0.0.N), so that
// one bad client and a good one are told apart as on a real network.
class RawHttp {
public:
    // The bind has to come before the connect, since it fixes the source address that the server
    // sees. The local port stays zero, which lets the system pick a free one, so several
    // connections can share one address.
    RawHttp(const char* from, int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        ::inet_pton(AF_INET, from, &local.sin_addr);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<std::uint16_t>(port));
        ::inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
    }
    ~RawHttp() { ::close(fd_); }
    RawHttp(const RawHttp&) = delete;
    RawHttp& operator=(const RawHttp&) = delete;

    bool connected() const { return connected_; }
    // The server may already have closed the connection, and Trickle goes on sending after that.
    // Without MSG_NOSIGNAL such a write would raise SIGPIPE and end the whole test program.
    void send(const std::string& text) { ::send(fd_, text.data(), text.size(), MSG_NOSIGNAL); }
    // True once the server ended the connection (what it sent first is skipped).
    bool closedWithin(int ms) {
        // Polls in slices of 20 ms so that the deadline is checked even when nothing arrives. A
        // recv of 0 is an orderly close and a negative one an error such as a reset; both count as
        // closed.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        char buf[4096];
        while (std::chrono::steady_clock::now() < end) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
            if (n <= 0) return true;
        }
        return false;
    }

private:
    int fd_;
    bool connected_ = false;
};

class WebLimits : public ServerFixture {
protected:
    httplib::Client http() {
        // The time-outs turn a server that no longer answers into a failed result instead of a
        // test that hangs.
        httplib::Client c("127.0.0.1", server->httpPort());
        c.set_connection_timeout(5);
        c.set_read_timeout(5);
        return c;
    }
};

// Slow clients send a byte now and then, under any per-read time-out, as long as the test runs.
class Trickle {
public:
    // The thread walks `peers` by reference, so the vector must be complete before this object is
    // made and must outlive it; the tests declare it first for that reason. The pause is cut into
    // steps of 10 ms (everyMs 1000 gives 100 of them), so the destructor does not wait out a full
    // pause.
    Trickle(std::vector<std::unique_ptr<RawHttp>>& peers, int everyMs)
        : thread_([&peers, everyMs, this] {
              while (!done_) {
                  for (auto& p : peers) p->send("G");
                  for (int i = 0; i < everyMs / 10 && !done_; ++i)
                      std::this_thread::sleep_for(std::chrono::milliseconds(10));
              }
          }) {}
    ~Trickle() {
        done_ = true;
        thread_.join();
    }

private:
    // Must stay above thread_: members are initialised in the order of declaration, and the thread
    // reads this flag as soon as it starts.
    std::atomic<bool> done_{false};
    std::thread thread_;
};

TEST_F(WebLimits, SlowClientsOfOneAddressLeaveTheServerListServing) {
    std::vector<std::unique_ptr<RawHttp>> slow;
    for (int i = 0; i < 40; ++i) {
        slow.push_back(std::make_unique<RawHttp>("127.0.0.2", server->httpPort()));
        ASSERT_TRUE(slow.back()->connected());
    }
    Trickle trickle(slow, 1000);
    // Gives the server time to take in the slow connections before the regular client, coming from
    // another address, asks for the list.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    auto r = http().Get("/ctrl/servers.php?v=1.0.0&p=a_gen");
    ASSERT_TRUE(r) << httplib::to_string(r.error());
    EXPECT_EQ(r->status, 200);
}

TEST_F(WebLimits, ARequestThatTakesTooLongIsCutOff) {
    DevSettings settings;
    settings.httpRequestSeconds = 0.5;
    start(settings);
    std::vector<std::unique_ptr<RawHttp>> slow;
    slow.push_back(std::make_unique<RawHttp>("127.0.0.3", server->httpPort()));
    // A byte every 100 ms keeps a longer per-read time-out from running out, so the limit of 0.5
    // seconds for the whole request has to end the connection.
    Trickle trickle(slow, 100);
    EXPECT_TRUE(slow[0]->closedWithin(4000));
}

TEST_F(WebLimits, BodiesPastTheLimitAreRefusedUnread) {
    DevSettings settings;
    settings.httpBodyBytes = 64 * 1024;
    start(settings);
    auto c = http();
    // 200 KiB against a limit of 64 KiB. The 1000 bytes sent afterwards show that a body under the
    // limit still gets through.
    const std::string big(200 * 1024, 'x');
    auto r = c.Post("/charge.php", big, "application/octet-stream");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 413);
    auto small = c.Post("/charge.php", std::string(1000, 'x'), "application/octet-stream");
    ASSERT_TRUE(small);
    EXPECT_EQ(small->status, 200);

    // A length far past the limit is refused before any of the body comes.
    RawHttp raw("127.0.0.4", server->httpPort());
    raw.send(
        "POST /charge.php HTTP/1.1\r\nHost: x\r\nContent-Type: application/octet-stream\r\n"
        "Content-Length: 524288000\r\n\r\n");
    // No body byte was sent, so a server that waited for the announced 500 MiB would still hold
    // the connection open.
    EXPECT_TRUE(raw.closedWithin(4000));
    RawHttp chunked("127.0.0.4", server->httpPort());
    // A chunked request names no total length up front. The chunk size is hexadecimal, so 10000
    // announces 65536 bytes, and none of them follow.
    chunked.send("POST /charge.php HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n10000\r\n");
    EXPECT_TRUE(chunked.closedWithin(4000));
}

TEST_F(WebLimits, ManyByteRangesGetTheFileOnceAndOneRangeItsPart) {
    auto dir = std::filesystem::path(GAME_BINARY_DIR) / "devserver_weblimits_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string body(10000, 'z');
    std::ofstream(dir / "big.bin", std::ios::binary) << body;
    DevSettings s;
    s.content = dir.string();
    start(s);
    // A thousand ranges that each cover the whole file: answered one by one they would turn 10,000
    // bytes into 10 million. The expected answer is a plain 200 with the file once.
    std::string ranges = "bytes=0-";
    for (int i = 1; i < 1000; ++i) ranges += ",0-";
    auto c = http();
    auto many = c.Get("/update/big.bin", {{"Range", ranges}});
    ASSERT_TRUE(many);
    EXPECT_EQ(many->status, 200);
    EXPECT_EQ(many->body.size(), body.size());
    auto one = c.Get("/update/big.bin", {{"Range", "bytes=100-199"}});
    ASSERT_TRUE(one);
    EXPECT_EQ(one->status, 206);
    // Both ends of a byte range are included, so 100-199 is 100 bytes.
    EXPECT_EQ(one->body.size(), 100u);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace devserver::test
