/*
 * Checks how settings are read and what a running server does with them. The first tests parse
 * arguments without a server; the others start one through the fixture and watch it through client
 * replies, its log and its world. Files written here lie in a directory below the build tree that
 * outlasts a run, so a test that needs a fresh file must remove it first.
 */
#include <filesystem>
#include <fstream>

#include "ServerFixture.h"
#include "client/com/net/ServerSettings.h"
#include "client/game/net/data/c/CPingSocket.h"
#include "engine/core/Error.h"

namespace devserver::test {
namespace {

std::filesystem::path scratch(const std::string& name) {
    auto dir = std::filesystem::path(GAME_BINARY_DIR) / "devserver_test_files";
    std::filesystem::create_directories(dir);
    return dir / name;
}

TEST(DevSettings, DefaultsAreTheClientsAndFileAndFlagsOverrideThem) {
    DevSettings d;
    com::net::ServerSettings client;
    // Defaults must match on both sides, so that client and server meet without any configuration.
    EXPECT_EQ(d.shared.identity, client.identity);
    EXPECT_EQ(d.shared.signing_key, client.signing_key);
    EXPECT_EQ(d.shared.game_port, client.game_port);
    EXPECT_EQ(d.shared.http_port, client.http_port);
    EXPECT_EQ(d.host, "127.0.0.1");
    EXPECT_FALSE(d.allowGm);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(d.tables) / "hero.json"));

    auto file = scratch("settings.json");
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is parsed. Its unknown key must be ignored, not refused.
    std::ofstream(file) << R"({"identity": "ABCDEFGHIJKLMNOPQRSTUVW", "signing_key": "0123456789abcdef",
                              "game_port": 9100, "http_port": 9180, "content": "/tmp/assets", "unknown": 1})";
    DevSettings s;
    // The port flag stands before the settings file and must still win: 9200, not the file's 9100.
    s.parseArgs(
        {"--port", "9200", "--settings", file.string(), "--allow-gm", "--log-frames", "--state", "w.json"});
    EXPECT_EQ(s.shared.identity, "ABCDEFGHIJKLMNOPQRSTUVW");
    EXPECT_EQ(s.shared.signing_key, "0123456789abcdef");
    EXPECT_EQ(s.shared.game_port, 9200);  // the flag wins over the file
    EXPECT_EQ(s.shared.http_port, 9180);
    EXPECT_EQ(s.content, "/tmp/assets");
    EXPECT_EQ(s.stateFile, "w.json");
    EXPECT_TRUE(s.allowGm && s.logFrames);
}

TEST(DevSettings, BadInputIsRefusedByName) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    // In turn: a port above 65535, trailing letters, a missing value, an unknown flag and a file
    // that does not exist.
    for (const auto& c : {Case{{"--port", "80000"}, "--port"}, Case{{"--port", "12x"}, "--port"},
                          Case{{"--http"}, "--http"}, Case{{"--bogus"}, "--bogus"},
                          Case{{"--settings", "/nonexistent/settings.json"}, "settings.json"}}) {
        DevSettings s;
        try {
            s.parseArgs(c.args);
            ADD_FAILURE() << c.mentions << " accepted";
        } catch (const engine::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

TEST_F(ServerFixture, WorldIsKeptInTheStateFile) {
    auto file = scratch("world.json");
    // An account left by an earlier run would make the registration below fail.
    std::filesystem::remove(file);
    DevSettings s;
    s.stateFile = file.string();
    start(s);
    int uid = 0;
    {
        auto c = client();
        c->newPlayer("keeper");
        uid = server->world().find("keeper")->uid;
        // Set directly in the world, so after the restart this amount can only have come from the
        // file.
        server->world().find("keeper")->coin = 4321;
    }
    server->game().saveWorld();
    server.reset();
    ASSERT_TRUE(std::filesystem::exists(file));
    start(s);
    auto c = client();
    auto r = c->login(2, "keeper", "secret");
    // A login is answered with 20, a registration with 10.
    EXPECT_EQ(r.status, 20);
    EXPECT_EQ(r.id, uid);
    EXPECT_EQ(r.progress, 2);
    EXPECT_EQ(server->world().find("keeper")->coin, 4321);
    EXPECT_EQ(c->login(1, "newcomer", "pw").status, 10);
    // Ids handed out after a restart must not collide with saved ones.
    EXPECT_NE(server->world().find("newcomer")->uid, uid);

    std::ofstream(file) << "{ not json";
    // A damaged file must raise an error, not quietly yield an empty world.
    EXPECT_THROW(World{file.string()}, engine::Error);
}

TEST_F(ServerFixture, FrameLogShowsFramesWithoutSecrets) {
    DevSettings s;
    s.logFrames = true;
    start(s);
    auto c = client();
    c->login(1, "logged", "hunter2");
    c->send(game::net::data::c::CPingSocket{});
    // Waiting for the answer makes sure the server has handled the ping before the log is
    // examined.
    c->waitFor(11016);
    EXPECT_TRUE(logged("<- seq 0 cmd 11000 CQOTALogin{"));
    EXPECT_TRUE(logged("account: \"logged\""));
    EXPECT_TRUE(logged("-> cmd 11000 SQOTALogin{status: 10"));
    EXPECT_TRUE(logged("<- seq 1 cmd 11016 CPingSocket"));
    for (const auto& l : logLines) {
        EXPECT_EQ(l.find("hunter2"), std::string::npos) << l;
        EXPECT_EQ(l.find(s.shared.signing_key), std::string::npos) << l;
    }
}

TEST_F(ServerFixture, ActionsRunOnLoginAndOnDemand) {
    DevSettings s;
    s.faults = {"on-login:code:1009"};
    start(s);
    auto c = client();
    c->login(1, "greeted", "pw");
    // The login wait discards frames ahead of its reply, so finding this one shows that it was
    // sent after the reply.
    auto f = c->waitFor(10001);
    ASSERT_TRUE(f);
    // The last four bytes are the code, high byte first: 0x03F1 is 3 * 256 + 241 = 1009.
    EXPECT_EQ(f->payload, (std::vector<std::uint8_t>{1, 0, 0, 0x03, 0xF1}));
    server->game().act("push 26001");
    EXPECT_TRUE(c->waitFor(26001));
    EXPECT_THROW(server->game().act("push 12000"), engine::Error);
    EXPECT_THROW(server->game().act("explode"), engine::Error);
    server->game().act("close");
    // The client notices the close only while the loop is pumped.
    EXPECT_TRUE(c->pumpUntil([&] { return c->closed(); }));
}

}  // namespace
}  // namespace devserver::test
