/*
 * Exercises the local share store as a player's device would: values are saved, the singleton is
 * dropped to stand for a new process, and the next instance must find them on disk. Further tests
 * corrupt the stored item, replace the store folder with a plain file or plant bytes of the wrong
 * kind, then check what the store reports and what it still holds in memory. They all share
 * process-wide statics, so the fixture resets the shell before and after each test.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "client/com/singleton/Singleton.h"
#include "client/game/utils/LocalShareManager.h"
#include "engine/store/SecureStore.h"

using game::utils::LocalShareManager;
using namespace shelltest;

class LocalStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetShell();
        // Set after resetShell, which resets ConverURL, and before the first getInstance, so the
        // store's files land in this test's own folder.
        game::utils::ConverURL::storageFolder = dir.path();
    }
    void TearDown() override { resetShell(); }
    // A new process: the registry forgets the store, the next getInstance reads the item again.
    std::shared_ptr<LocalShareManager> restart() {
        // This drops only the registry's reference; a caller that still holds the old pointer
        // keeps that object alive.
        com::singleton::Singleton::remove<LocalShareManager>();
        return LocalShareManager::getInstance();
    }
    TempDir dir;
};

TEST_F(LocalStoreTest, ValuesSurviveARestartWithTheirKinds) {
    auto store = LocalShareManager::getInstance();
    EXPECT_TRUE(store->get(LocalShareManager::USER_PWD).isUndefined());
    EXPECT_TRUE(store->save(LocalShareManager::USER_PWD, "alice:secret"));
    EXPECT_TRUE(store->save(LocalShareManager::SERVER, engine::Value::array({3, 1})));
    EXPECT_TRUE(store->save(LocalShareManager::SPEED, 2.0));
    EXPECT_TRUE(store->save(LocalShareManager::BEAST_BATTLE, 0));
    // The second save under the same key replaces the first, so 1 and not 0 must come back after
    // the restart.
    EXPECT_TRUE(store->save(LocalShareManager::BEAST_BATTLE, 1));
    auto session = engine::Value::object();
    session["session_id"] = "s-1";
    session["time"] = 1.7e12;
    EXPECT_TRUE(store->save(LocalShareManager::SESSION, session));
    EXPECT_TRUE(store->save(LocalShareManager::CHARGE, "receipt"));
    EXPECT_TRUE(store->clear(LocalShareManager::CHARGE));
    // Clearing a key that was never saved still counts as success.
    EXPECT_TRUE(store->clear("never_there"));

    auto again = restart();
    // The old store is still held here, so its address cannot be reused and a different pointer
    // proves a new instance.
    EXPECT_NE(again, store);
    EXPECT_EQ(again->get(LocalShareManager::USER_PWD).asString(), "alice:secret");
    ASSERT_TRUE(again->get(LocalShareManager::SERVER).isArray());
    EXPECT_EQ(again->get(LocalShareManager::SERVER)[1].asInt(), 1);
    EXPECT_DOUBLE_EQ(again->get(LocalShareManager::SPEED).asDouble(), 2.0);
    EXPECT_EQ(again->get(LocalShareManager::BEAST_BATTLE).asInt(), 1);
    EXPECT_EQ(again->get(LocalShareManager::SESSION)["session_id"].asString(), "s-1");
    EXPECT_TRUE(again->get(LocalShareManager::CHARGE).isUndefined());
    EXPECT_FALSE(again->damage());
    // One item holds the whole map.
    engine::SecureStore raw(LocalShareManager::folder());
    EXPECT_TRUE(raw.read(LocalShareManager::ITEM).ok());
}

TEST_F(LocalStoreTest, ADamagedItemIsKeptAsideAndReported) {
    LocalShareManager::getInstance()->save(LocalShareManager::USER_PWD, "bob:pw");
    const auto item = engine::SecureStore(LocalShareManager::folder()).itemPath(LocalShareManager::ITEM);
    std::string bytes = readFile(item);
    // XOR with a non-zero mask always changes the byte, so the item on disk surely differs from
    // what was saved.
    bytes[bytes.size() / 2] ^= 0x5a;
    writeFile(item, bytes);

    auto store = restart();
    ASSERT_TRUE(store->damage());
    EXPECT_TRUE(store->get(LocalShareManager::USER_PWD).isUndefined());
    // Counts files other than the item whose name contains the item's name and whose content
    // equals the damaged bytes: exactly one copy must exist, unaltered.
    int aside = 0;
    for (const auto& e : fs::directory_iterator(LocalShareManager::folder()))
        if (e.path().filename().string().find(LocalShareManager::ITEM) != std::string::npos &&
            e.path() != item && readFile(e.path()) == bytes)
            ++aside;
    EXPECT_EQ(aside, 1) << *store->damage();
}

TEST_F(LocalStoreTest, BytesThatAreNoMapAreKeptAsideToo) {
    {
        engine::SecureStore raw(LocalShareManager::folder());
        // 0x06 marks a string and 0x07 is (3 << 1) | 1, an inline length of 3. The literal is
        // split because a, b and c are hex digits and would otherwise join the \x07 escape.
        ASSERT_TRUE(raw.write(LocalShareManager::ITEM, std::string("\x06\x07"
                                                                   "abc",
                                                                   5)));  // an AMF3 string
    }
    auto store = LocalShareManager::getInstance();
    ASSERT_TRUE(store->damage());
    EXPECT_NE(store->damage()->find("not an object"), std::string::npos) << *store->damage();
    // Damage does not block the store: a later save succeeds and outlives a restart.
    EXPECT_TRUE(store->save(LocalShareManager::MAIL, "1,2"));
    EXPECT_EQ(restart()->get(LocalShareManager::MAIL).asString(), "1,2");
}

TEST_F(LocalStoreTest, AFailedWriteIsReportedAndKeptInMemory) {
    auto store = LocalShareManager::getInstance();
    ASSERT_TRUE(store->save(LocalShareManager::MAIL, "1"));
    // The store folder turns into a file: no write can succeed.
    fs::remove_all(LocalShareManager::folder());
    writeFile(LocalShareManager::folder(), "not a folder");
    EXPECT_FALSE(store->save(LocalShareManager::MAIL, "1,2"));
    // This key was never saved, yet clear returns false: its result follows the write, not whether
    // the key was there.
    EXPECT_FALSE(store->clear(LocalShareManager::USER_PWD));
    EXPECT_EQ(store->get(LocalShareManager::MAIL).asString(), "1,2");
}

TEST_F(LocalStoreTest, CacheSaveDataRunsTheMailHook) {
    int calls = 0;
    LocalShareManager::saveMailList = [&] { ++calls; };
    LocalShareManager::getInstance()->cacheSaveData();
    // The hook is static and captures the local counter by reference, so it must be emptied before
    // the test returns. The next call also shows that an empty hook is skipped, leaving the count
    // at 1.
    LocalShareManager::saveMailList = nullptr;
    LocalShareManager::getInstance()->cacheSaveData();
    EXPECT_EQ(calls, 1);
}
