#include "GameRunFixture.h"

namespace gamerun {
namespace {

// The accounts of a saved demo world.
std::vector<std::string> accounts(const fs::path& world) {
    std::vector<std::string> names;
    const auto doc = nlohmann::json::parse(readFile(world));
    for (const auto& p : doc.at("players")) names.push_back(p.at("account"));
    return names;
}

// The files of a folder whose names start with `prefix` (the copies a start kept aside).
std::vector<fs::path> keptAside(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> found;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.path().filename().string().starts_with(prefix)) found.push_back(e.path());
    return found;
}

class StoreDamageRun : public GameRun {};

// A store that cannot be read, in each way it can break, after a first run made the demo account: the
// game says so, keeps the unreadable bytes aside, logs in with the same account and adds none.
TEST_F(StoreDamageRun, ADamagedStoreIsToldKeptAsideAndTheDemoAccountComesBack) {
    const Outcome first = game(script("store-first.txt"), "base", "o");
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(accounts(dir / "base/demo-world.json"), std::vector<std::string>{"demo@example.com"});

    struct Case {
        const char* what;
        void (*spoil)(const fs::path& store);
        const char* folder;  // where the kept copy goes, relative to the storage folder
        const char* aside;   // the start of its name
        std::string kept;    // its bytes, when the case knows them
    };
    const Case cases[] = {
        {"damaged item",
         [](const fs::path& store) {
             std::ofstream(store / "dwenro_data.item", std::ios::trunc) << "SST1 spoilt";
         },
         "store", "dwenro_data.item.damaged-", "SST1 spoilt"},
        {"short key file", [](const fs::path& store) { fs::resize_file(store / "store.key", 10); }, "store",
         "store.key.unusable-", ""},
        {"store folder is a file",
         [](const fs::path& store) {
             fs::remove_all(store);
             std::ofstream(store) << "not a folder";
         },
         ".", "store.not-a-folder-", "not a folder"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "case" + std::to_string(++n);
        const fs::path storage = dir / name;
        fs::copy(dir / "base", storage, fs::copy_options::recursive);
        c.spoil(storage / "store");
        const Outcome r = game(script("store-damage.txt"), name, "o");
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find("recovered the demo account demo@example.com"), std::string::npos) << r.out;
        EXPECT_EQ(accounts(storage / "demo-world.json"), std::vector<std::string>{"demo@example.com"});
        const auto kept = keptAside(storage / c.folder, c.aside);
        ASSERT_EQ(kept.size(), 1u);
        if (!c.kept.empty()) {
            EXPECT_EQ(readFile(kept[0]), c.kept);
        }

        // The next start finds the account saved again and says nothing more.
        const Outcome again = game(script("store-first.txt"), name, "o");
        ASSERT_EQ(again.status, 0) << again.err;
        EXPECT_NE(again.out.find("logging in automatically as demo@example.com"), std::string::npos)
            << again.out;
        EXPECT_EQ(accounts(storage / "demo-world.json"), std::vector<std::string>{"demo@example.com"});
    }
}

}  // namespace
}  // namespace gamerun
