/*
 * Checks JSON parsing, dumping and the conversion to and from Value. Failures of different origin,
 * such as cut-off text, a number out of range or a cyclic value, must all surface as
 * engine::Error, and parse errors carry the source name given by the caller.
 */
#include "engine/codec/Json.h"

#include <gtest/gtest.h>

#include "engine/core/Error.h"

using engine::Json;
using engine::Value;

TEST(Json, ParseErrorsNameTheSource) {
    EXPECT_EQ(Json::parse(R"({"a": [1, 2]})", "t")["a"][1], 2);
    try {
        Json::parse("{\"a\": ", "account reply");
        FAIL() << "no error";
    } catch (const engine::Error& e) {
        EXPECT_NE(std::string(e.what()).find("JSON account reply:"), std::string::npos) << e.what();
    }
    EXPECT_THROW(Json::parseOrdered("[1,]", "x"), engine::Error);
    EXPECT_THROW(Json::parse("[1e3648]", "x"), engine::Error);  // overflow is not a parse_error in nlohmann
    EXPECT_EQ(Json::dump(Json::parseOrdered(R"({"z":1,"a":"b"})", "x")), R"({"z":1,"a":"b"})");
}

TEST(Json, ConvertsToAndFromValues) {
    Value v = Json::toValue(Json::parseOrdered(
        R"({"id": 30005, "big": 3000000000, "neg": -2147483649, "rate": 0.5, "name": "hero", "ok": true,
            "none": null, "list": [1, "two"]})",
        "row"));
    ASSERT_TRUE(v.isObject());
    EXPECT_TRUE(v["id"].isInt());
    EXPECT_EQ(v["id"].asInt(), 30005);
    // Integers outside the 32-bit signed range become doubles: 3000000000 exceeds 2147483647, and
    // -2147483649 is one below the minimum.
    EXPECT_TRUE(v["big"].isDouble());
    EXPECT_DOUBLE_EQ(v["big"].asDouble(), 3e9);
    EXPECT_TRUE(v["neg"].isDouble());
    EXPECT_DOUBLE_EQ(v["rate"].asDouble(), 0.5);
    EXPECT_EQ(v["name"].asString(), "hero");
    EXPECT_TRUE(v["none"].isNull());
    EXPECT_EQ(v["list"][1].asString(), "two");
    EXPECT_EQ(v.asObject().members[0].first, "id");  // text order kept

    Value extra = Value::array({Value(1), Value::vectorInt({2, 3}), Value(std::nan(""))});
    // JSON has no NaN, so it is written as null.
    EXPECT_EQ(Json::dump(Json::fromValue(extra)), "[1,[2,3],null]");
    EXPECT_EQ(
        Json::dump(Json::fromValue(v)),
        R"({"id":30005,"big":3000000000.0,"neg":-2147483649.0,"rate":0.5,"name":"hero","ok":true,"none":null,"list":[1,"two"]})");
    Value cyc = Value::array();
    // The array now contains a weak link to itself. Following it would never end, so the
    // conversion has to detect the cycle and throw.
    cyc.asArray().dense.push_back(Value::weak(cyc));
    EXPECT_THROW(Json::fromValue(cyc), engine::Error);
}
