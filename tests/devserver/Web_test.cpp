/*
 * These tests call the web endpoints of the embedded server with a plain HTTP client: server list,
 * version check, account service, push registration, payment callback, and asset updates. Several
 * of them first script the server through web(), then check that the next request shows the
 * change. The asset test restarts the server with a content folder of its own, and has to do so
 * before it reads the port.
 */
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ServerFixture.h"
#include "engine/codec/Json.h"
#include "engine/codec/Md5.h"
#include "engine/core/Error.h"

namespace devserver::test {
namespace {

class WebFixture : public ServerFixture {
protected:
    // Each call makes a new client. Tests with several requests keep one in `c`.
    httplib::Client http() { return httplib::Client("127.0.0.1", server->httpPort()); }
};

TEST_F(WebFixture, ServerListPointsAtTheGamePort) {
    auto r = http().Get("/ctrl/servers.php?v=1.0.0&p=a_gen");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    std::string line = r->body.substr(0, r->body.find('\n'));
    std::vector<std::string> fields;
    // Splits the line at each bar and keeps empty fields, so "a||b" gives three. For the last
    // field `bar` is npos, and substr cuts the oversized length down to the rest of the line.
    for (std::size_t from = 0;;) {
        const auto bar = line.find('|', from);
        fields.push_back(line.substr(from, bar - from));
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    ASSERT_EQ(fields.size(), 6u) << line;
    EXPECT_EQ(fields[1], "1");
    EXPECT_EQ(fields[2], "127.0.0.1");
    EXPECT_EQ(fields[3], std::to_string(server->gamePort()));
}

TEST_F(WebFixture, VersionCheckAnswersOkOrTheScriptedReply) {
    auto c = http();
    EXPECT_EQ(c.Get("/ctrl/check.php?v=1&p=a_gen&s=1")->body, "ok");
    for (std::string reply :
         {"error|Maintenance", "close|Closed for today", "update_game|http://x/app.apk"}) {
        // The reply is changed on the running server and must come back unaltered, bars included,
        // at the next request.
        server->web().setVersionReply(reply);
        EXPECT_EQ(c.Get("/ctrl/check.php?v=1&p=a_gen&s=1")->body, reply);
    }
}

TEST_F(WebFixture, AccountServiceGivesASessionAndChecksItsFields) {
    auto c = http();
    auto session = engine::Json::parse(c.Get("/7lorlor/get_session_id.php")->body, "session");
    ASSERT_TRUE(session.contains("session_id"));
    std::string id = session["session_id"];
    EXPECT_EQ(id.size(), 32u);
    auto ok = engine::Json::parse(
        c.Get("/7lorlor/reg.php?session_id=" + id + "&email=a@b.c&password=x")->body, "reg");
    // Success is told by the absence of an "error" key, so the failing login below, which leaves
    // out the password, is checked for its presence.
    EXPECT_FALSE(ok.contains("error"));
    auto missing =
        engine::Json::parse(c.Get("/7lorlor/login.php?session_id=" + id + "&email=a@b.c")->body, "login");
    EXPECT_TRUE(missing.contains("error"));
    auto pay = engine::Json::parse(
        c.Get("/7lorlor/pay_banktransfer.php?session_id=" + id + "&email=a@b.c&password=x&order_id=1")->body,
        "pay");
    EXPECT_TRUE(pay.contains("url"));
}

TEST_F(WebFixture, PushRegistrationIsRecorded) {
    // The rid here is the literal text "null", and the registration is accepted with it.
    auto r = http().Get("/push/?pid=token1&sid=1&rid=null&packid=com.korvaa.lufien.google");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    auto regs = server->web().pushRegistrations();
    ASSERT_EQ(regs.size(), 1u);
    // The entry is searched and not compared whole, so the test depends only on the pid being kept
    // in its name=value form.
    EXPECT_NE(regs[0].find("pid=token1"), std::string::npos);
}

TEST_F(WebFixture, PaymentCallbackAcceptsAWellFormedTestPurchaseOnly) {
    auto c = http();
    httplib::Params good{{"mod", "callback"},
                         {"act", "a_gen"},
                         {"payment_method", "google_play"},
                         {"data", R"({"productId":"diamond_60","purchaseToken":"t"})"},
                         {"sign", "c2lnbg=="}};
    EXPECT_EQ(c.Post("/charge.php", good)->body, "success");
    // Each round starts from a fresh copy of the good request and takes out one field, so a "fail"
    // has exactly one cause.
    for (const char* broken : {"mod", "data", "sign", "payment_method"}) {
        auto p = good;
        p.erase(broken);
        EXPECT_EQ(c.Post("/charge.php", p)->body, "fail") << broken;
    }
    auto notJson = good;
    // Params is a multimap and has no operator[], hence the find. All fields are present this time
    // and only the JSON is cut short.
    notJson.find("data")->second = "{productId";
    EXPECT_EQ(c.Post("/charge.php", notJson)->body, "fail");
}

TEST_F(WebFixture, AssetCheckUpdateListAndFilesStayInsideTheContentFolder) {
    auto dir = std::filesystem::path(GAME_BINARY_DIR) / "devserver_web_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    std::ofstream(dir / "data" / "a.txt") << "hello";
    // Placed just outside the content folder so that the escapes below aim at a file that exists.
    // If it were missing, a 404 would prove nothing about the path check.
    std::ofstream(dir.parent_path() / "devserver_secret.txt") << "secret";
    DevSettings s;
    s.content = dir.string();
    start(s);
    auto c = http();
    // With no update files set the answer is a bare "ok"; after setUpdateFiles it names the base
    // address of the files.
    EXPECT_EQ(c.Get("/mst/check_assets.php?p=a_google&v=1&a=1")->body, "ok");

    server->web().setUpdateFiles({"data/a.txt"}, 3);
    std::string base = "http://127.0.0.1:" + std::to_string(server->httpPort()) + "/update/";
    EXPECT_EQ(c.Get("/mst/check_assets.php?p=a_google&v=1&a=1")->body, "update_assets|" + base);
    std::string list = c.Get("/update/update.txt")->body;
    // The list opens with the version passed to setUpdateFiles, on a line of its own. Then come
    // lines made of a path, a space and the MD5 of the file's content, all ended by CR LF.
    EXPECT_EQ(list.substr(0, 3), "3\r\n");
    EXPECT_NE(list.find("data/a.txt " + engine::Md5::hex(std::string("hello")) + "\r\n"), std::string::npos);
    EXPECT_EQ(c.Get("/update/data/a.txt")->body, "hello");
    // Covers a direct climb, one through a real subfolder and one with the dots percent-encoded,
    // which shows only after decoding. All answer 404 just like the file that is simply missing.
    for (const char* bad : {"/update/../devserver_secret.txt", "/update/data/../../devserver_secret.txt",
                            "/update/%2e%2e/devserver_secret.txt", "/update/data/missing.txt"}) {
        auto r = c.Get(bad);
        ASSERT_TRUE(r) << bad;
        EXPECT_EQ(r->status, 404) << bad;
    }
    // This path contains no dots to object to. That it leaves the folder shows only when the link
    // is resolved.
    std::filesystem::create_symlink(dir.parent_path() / "devserver_secret.txt", dir / "data" / "link.txt");
    EXPECT_EQ(c.Get("/update/data/link.txt")->status, 404);
    // A path that climbs out is already rejected when the list is set, before a client can ask for
    // it.
    EXPECT_THROW(server->web().setUpdateFiles({"../x"}), engine::Error);
    std::filesystem::remove_all(dir);
}

TEST_F(WebFixture, ClientSettingsPointAtTheEmbeddedServer) {
    auto s = server->clientSettings();
    // The base ends in a slash, and the other addresses are this base with a folder name added.
    std::string base = "http://127.0.0.1:" + std::to_string(server->httpPort()) + "/";
    EXPECT_EQ(s.shared.web_base, base);
    EXPECT_EQ(s.shared.push_base, base + "push/");
    EXPECT_EQ(s.shared.account_base, base + "7lorlor/");
    EXPECT_EQ(s.shared.game_port, server->gamePort());
}

}  // namespace
}  // namespace devserver::test
