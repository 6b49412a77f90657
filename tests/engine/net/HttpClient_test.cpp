/*
 * Runs HttpClient against a real web server on loopback and checks replies, errors, files and
 * callbacks. LocalServer answers on threads of its own, while the test sends a request and then
 * polls the IoLoop until the handler has run or a limit passes. The fixture gives each test a new
 * server, loop, client and empty directory. The server's slow and stalling paths hold requests
 * open, so that timeouts, cancelling and dropping the client can be tried in mid-transfer.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "PollUntil.h"
#include "engine/net/TcpListener.h"

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::IoLoop;
using nettest::pollFor;
using nettest::pollUntil;
namespace fs = std::filesystem;

namespace {

// The letters depend only on the index, so server and test can build the same body separately. The
// i / 997 term shifts the pattern every 997 bytes: index 997 gives 30908 % 26 = 20, 'u', where i *
// 31 alone would give 't'. This keeps the text from simply repeating every 26 bytes.
std::string bigBody(std::size_t n) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + (i * 31 + i / 997) % 26);
    return s;
}

// A web server on loopback, on its own thread for the length of a test.
class LocalServer {
public:
    LocalServer() {
        server_.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            std::string out = "target=" + req.target + "\n";
            for (const auto& [k, v] : req.params) out += k + "=" + v + "\n";
            res.set_content(out, "text/plain");
        });
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            std::string out = "type=" + req.get_header_value("Content-Type") + "\n";
            for (const auto& [k, v] : req.params) out += k + "=" + v + "\n";
            out += "body=" + req.body;
            res.set_content(out, "text/plain");
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Answers after about 3 seconds (300 sleeps of 10 ms), or as soon as the server is
            // being torn down, so a test that gave up earlier does not wait for it.
            for (int i = 0; i < 300 && !stopping_; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content("late", "text/plain");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(bigBody(kBig), "application/octet-stream");
        });
        // Sends a first piece, then stalls.
        server_.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            // The full length is announced but only 64 KiB follow. The first call, at offset 0,
            // sends them; the next waits up to 3 seconds and returns false, which breaks the
            // transfer off, so the client never gets a complete body.
            res.set_content_provider(kBig, "application/octet-stream",
                                     [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         if (offset == 0) {
                                             std::string part = bigBody(64 * 1024);
                                             sink.write(part.data(), part.size());
                                             return true;
                                         }
                                         for (int i = 0; i < 300 && !stopping_; ++i) {
                                             std::this_thread::sleep_for(std::chrono::milliseconds(10));
                                         }
                                         return false;
                                     });
        });
        server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        server_.Get("/to-echo", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/echo?via=redirect");
        });
        // Binding comes first, in this thread, so port_ is set before the server thread starts and
        // before url() can be called.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~LocalServer() {
        // The flag goes up before stop(), so that handlers still sleeping leave their loops;
        // join() could otherwise wait for them to run out their 3 seconds. It is atomic because
        // those handlers read it on server threads.
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    static constexpr std::size_t kBig = 2 * 1024 * 1024 + 123;

private:
    httplib::Server server_;
    std::atomic<bool> stopping_{false};
    int port_ = 0;
    std::thread thread_;
};

class HttpClientTest : public ::testing::Test {
protected:
    // Sends and polls until the reply; fails the test without one.
    HttpResponse roundTrip(HttpRequest r) {
        std::optional<HttpResponse> got;
        client->send(std::move(r), [&](const HttpResponse& res) { got = res; });
        EXPECT_TRUE(pollUntil(
            loop, [&] { return got.has_value(); }, 10000));
        return got.value_or(HttpResponse{});
    }
    std::size_t filesIn(const fs::path& dir) {
        std::size_t n = 0;
        for ([[maybe_unused]] auto& e : fs::directory_iterator(dir)) ++n;
        return n;
    }
    void SetUp() override {
        // Each test has a directory of its own name, cleared first in case an earlier run ended
        // without TearDown(); the file counts in the tests rely on it starting empty.
        dir = fs::path(GAME_BINARY_DIR) / "test-http" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    LocalServer server;
    IoLoop loop;
    std::shared_ptr<HttpClient> client = HttpClient::create(loop);
    fs::path dir;
};

}  // namespace

TEST_F(HttpClientTest, GetSendsPercentEncodedQuery) {
    HttpRequest r;
    r.url = server.url("/echo");
    // The characters & and = inside a value must travel as %26 and %3D, or they would split the
    // pair; the accented letter is two UTF-8 bytes and becomes %C3%A9. The pairs keep the order
    // given here.
    r.query = {{"v", "1.0 beta"}, {"p", "a&b=c"}, {"name", "h\xc3\xa9ros+/?#"}};
    auto res = roundTrip(r);
    EXPECT_TRUE(res.ok()) << res.error;
    EXPECT_EQ(res.status, 200);
    std::string text = res.text();
    EXPECT_NE(text.find("target=/echo?v=1.0%20beta&p=a%26b%3Dc&name=h%C3%A9ros%2B%2F%3F%23\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("p=a&b=c\n"), std::string::npos) << text;
    EXPECT_NE(text.find("name=h\xc3\xa9ros+/?#\n"), std::string::npos) << text;
}

TEST_F(HttpClientTest, PostsFormOrRawBody) {
    HttpRequest form;
    form.method = HttpRequest::Method::Post;
    form.url = server.url("/echo");
    // A bare + in form data is read back as a space, so the sign value arrives whole only if its +
    // is sent encoded.
    form.form = {{"data", "{\"k\": 1}"}, {"sign", "a+b/c=="}};
    auto res = roundTrip(form);
    ASSERT_TRUE(res.ok()) << res.error;
    std::string text = res.text();
    EXPECT_NE(text.find("type=application/x-www-form-urlencoded\n"), std::string::npos) << text;
    EXPECT_NE(text.find("data={\"k\": 1}\n"), std::string::npos) << text;
    EXPECT_NE(text.find("sign=a+b/c==\n"), std::string::npos) << text;

    HttpRequest raw;
    raw.method = HttpRequest::Method::Post;
    raw.url = server.url("/echo");
    raw.body = {'{', '"', 'x', '"', ':', '2', '}'};
    raw.contentType = "application/json";
    text = roundTrip(raw).text();
    EXPECT_NE(text.find("type=application/json\n"), std::string::npos) << text;
    EXPECT_NE(text.find("body={\"x\":2}"), std::string::npos) << text;
}

TEST_F(HttpClientTest, ReportsStatusAndTransferErrors) {
    HttpRequest missing;
    missing.url = server.url("/nothing-here");
    auto res = roundTrip(missing);
    EXPECT_EQ(res.status, 404);
    // A 404 is a completed transfer: the status is set and error stays empty, yet ok() is false. A
    // caller who looks at error alone would miss it.
    EXPECT_EQ(res.error, "");
    EXPECT_FALSE(res.ok());

    HttpRequest slow;
    slow.url = server.url("/slow");
    slow.timeoutMs = 200;
    res = roundTrip(slow);
    EXPECT_TRUE(res.timedOut);
    EXPECT_EQ(res.curlCode, CURLE_OPERATION_TIMEDOUT);
    EXPECT_NE(res.error, "");
    EXPECT_FALSE(res.ok());

    int port = engine::TcpListener::create(loop)->port();  // closed again at once
    HttpRequest refused;
    refused.url = "http://127.0.0.1:" + std::to_string(port) + "/";
    res = roundTrip(refused);
    // No reply came at all, hence status 0 with a curl code to tell why; timedOut stays false,
    // which sets a refusal apart from a slow server.
    EXPECT_EQ(res.status, 0);
    EXPECT_EQ(res.curlCode, CURLE_COULDNT_CONNECT) << res.error;
    EXPECT_FALSE(res.timedOut);

    // Redirects stay on http and https.
    HttpRequest toFile;
    toFile.url = server.url("/to-file");
    res = roundTrip(toFile);
    EXPECT_FALSE(res.ok());
    EXPECT_EQ(res.curlCode, CURLE_UNSUPPORTED_PROTOCOL) << res.error;
    HttpRequest toEcho;
    toEcho.url = server.url("/to-echo");
    res = roundTrip(toEcho);
    EXPECT_TRUE(res.ok()) << res.error;
    EXPECT_NE(res.text().find("via=redirect"), std::string::npos);

    HttpRequest badType;
    badType.method = HttpRequest::Method::Post;
    badType.url = server.url("/echo");
    badType.body = {'x'};
    // The CR LF would end the header line and start another one, so such a type must make the
    // request fail with an error.
    badType.contentType = "text/plain\r\nX-Injected: 1";
    res = roundTrip(badType);
    EXPECT_FALSE(res.ok());
    EXPECT_NE(res.error, "");
}

TEST_F(HttpClientTest, ReportsDownloadProgress) {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> progress;
    HttpRequest r;
    r.url = server.url("/big");
    r.onProgress = [&](std::uint64_t got, std::uint64_t total) { progress.emplace_back(got, total); };
    auto res = roundTrip(r);
    ASSERT_TRUE(res.ok()) << res.error;
    EXPECT_EQ(res.text(), bigBody(LocalServer::kBig));
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back().first, LocalServer::kBig);
    EXPECT_EQ(progress.back().second, LocalServer::kBig);
    // Counts may not go down and a pair may not come twice in a row; the same count with a new
    // total is allowed.
    for (std::size_t i = 1; i < progress.size(); ++i) {
        EXPECT_GE(progress[i].first, progress[i - 1].first);
        EXPECT_NE(progress[i], progress[i - 1]) << "repeated report";
    }
}

TEST_F(HttpClientTest, DownloadsToFileOnlyWhenComplete) {
    auto target = dir / "sub" / "data.bin";
    HttpRequest big;
    big.url = server.url("/big");
    std::optional<HttpResponse> got;
    client->download(big, target, [&](const HttpResponse& r) { got = r; });
    ASSERT_TRUE(pollUntil(
        loop, [&] { return got.has_value(); }, 10000));
    EXPECT_TRUE(got->ok()) << got->error;
    // The bytes went to the file, so the body stays empty. The directory, which the download
    // itself had to create, must hold that one file and no temporary.
    EXPECT_TRUE(got->body.empty());
    std::ifstream in(target, std::ios::binary);
    std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(saved == bigBody(LocalServer::kBig)) << saved.size();
    EXPECT_EQ(filesIn(target.parent_path()), 1u);

    // A 404 or a stalled transfer leaves the previous file as it was and no temporary beside it.
    struct Case {
        const char* path;
        long timeoutMs;
    };
    // The first case fails by its status, the second runs into its 300 ms limit with a partial
    // body on the way. Unlike send(), a download reports a 404 in error as well.
    for (auto c : {Case{"/nothing-here", 0}, Case{"/stall", 300}}) {
        { std::ofstream(target, std::ios::binary) << "old"; }
        HttpRequest r;
        r.url = server.url(c.path);
        r.timeoutMs = c.timeoutMs;
        got.reset();
        client->download(r, target, [&](const HttpResponse& res) { got = res; });
        ASSERT_TRUE(pollUntil(
            loop, [&] { return got.has_value(); }, 10000))
            << c.path;
        EXPECT_FALSE(got->ok()) << c.path;
        EXPECT_NE(got->error, "") << c.path;
        std::ifstream again(target);
        std::string kept((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
        EXPECT_EQ(kept, "old") << c.path;
        EXPECT_EQ(filesIn(target.parent_path()), 1u) << c.path;
    }
}

TEST_F(HttpClientTest, CancelledAndOrphanedRequestsNeverCallBack) {
    int calls = 0;
    auto h = client->get(server.url("/slow"), {}, [&](const HttpResponse&) { ++calls; });
    auto target = dir / "never.bin";
    HttpRequest stall;
    stall.url = server.url("/stall");
    auto d = client->download(stall, target, [&](const HttpResponse&) { ++calls; });
    // Polling for 100 ms gives both requests time to get under way, so that cancelling is tried in
    // mid-transfer.
    pollFor(loop, 100);
    EXPECT_TRUE(client->cancel(h));
    EXPECT_FALSE(client->cancel(h));
    EXPECT_TRUE(client->cancel(d));
    EXPECT_EQ(client->openRequests(), 0u);
    EXPECT_EQ(filesIn(dir), 0u);

    client->get(server.url("/slow"), {}, [&](const HttpResponse&) { ++calls; });
    client->download(stall, target, [&](const HttpResponse&) { ++calls; });
    pollFor(loop, 100);
    // The handles were not kept, so here the requests end with the client itself: no handler may
    // run later and no partial file may stay.
    client.reset();
    pollFor(loop, 50);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(filesIn(dir), 0u);
}

TEST_F(HttpClientTest, CallbackMayStartAnotherRequestOrDropTheClient) {
    std::vector<std::string> replies;
    client->get(server.url("/echo"), {{"n", "1"}}, [&](const HttpResponse& first) {
        replies.push_back(first.text());
        client->get(server.url("/echo"), {{"n", "2"}}, [&](const HttpResponse& second) {
            replies.push_back(second.text());
            // Drops the client from inside its own handler. The nested handler refers to replies
            // in the test body and to nothing local to the first handler, which may have returned
            // long ago.
            client.reset();
        });
    });
    ASSERT_TRUE(pollUntil(
        loop, [&] { return replies.size() == 2; }, 10000));
    EXPECT_NE(replies[1].find("n=2"), std::string::npos);
    pollFor(loop, 20);
    EXPECT_FALSE(client);
}
