#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "GameRunFixture.h"
#include "engine/codec/Md5.h"

namespace gamerun {
namespace {

// An update server of the test's own: the asset check asks for an update, the list is the test's,
// files are served from a table (anything else fails with 500) and every fetch is counted.
class UpdateRun : public GameRun {
protected:
    void SetUp() override {
        GameRun::SetUp();
        server.Get("/mst/check_assets.php", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content("update_assets|" + base() + "update/", "text/plain");
        });
        server.Get("/update/(.*)", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            const std::string name = req.matches[1];
            ++hits[name];
            if (name == "update.txt") {
                res.set_content(list, "text/plain");
                return;
            }
            const auto it = files.find(name);
            if (it == files.end()) {
                res.status = 500;
                return;
            }
            res.set_content(it->second, "application/octet-stream");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void TearDown() override {
        server.stop();
        thread.join();
        GameRun::TearDown();
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
    // The list lines after the version and the check address, joined by CR LF.
    std::string listOf(int version, const std::vector<std::string>& lines) const {
        std::string out = std::to_string(version) + "\r\n" + base() + "mst/check_assets.php\r\n";
        for (const auto& l : lines) out += l + "\r\n";
        return out;
    }
    // The built asset tree without its packaged list, so that the launcher reads the storage folder's.
    std::string assetsWithoutList() const { return assetsWithout(dir / "assets", "update.txt"); }
    // The list the launcher reads first (from the storage folder: the asset folder has none).
    void localList(const std::string& storage) {
        fs::create_directories(dir / storage);
        std::ofstream(dir / storage / "update.txt", std::ios::binary) << listOf(2, {});
    }
    int hitsOf(const std::string& name) {
        std::lock_guard lock(mutex);
        return hits[name];
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::string list;
    std::map<std::string, std::string> files;
    std::map<std::string, int> hits;
};

TEST_F(UpdateRun, ListLinesTheFilterSkipsOrNeverMatchesStillLeadToTheLogin) {
    std::string upper = engine::Md5::hex(std::string("fresh"));
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    files = {{"ui/upper.txt", "fresh"}, {"ui/one", "x"}, {"../evil.txt", "x"}};
    list = listOf(3, {"ui/upper.txt " + upper, "ui/one two three", "../evil.txt 00", "/abs.txt 00"});
    localList("s");

    const Outcome first = game(assetsWithoutList() + "--launcher " + script("update.txt"), "s", "o1");
    ASSERT_EQ(first.status, 0) << first.err << readFile(dir / "o1/fail.txt").substr(0, 400);
    EXPECT_EQ(hitsOf("ui/upper.txt"), 1);
    EXPECT_EQ(readFile(dir / "s/ui/upper.txt"), "fresh");
    EXPECT_EQ(hitsOf("ui/one") + hitsOf("../evil.txt") + hitsOf("/abs.txt"), 0);
    EXPECT_FALSE(fs::exists(dir / "evil.txt"));
    // The list was downloaded twice: once by the launcher, and last of the files by the scene.
    EXPECT_EQ(hitsOf("update.txt"), 2);
    EXPECT_EQ(readFile(dir / "s/update.txt"), list);
    EXPECT_EQ((first.out + first.err).find("not wifi"), std::string::npos);

    // The stored list is read next time; the upper-case MD5 never matches, so the file comes again, and
    // off Wi-Fi the scene asks first (headless answers "Continue").
    const Outcome second =
        game(assetsWithoutList() + "--launcher --no-wifi " + script("update.txt"), "s", "o2");
    ASSERT_EQ(second.status, 0) << second.err << readFile(dir / "o2/fail.txt").substr(0, 400);
    EXPECT_EQ(hitsOf("ui/upper.txt"), 2);
    const std::string log = second.out + second.err;
    EXPECT_NE(log.find("Your current network is not wifi, continue to update? -> Continue"),
              std::string::npos)
        << log;
}

TEST_F(UpdateRun, AFileThatFailsSevenTimesEndsOnTheExitAlert) {
    list = listOf(3, {"ui/gone.txt 00"});
    localList("s");
    // Headless answers the alert's only button, Exit, which ends the game well before the last frame.
    const Outcome r = game(
        assetsWithoutList() + "--launcher --frames 2400 --dump " + (dir / "tree.txt").string(), "s", "o");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(hitsOf("ui/gone.txt"), 7);
    const std::string log = r.out + r.err;
    EXPECT_NE(log.find("Failed to load the file, restart the game! -> Exit"), std::string::npos) << log;
    EXPECT_EQ(log.find("cannot start"), std::string::npos) << log;
    EXPECT_FALSE(fs::exists(dir / "s/ui/gone.txt"));
    const std::string tree = readFile(dir / "tree.txt");
    EXPECT_NE(tree.find("LoginLoadingScene"), std::string::npos) << tree.substr(0, 400);
    EXPECT_EQ(tree.find("LoginScene "), std::string::npos) << tree.substr(0, 400);
}

}  // namespace
}  // namespace gamerun
