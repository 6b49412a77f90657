/*
 * Fixes the behaviour that other code may rely on in HashMap, a map that remembers insertion
 * order, and in Singleton, a registry with one shared instance per class. The map tests cover
 * replacing, removing, growing and changing a map while it is being walked. The registry belongs
 * to the whole process, so the singleton tests remove their classes first or compare with the
 * state they found.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/com/singleton/HashMap.h"
#include "client/com/singleton/Singleton.h"
#include "engine/core/Error.h"

using com::singleton::HashMap;
using com::singleton::Singleton;

TEST(HashMap, PutReplacesAndReturnsThePreviousValue) {
    HashMap<int, std::shared_ptr<std::string>> m;
    auto a = std::make_shared<std::string>("a"), b = std::make_shared<std::string>("b");
    // put() hands back the value it displaced, or null when the key is new, so a caller can tell
    // the two apart without a lookup.
    EXPECT_EQ(m.put(1, a), nullptr);
    EXPECT_EQ(m.put(1, b), a);
    EXPECT_EQ(m.size(), 1u);
    EXPECT_EQ(m.getValue(1), b);
    EXPECT_TRUE(m.containsValue(b));
    EXPECT_FALSE(m.containsValue(a));
}

TEST(HashMap, NullValueRemovesAndAbsentKeysChangeNothing) {
    HashMap<int, std::shared_ptr<int>> m;
    auto v = std::make_shared<int>(7);
    m.put(3, v);
    // Storing null acts as a removal and returns the value that was there, so a stored null
    // pointer cannot be confused with a missing key.
    EXPECT_EQ(m.put(3, nullptr), v);
    EXPECT_EQ(m.size(), 0u);
    EXPECT_EQ(m.put(4, nullptr), nullptr);
    EXPECT_EQ(m.remove(9), nullptr);
    EXPECT_TRUE(m.isEmpty());
}

TEST(HashMap, ObjectKeysCompareByIdentityAndANullKeyIsRefused) {
    HashMap<const std::string*, int> m;
    // Equal texts at two addresses: pointer keys compare by address, so both entries are kept.
    const std::string a = "x", b = "x";
    m.put(&a, 1);
    m.put(&b, 2);
    EXPECT_EQ(m.size(), 2u);
    EXPECT_EQ(m.getValue(&a), 1);
    try {
        m.put(nullptr, 3);
        FAIL() << "a null key was stored";
    } catch (const engine::Error& e) {
        EXPECT_STREQ(e.what(), "cannot put a value with undefined or null key!");
    }
    // The refused call has left the map as it was.
    EXPECT_EQ(m.size(), 2u);
}

TEST(HashMap, KeysAndValuesPairUpInInsertionOrder) {
    HashMap<std::string, int> m;
    m.put("z", 1);
    m.put("a", 2);
    m.put("m", 3);
    m.put("a", 4);  // a replaced value keeps its place
    m.remove("z");
    // A key that was removed and put again counts as new. The order goes from z, a, m to a, m
    // after the removal and then to a, m, z, with a still in its place although its value became
    // 4.
    m.put("z", 5);
    EXPECT_EQ(m.keys(), (std::vector<std::string>{"a", "m", "z"}));
    EXPECT_EQ(m.values(), (std::vector<int>{4, 3, 5}));
}

TEST(HashMap, GetOrAddGrowsTheStoredValueAndAddsNewKeysAtTheEnd) {
    HashMap<int, std::vector<int>> m;
    m.put(5, {1});
    // Key 7 is absent, so an empty list is created and a reference to the stored value returned;
    // the push changes the map itself and needs no put() afterwards.
    m.getOrAdd(7).push_back(2);
    m.getOrAdd(5).push_back(3);
    m.getOrAdd(7).push_back(4);
    EXPECT_EQ(m.keys(), (std::vector<int>{5, 7}));
    EXPECT_EQ(m.values(), (std::vector<std::vector<int>>{{1, 3}, {2, 4}}));
}

TEST(HashMap, ManyKeysSurviveGrowthAndRemovalInOrder) {
    HashMap<std::string, int> m;
    HashMap<int, std::vector<int>> lists;
    // Taken before a thousand more keys are added, to show that growing the map does not move its
    // values.
    std::vector<int>& kept = lists.getOrAdd(0);
    for (int i = 0; i < 1000; ++i) {
        // Keys that differ only in high bits and texts of one prefix, so that the index must spread them.
        m.put("k" + std::to_string(i), i);
        // Shifting by 16 leaves the low 16 bits of each key zero. For i = 0 the key is 0 again, so
        // that 0 goes into the list `kept` refers to, which ends as 0, -1.
        lists.getOrAdd(i << 16).push_back(i);
    }
    kept.push_back(-1);  // a reference taken before the growth still names the value
    EXPECT_EQ(*lists.find(0), (std::vector<int>{0, -1}));
    for (int i = 0; i < 1000; i += 2) EXPECT_EQ(m.remove("k" + std::to_string(i)), i);
    ASSERT_EQ(m.size(), 500u);
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(m.containsKey("k" + std::to_string(i)), i % 2 == 1) << i;
    m.put("k0", 7);
    const auto keys = m.keys();
    EXPECT_EQ(keys.front(), "k1");
    // The 500 odd keys fill positions 0 to 499 in their first order, and the re-added k0 follows
    // at position 500.
    EXPECT_EQ(keys[499], "k999");
    EXPECT_EQ(keys.back(), "k0");
    EXPECT_EQ(m.getValue("k999"), 999);
    EXPECT_EQ(lists.find(999 << 16)->front(), 999);
    EXPECT_EQ(lists.find(1), nullptr);
}

TEST(HashMap, KeepsOrderAndFindsEveryKeyAfterMostAreRemoved) {
    // Removing most keys leaves gaps that the next additions drop; lookups must follow the moves.
    HashMap<std::int32_t, int> m;
    for (int i = 0; i < 300; ++i) m.put(i * 7919, i);
    // Keeps 3, 13, 23 and so on up to 293, which is 30 of 300 entries; the 20 added next bring the
    // map to 50.
    for (int i = 0; i < 300; ++i)
        if (i % 10 != 3) m.remove(i * 7919);
    for (int i = 300; i < 320; ++i) m.put(i * 7919, i);
    std::vector<int> expected;
    for (int i = 3; i < 300; i += 10) expected.push_back(i);
    for (int i = 300; i < 320; ++i) expected.push_back(i);
    EXPECT_EQ(m.values(), expected);
    for (int i = 0; i < 320; ++i) EXPECT_EQ(m.containsKey(i * 7919), i >= 300 || i % 10 == 3) << i;
    // A range walk may remove the entries it passes.
    std::vector<std::int32_t> walked;
    for (const auto& [k, v] : m) {
        // The value is copied out before its entry is removed, since `v` may refer into that
        // entry.
        walked.push_back(v);
        m.remove(k);
    }
    EXPECT_EQ(walked, expected);
    EXPECT_TRUE(m.isEmpty());
    // A map emptied during a walk takes new entries as usual, with none of the old keys showing
    // up.
    m.put(5, 1);
    EXPECT_EQ(m.keys(), (std::vector<std::int32_t>{5}));
}

TEST(HashMap, CloneSharesValuesButNotEntries) {
    HashMap<int, std::shared_ptr<int>> m;
    m.put(1, std::make_shared<int>(10));
    auto c = m.clone();
    EXPECT_EQ(c.keys(), m.keys());
    EXPECT_EQ(c.values(), m.values());
    // Adding to the copy leaves the original at one entry, but the pointers in both lead to the
    // same objects, so the 11 written through the copy is read through the original.
    c.put(2, std::make_shared<int>(20));
    EXPECT_EQ(m.size(), 1u);
    *c.getValue(1) = 11;
    EXPECT_EQ(*m.getValue(1), 11);
}

TEST(HashMap, WalksSurviveChangesFromTheirFunction) {
    HashMap<int, int> m;
    for (int i = 0; i < 5; ++i) m.put(i, i);
    int seen = 0;
    m.eachKey([&](int k) {
        // Each call removes the key that is due next, yet all five are visited, so eachKey() works
        // from the keys present at the start. A function passed to it can therefore be given a key
        // that is no longer in the map.
        m.remove(k + 1);
        ++seen;
    });
    EXPECT_EQ(seen, 5);
}

namespace {
// The number tells a new instance from an old one: it is 0 until a test changes it.
struct RegA {
    int n = 0;
};
struct RegB {};
struct RegNever {};
}  // namespace

TEST(Singleton, OneInstanceUntilRemoved) {
    // Starts from a known state, whatever ran before in the same process.
    Singleton::remove<RegA>();
    Singleton::remove<RegB>();
    auto a1 = Singleton::getInstance<RegA>();
    a1->n = 5;
    EXPECT_EQ(Singleton::getInstance<RegA>(), a1);
    Singleton::getInstance<RegB>();
    Singleton::remove<RegA>();
    EXPECT_FALSE(Singleton::hasInstance<RegA>());
    auto a2 = Singleton::getInstance<RegA>();
    // `a1` still owns the first object, so its address cannot be reused and the comparison really
    // shows a second one.
    EXPECT_NE(a2, a1);
    EXPECT_EQ(a2->n, 0);
    auto names = Singleton::instanceNameList();
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(std::count(names.begin(), names.end(), names.back()), 1);
    // RegA was first created before RegB, but removing it gave up its place, so its new instance
    // is listed last with RegB just before it.
    EXPECT_NE(names.back().find("RegA"), std::string::npos);
    EXPECT_NE(names[names.size() - 2].find("RegB"), std::string::npos);
}

TEST(Singleton, RemovingAnUnregisteredClassChangesNothing) {
    // The list is compared with itself and not with a fixed content, because other tests may have
    // left instances behind.
    auto before = Singleton::instanceNameList();
    Singleton::remove<RegNever>();
    EXPECT_EQ(Singleton::instanceNameList(), before);
    EXPECT_EQ(Singleton::intanceCount(), before.size());
}
