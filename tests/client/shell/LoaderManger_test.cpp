/*
 * Checks the downloader against a local server: how often it repeats a request, what progress it
 * reports, and when it refuses a file or a name. load() brings bytes into memory, while
 * startLoaderAndSave() works through a list and writes into the storage folder. The server's
 * behaviour is scripted through contents and failuresLeft, and a log sink collects the warnings.
 * Callbacks come while pollUntil drives the loop, so a test waits for one before it checks
 * results.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>

#include "ShellFixture.h"
#include "client/game/common/Config.h"
#include "client/game/utils/LoaderManger.h"
#include "engine/codec/Md5.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"

using game::utils::LoaderManger;
using namespace shelltest;

class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetShell();
        game::utils::ConverURL::storageFolder = dir / "storage";
        LoaderManger::setHttp(engine::HttpClient::create(loop));
        // Answers /files/<name>: fails while failuresLeft[name] > 0, then serves contents[name].
        http.server().Get(R"(/files/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            const std::string name = req.matches[1];
            queries.push_back(req.get_param_value("v"));
            ++hits[name];
            // operator[] creates a missing entry as 0, so a name without planned failures goes
            // straight on to its contents.
            if (failuresLeft[name] > 0) {
                --failuresLeft[name];
                res.status = 500;
                return;
            }
            // Uses find because operator[] would insert an empty file and answer 200 for an
            // unknown name instead of 404.
            auto it = contents.find(name);
            if (it == contents.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "application/octet-stream");
        });
        // The new sink holds this fixture's address, so TearDown must put the previous one back
        // before the fixture is destroyed.
        previousSink = engine::log::setSink([this](engine::log::Level level, std::string_view m) {
            if (level == engine::log::Level::Warn) warnings.emplace_back(m);
        });
    }
    void TearDown() override {
        engine::log::setSink(previousSink);
        resetShell();
    }
    int hitsOf(const std::string& name) {
        std::lock_guard lock(mutex);
        return hits[name];
    }

    TempDir dir;
    engine::IoLoop loop;
    HttpServer http;
    std::mutex mutex;
    std::map<std::string, std::string> contents;
    std::map<std::string, int> failuresLeft, hits;
    std::vector<std::string> queries;
    std::vector<std::string> warnings;
    engine::log::Sink previousSink;
};

TEST_F(LoaderTest, LoadGivesUpAfterTheFourthFailure) {
    int errors = 0;
    bool done = false;
    LoaderManger::load(
        http.base() + "files/missing", [&](LoaderManger::Bytes) { done = true; },
        [&](const std::string&) { ++errors; });
    ASSERT_TRUE(pollUntil(loop, [&] { return errors > 0; }));
    // Runs the loop a little longer, so that a fifth request or a second error call would be
    // noticed.
    pollUntil(
        loop, [] { return false; }, 100);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(done);
    EXPECT_EQ(hitsOf("missing"), 4);
    // Each of the first three failures is logged and followed by another try; the fourth goes to
    // the error callback instead, which gives three warnings for four requests.
    EXPECT_EQ(warnings, std::vector<std::string>(3, "IO error: " + http.base() + "files/missing"));

    contents["list"] = "5\r\n";
    // Three failures use up the repeats, so the fourth and last try has to deliver the list.
    failuresLeft["list"] = 3;
    std::string got;
    LoaderManger::load(http.base() + "files/list",
                       [&](LoaderManger::Bytes b) { got.assign(b.begin(), b.end()); });
    ASSERT_TRUE(pollUntil(loop, [&] { return !got.empty(); }));
    EXPECT_EQ(got, "5\r\n");
}

TEST_F(LoaderTest, DownloadsEachNameInTurnWithRetriesAndProgress) {
    contents = {{"ui/a.xml", "<a/>"}, {"b b.txt", "bee"}, {"c.txt", "sea"}};
    // Six failures leave just the seventh try, the last one granted, hence 6 + 1 = 7 hits below.
    failuresLeft["ui/a.xml"] = 6;
    // Fixes the number sent as the v parameter, so the recorded query can be compared as "0.25".
    LoaderManger::random = [] { return 0.25; };
    game::common::Config::Device_Lan = "en";
    std::vector<std::string> labels;
    bool done = false, failed = false;
    // Only the first name comes with a digest to compare. The name with a space has to be encoded
    // for the request yet saved under its plain form.
    LoaderManger::startLoaderAndSave(
        http.base() + "files/",
        {{"ui/a.xml", engine::Md5::hex(std::string("<a/>"))}, {"b b.txt", ""}, {"c.txt", ""}},
        [&] { done = true; },
        [&](double percent, double, const std::string& label) {
            // 101 lies outside the percent range and marks the end, when the label holds the
            // closing message. Before that a label can repeat with every progress call, so only
            // changes are kept.
            if (percent == 101)
                labels.push_back("end:" + label);
            else if (labels.empty() || labels.back() != label)
                labels.push_back(label);
        },
        [&](const std::string&) { failed = true; });
    ASSERT_TRUE(pollUntil(loop, [&] { return done || failed; }));
    game::common::Config::Device_Lan.clear();
    EXPECT_TRUE(done);
    EXPECT_EQ(labels, (std::vector<std::string>{"(1/3)", "(2/3)", "(3/3)",
                                                "end:Updated, please re-enter the game！"}));
    EXPECT_EQ(readFile(dir / "storage/ui/a.xml"), "<a/>");
    EXPECT_EQ(readFile(dir / "storage/b b.txt"), "bee");
    EXPECT_EQ(readFile(dir / "storage/c.txt"), "sea");
    EXPECT_EQ(hitsOf("ui/a.xml"), 7);
    EXPECT_EQ(queries.front(), "0.25");
    // Data is gathered under a .part name; none may be left once the finished file is in place.
    EXPECT_FALSE(fs::exists(dir / "storage/ui/a.xml.part"));
}

TEST_F(LoaderTest, TheSeventhFailureEndsTheDownload) {
    contents = {{"a.txt", "a"}, {"b.txt", "b"}};
    // One failure more than the download above survives. The whole list ends there, and b.txt is
    // never requested because the names are fetched in turn.
    failuresLeft["a.txt"] = 7;
    bool done = false;
    std::string error;
    LoaderManger::startLoaderAndSave(
        http.base() + "files/", std::vector<std::string>{"a.txt", "b.txt"}, [&] { done = true; }, nullptr,
        [&](const std::string& why) { error = why; });
    ASSERT_TRUE(pollUntil(loop, [&] { return !error.empty(); }));
    EXPECT_FALSE(done);
    EXPECT_EQ(hitsOf("a.txt"), 7);
    EXPECT_EQ(hitsOf("b.txt"), 0);
}

TEST_F(LoaderTest, ABadMd5NeverReplacesTheStoredFile) {
    writeFile(dir / "storage/ui/a.xml", "old");
    contents = {{"ui/a.xml", "tampered"}};
    // The names are passed without digests here, so the expected MD5 is looked up in down_list by
    // path. It belongs to "genuine", while the server sends "tampered".
    game::utils::ConverURL::down_list = {"ui/a.xml " + engine::Md5::hex(std::string("genuine"))};
    bool done = false;
    std::string error;
    LoaderManger::startLoaderAndSave(
        http.base() + "files/", std::vector<std::string>{"ui/a.xml"}, [&] { done = true; }, nullptr,
        [&](const std::string& why) { error = why; });
    ASSERT_TRUE(pollUntil(loop, [&] { return !error.empty() || done; }));
    EXPECT_FALSE(done);
    EXPECT_NE(error.find("MD5"), std::string::npos) << error;
    // The digest is compared before the stored file is replaced, so the old content survives every
    // failed try.
    EXPECT_EQ(readFile(dir / "storage/ui/a.xml"), "old");
    // A wrong digest counts as a failed try and is repeated like a server error until the tries
    // run out.
    EXPECT_EQ(hitsOf("ui/a.xml"), LoaderManger::kDownloadTries);
}

TEST_F(LoaderTest, UnsafeNamesAreRefusedBeforeAnyRequest) {
    contents = {{"ok.txt", "ok"}};
    // The bad name stands second, after a good one, and still ends the call with an error.
    for (const std::string bad : {"../escape.txt", "/etc/passwd", "ui\\a.png", "ui//a.png"}) {
        std::string error;
        LoaderManger::startLoaderAndSave(
            http.base() + "files/", std::vector<std::string>{"ok.txt", bad}, [] {}, nullptr,
            [&](const std::string& why) { error = why; });
        ASSERT_TRUE(pollUntil(loop, [&] { return !error.empty(); })) << bad;
        EXPECT_NE(error.find("refused"), std::string::npos) << error;
    }
    // This is where "../escape.txt" would land when joined to the storage folder.
    EXPECT_FALSE(fs::exists(dir / "escape.txt"));
    LoaderManger::Bytes bytes{'x'};
    // save() checks the name itself and throws, having no error callback to report to.
    EXPECT_THROW(LoaderManger::save("../x", bytes), engine::Error);
}
