/*
 * Checks the dynamic Value type: strict accessors, indexing, nodes shared between copies, weak
 * links and typed C++ records. Objects and arrays are handles to a shared node, so a change
 * through one copy shows in the others, while scalars have no identity.
 */
#include "engine/codec/Value.h"

#include <gtest/gtest.h>

#include "engine/core/Error.h"

using engine::Value;

TEST(Value, AccessorsNameTheKindOnMismatch) {
    try {
        Value("text").asInt();
        FAIL() << "no error";
    } catch (const engine::Error& e) {
        EXPECT_STREQ(e.what(), "Value: expected int, got string");
    }
    EXPECT_EQ(Value(3).asDouble(), 3.0);
    // An int widens to a double, but a double is not cut down to an int.
    EXPECT_THROW(Value(3.5).asInt(), engine::Error);
    EXPECT_THROW(Value().asObject(), engine::Error);
    EXPECT_THROW(Value(nullptr).size(), engine::Error);
    EXPECT_TRUE(Value().isNullish());
    EXPECT_TRUE(Value(nullptr).isNullish());
    EXPECT_FALSE(Value(false).isNullish());
}

TEST(Value, IndexingObjectsArraysAndVectors) {
    Value o = Value::object();
    o["a"] = Value(1);
    o["b"] = Value("x");
    o["a"] = Value(2);
    EXPECT_EQ(o.size(), 2u);
    EXPECT_EQ(o["a"].asInt(), 2);
    const Value& c = o;
    // A lookup through a const reference yields undefined and adds no member, as the next line
    // confirms.
    EXPECT_TRUE(c["missing"].isUndefined());
    EXPECT_FALSE(c.has("missing"));
    // Assigning "a" again replaced its value in place, so "b" is still the second member.
    EXPECT_EQ(c.asObject().members[1].first, "b");

    EXPECT_TRUE(o.asObject().remove("a"));
    EXPECT_FALSE(o.asObject().remove("a"));
    EXPECT_EQ(o.size(), 1u);

    Value sealed = Value::object("Row", false);
    // The false passed above closes the object to new keys.
    EXPECT_THROW(sealed["x"] = Value(1), engine::Error);

    Value a = Value::array({Value(1), Value(2)});
    a["k"] = Value(true);
    // The named key sits beside the dense elements and does not count towards the size, so a[2] is
    // out of range.
    EXPECT_EQ(a.size(), 2u);
    EXPECT_EQ(a[1].asInt(), 2);
    EXPECT_TRUE(a["k"].asBool());
    EXPECT_THROW(a[2], engine::Error);
    Value v = Value::vectorObject("T", {Value("e")});
    EXPECT_EQ(v[0].asString(), "e");
    // Index 0 exists here, so the throw is about the kind of value, not the range.
    EXPECT_THROW(Value::vectorInt({1})[0], engine::Error);
    EXPECT_EQ(Value::vectorInt({1, 2, 3}).size(), 3u);
}

TEST(Value, CopiesShareNodesAndWeakLinksFollowThem) {
    Value a = Value::array();
    Value b = a;
    b.asArray().dense.push_back(Value(1));
    EXPECT_EQ(a.size(), 1u);
    EXPECT_TRUE(a.sameNode(b));
    EXPECT_FALSE(Value(1).sameNode(Value(1)));

    Value w = Value::weak(a);
    EXPECT_TRUE(w.isWeak());
    EXPECT_TRUE(w.isArray());
    EXPECT_TRUE(w.sameNode(a));
    EXPECT_EQ(w[0].asInt(), 1);
    EXPECT_EQ(Value::weak(Value(5)).asInt(), 5);  // scalars are copied
    // Drops both strong handles. The weak link does not keep the node alive, so w has nothing left
    // to refer to.
    a = b = Value();
    EXPECT_THROW(w.asArray(), engine::Error);
    EXPECT_EQ(w.node(), nullptr);
}

TEST(Value, TypedRecordsKeepTheirCppType) {
    struct Rec {
        int n = 4;
    };
    Value t = Value::typed("a.Rec", std::make_shared<Rec>());
    EXPECT_EQ(t.asTyped<Rec>()->n, 4);
    EXPECT_EQ(t.asTypedRecord().alias, "a.Rec");
    EXPECT_THROW(t.asTyped<int>(), engine::Error);
    EXPECT_THROW(Value::typed<Rec>("a.Rec", nullptr), engine::Error);
}
