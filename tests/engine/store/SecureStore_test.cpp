/*
 * Runs the store on a real folder and checks both what it returns and which files it leaves
 * behind. The folder holds one store.key and one .item file per name, and an item opens only under
 * the name and key it was written with. Opening a second store on the same folder plays the part
 * of a restart. Failed writes and damaged items come back as results, while a bad key file or an
 * unusable name throws.
 */
#include "engine/store/SecureStore.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Error.h"

using engine::SecureStore;
using engine::StoreItem;
namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> bytesOf(const std::string& s) {
    return {s.begin(), s.end()};
}

std::string fileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opening for output truncates, so the file ends up with exactly these bytes even when it was
// longer before.
void putFile(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// A set, because directory iteration has no defined order. Subfolders are listed by name but not
// entered.
std::set<std::string> namesIn(const fs::path& dir) {
    std::set<std::string> names;
    for (auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

// Each test works in a folder named after itself, so tests do not disturb each other, and SetUp
// clears what an aborted run left. The storage folder is not created here: the store has to make
// it. It sits one level below root so that a file escaping from it would show up there.
class SecureStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::path(GAME_BINARY_DIR) / "test-store" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(root);
        dir = root / "storage";
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
    fs::path dir;
};

}  // namespace

TEST_F(SecureStoreTest, ItemsSurviveARestart) {
    std::vector<std::uint8_t> binary(300 * 1024);
    // The factor is odd, so the values wrap through all 256 byte values, zero included, in every
    // 256 bytes.
    for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<std::uint8_t>(i * 131);
    {
        SecureStore store(dir);
        EXPECT_TRUE(store.write("dwenro_data", "user_data=alice:secret"));
        EXPECT_TRUE(store.write("empty", ""));
        EXPECT_TRUE(store.write("binary", binary));
        EXPECT_TRUE(store.write("replaced", "first"));
        EXPECT_TRUE(store.write("replaced", "second"));
        EXPECT_EQ(fileText(store.itemPath("dwenro_data")).find("alice"), std::string::npos)
            << "stored in clear";
    }
    SecureStore store(dir);
    auto item = store.read("dwenro_data");
    ASSERT_EQ(item.status, StoreItem::Status::Ok) << item.message;
    EXPECT_EQ(item.bytes, bytesOf("user_data=alice:secret"));
    item = store.read("empty");
    EXPECT_EQ(item.status, StoreItem::Status::Ok);
    EXPECT_TRUE(item.bytes.empty());
    EXPECT_TRUE(store.read("binary").bytes == binary);
    EXPECT_EQ(store.read("replaced").bytes, bytesOf("second"));
    EXPECT_EQ(store.read("never written").status, StoreItem::Status::Missing);

    EXPECT_TRUE(store.remove("replaced"));
    // Removing an item that is already gone counts as success.
    EXPECT_TRUE(store.remove("replaced"));
    // A new store object, so the answer comes from the disk and not from anything the first one
    // might remember.
    EXPECT_EQ(SecureStore(dir).read("replaced").status, StoreItem::Status::Missing);
    // The exact set also proves that no temporary file is left over from the writes and the
    // replacement.
    EXPECT_EQ(namesIn(dir),
              (std::set<std::string>{"store.key", "dwenro_data.item", "empty.item", "binary.item"}));
}

TEST_F(SecureStoreTest, KeyFileIsPrivateAndKept) {
    std::string key;
    {
        SecureStore store(dir);
        struct stat st {};
        ASSERT_EQ(::stat((dir / "store.key").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        key = fileText(dir / "store.key");
        EXPECT_EQ(key.size(), 32u);
    }
    SecureStore again(dir);
    // A key made anew on opening would leave every earlier item unreadable.
    EXPECT_EQ(fileText(dir / "store.key"), key);
    // Another install has another key.
    SecureStore other(root / "other");
    EXPECT_NE(fileText(root / "other" / "store.key"), key);
}

TEST_F(SecureStoreTest, KeyFileOfWrongSizeIsAnErrorAndLeftAlone) {
    // Just below and above the valid 32 bytes, double that, and empty: an empty key file is an
    // error too, not a missing one to be filled in.
    for (std::size_t size : {0u, 31u, 33u, 64u}) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::string bad(size, 'k');
        putFile(dir / "store.key", bad);
        // Braces are needed: with parentheses the statement would declare a new variable called
        // dir.
        EXPECT_THROW(SecureStore{dir}, engine::Error) << size;
        EXPECT_EQ(fileText(dir / "store.key"), bad) << size;
    }
}

TEST_F(SecureStoreTest, TamperedItemIsReportedDamagedAndKeptAside) {
    struct Case {
        const char* what;
        void (*spoil)(std::string&);
    };
    // The offsets rely on the item layout: magic first, a nonce that covers byte 6, the tag at the
    // very end and ciphertext 20 bytes before the end. A change of format has to be followed here,
    // or a case would spoil another part than it names.
    const Case cases[] = {
        {"flipped ciphertext byte", [](std::string& s) { s[s.size() - 20] ^= 1; }},
        {"flipped tag byte", [](std::string& s) { s.back() ^= 0x80; }},
        {"flipped nonce byte", [](std::string& s) { s[6] ^= 1; }},
        {"wrong magic", [](std::string& s) { s[0] = 'X'; }},
        {"truncated", [](std::string& s) { s.resize(s.size() / 2); }},
        {"emptied", [](std::string& s) { s.clear(); }},
    };
    SecureStore store(dir);
    for (const auto& c : cases) {
        // The same name each round: the previous read moved the spoilt file away, so this write
        // starts afresh.
        ASSERT_TRUE(store.write("save", "some value of the game"));
        auto path = store.itemPath("save");
        std::string bytes = fileText(path);
        c.spoil(bytes);
        putFile(path, bytes);

        auto item = store.read("save");
        EXPECT_EQ(item.status, StoreItem::Status::Damaged) << c.what;
        EXPECT_TRUE(item.bytes.empty()) << c.what;
        EXPECT_FALSE(fs::exists(path)) << c.what;
        EXPECT_NE(item.message.find(".damaged"), std::string::npos) << item.message;
        // The first read renamed the file, so a second one finds nothing instead of reporting the
        // damage again.
        EXPECT_EQ(store.read("save").status, StoreItem::Status::Missing) << c.what;
    }
    // Every spoilt copy is still there, none overwritten.
    std::size_t asides = 0;
    // All six copies come from the item "save", so each needs an aside name of its own.
    for (auto& name : namesIn(dir)) {
        if (name.find(".damaged") != std::string::npos) ++asides;
    }
    EXPECT_EQ(asides, std::size(cases));
    EXPECT_TRUE(store.write("save", "fresh"));
    EXPECT_EQ(store.read("save").bytes, bytesOf("fresh"));
}

TEST_F(SecureStoreTest, ItemDoesNotOpenUnderAnotherNameOrKey) {
    SecureStore store(dir);
    ASSERT_TRUE(store.write("charge_data", "receipt"));
    // The copy is intact byte for byte; only the name differs, so the check must cover the name as
    // well as the content.
    fs::copy_file(store.itemPath("charge_data"), store.itemPath("user_data"));
    EXPECT_EQ(store.read("user_data").status, StoreItem::Status::Damaged);

    SecureStore other(root / "other");
    // Here the name matches and only the key differs.
    fs::copy_file(store.itemPath("charge_data"), other.itemPath("charge_data"));
    EXPECT_EQ(other.read("charge_data").status, StoreItem::Status::Damaged);
    EXPECT_EQ(store.read("charge_data").bytes, bytesOf("receipt"));
}

TEST_F(SecureStoreTest, NamesStayInsideTheFolder) {
    SecureStore store(dir);
    // Path parts, the key file's own name, and names that could fall together: "A", "a" and "%41",
    // which is "A" percent-encoded, need three separate files. The explicit length keeps the zero
    // byte inside the last name.
    const std::vector<std::string> names = {"../escape",
                                            "..",
                                            ".",
                                            "a/b",
                                            "/abs",
                                            "store.key",
                                            "A",
                                            "a",
                                            "%41",
                                            "x.tmp-1",
                                            std::string("nul\0byte", 8)};
    for (const auto& name : names) {
        auto path = store.itemPath(name);
        EXPECT_EQ(path.parent_path(), dir) << name;
        ASSERT_TRUE(store.write(name, "v:" + name)) << name;
    }
    // Read back only after all the writes, so two names sharing a file would show as a wrong
    // value.
    for (const auto& name : names) EXPECT_EQ(store.read(name).bytes, bytesOf("v:" + name)) << name;
    EXPECT_EQ(namesIn(root), (std::set<std::string>{"storage"}));
    // Eleven names give twelve files.
    EXPECT_EQ(namesIn(dir).size(), names.size() + 1);  // one file per name, and the key
    EXPECT_THROW(store.itemPath(""), engine::Error);
    EXPECT_THROW(store.itemPath(std::string(300, 'n')), engine::Error);
}

TEST_F(SecureStoreTest, FailedWriteIsReportedAndKeepsTheOldValue) {
    SecureStore store(dir);
    ASSERT_TRUE(store.write("big", "old"));

    // A file-size limit makes writes fail the way a full disk does.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit is lowered; an unprivileged process could not raise a lowered hard limit
    // again.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // 64 KiB runs past the 4096-byte limit. With SIGXFSZ ignored the write fails with an error
    // instead of the signal ending the process.
    auto result = store.write("big", std::string(64 * 1024, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Restored after the limit is lifted, so no write can meet the limit with the default action
    // in place.
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("big"), std::string::npos) << result.error;
    // The old value can survive only if new bytes are not written over the existing file in place.
    EXPECT_EQ(store.read("big").bytes, bytesOf("old"));
    EXPECT_EQ(namesIn(dir), (std::set<std::string>{"store.key", "big.item"}));

    // With its folder gone, an open store must report the failed write.
    fs::remove_all(dir);
    result = store.write("big", "new");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error, "");
}
