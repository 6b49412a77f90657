/*
 * Checks the AMF3 encoder and decoder against hand-written bytes, against each other and against
 * malformed input. Most tests build a Value graph, encode it, and compare the bytes as hex text;
 * decoding is compared through a second text form that shows kinds and structure. The string,
 * object and traits reference tables get special attention, since reader and writer must number
 * their entries alike. Later tests cover size and depth limits, and a class registry that turns
 * encoded objects into C++ records and back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/codec/Amf3Reader.h"
#include "engine/codec/Amf3Writer.h"
#include "engine/codec/ByteArray.h"
#include "engine/core/Error.h"

using engine::Amf3ClassRegistry;
using engine::Amf3Limits;
using engine::Amf3Reader;
using engine::Amf3Writer;
using engine::Value;
using Bytes = std::vector<std::uint8_t>;

namespace {

std::vector<std::uint8_t> encode(const Value& v, const Amf3ClassRegistry* reg = nullptr) {
    return Amf3Writer::encode(v, reg);
}

// With no limits given, the reader's defaults apply, including the nesting limit of 256 that later
// tests rely on.
Value decode(const Bytes& b, const Amf3ClassRegistry* reg = nullptr, Amf3Limits limits = {}) {
    return Amf3Reader::decode(b, reg, limits);
}

Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Gives the bare characters without a length. Callers write the header themselves as length * 2 +
// 1, so "hello" with 5 characters needs 0x0B in front.
Bytes str(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// Comparing hex text instead of byte vectors makes a failed test print both sequences in readable
// form.
std::string hex(const Bytes& b) {
    static const char* d = "0123456789abcdef";
    std::string s;
    for (auto c : b) {
        s += d[c >> 4];
        s += d[c & 15];
        s += ' ';
    }
    return s;
}

// A canonical text of a value, to compare decoded graphs with expectations.
std::string text(const Value& v, int depth = 0) {
    // Weak links let a graph contain cycles, which would otherwise make this recursion endless.
    if (depth > 20) return "...";
    using K = Value::Kind;
    std::string s;
    switch (v.kind()) {
        case K::Undefined:
            return "undefined";
        case K::Null:
            return "null";
        case K::Bool:
            return v.asBool() ? "true" : "false";
        case K::Int:
            // The letters i and d keep integer 1 apart from double 1, since a decoder that
            // returned the wrong kind would otherwise pass.
            return "i" + std::to_string(v.asInt());
        case K::Double:
            return "d" + std::to_string(v.asDouble());
        case K::String:
            return "'" + v.asString() + "'";
        case K::Date:
            return "date(" + std::to_string(v.asDate()) + ")";
        case K::Xml:
            return std::string(v.asXml().document ? "xmldoc(" : "xml(") + v.asXml().text + ")";
        case K::Bytes:
            return "bytes(" + hex(v.asBytes()) + ")";
        case K::Array:
            s = "[";
            for (const auto& [k, e] : v.asArray().associative) s += k + "=" + text(e, depth + 1) + ",";
            for (const auto& e : v.asArray().dense) s += text(e, depth + 1) + ",";
            return s + "]";
        case K::Object:
            // The sealed count and the dynamic flag are part of the text, so two objects with
            // equal members but a different class shape do not compare equal.
            s = v.asObject().className + "{" + std::to_string(v.asObject().sealedCount) +
                (v.asObject().dynamic ? "d|" : "|");
            for (const auto& [k, e] : v.asObject().members) s += k + "=" + text(e, depth + 1) + ",";
            return s + "}";
        case K::VectorInt:
            s = v.asVectorInt().fixed ? "vi!<" : "vi<";
            for (auto i : v.asVectorInt().items) s += std::to_string(i) + ",";
            return s + ">";
        case K::VectorUInt:
            s = v.asVectorUInt().fixed ? "vu!<" : "vu<";
            for (auto i : v.asVectorUInt().items) s += std::to_string(i) + ",";
            return s + ">";
        case K::VectorDouble:
            s = v.asVectorDouble().fixed ? "vd!<" : "vd<";
            for (auto i : v.asVectorDouble().items) s += std::to_string(i) + ",";
            return s + ">";
        case K::VectorObject:
            s = "vo " + v.asVectorObject().typeName + (v.asVectorObject().fixed ? "!<" : "<");
            for (const auto& e : v.asVectorObject().items) s += text(e, depth + 1) + ",";
            return s + ">";
        case K::Dictionary:
            s = v.asDictionary().weakKeys ? "dict!(" : "dict(";
            for (const auto& [k, e] : v.asDictionary().entries)
                s += text(k, depth + 1) + ":" + text(e, depth + 1) + ",";
            return s + ")";
        // Only the alias is shown, so this text does not compare the contents of records.
        case K::Typed:
            return "typed " + v.asTypedRecord().alias;
    }
    return "?";
}

// Builds an anonymous dynamic object. Members keep the order of the list, which matters because
// they are encoded in that order.
Value obj(std::initializer_list<std::pair<const char*, Value>> members) {
    Value o = Value::object();
    for (const auto& [k, v] : members) o[k] = v;
    return o;
}

}  // namespace

TEST(Amf3, EveryMarkerHasItsKnownBytes) {
    Value sealed = Value::object("C", false);
    // The members are appended directly and the count is set by hand: sealedCount says how many of
    // the leading members belong to the class itself, and the others are dynamic.
    sealed.asObject().members.emplace_back("x", Value(1));
    sealed.asObject().sealedCount = 1;
    Value dict = Value::dictionary();
    dict.asDictionary().entries.emplace_back(Value("k"), Value(1));
    Value assoc = Value::array();
    assoc["a"] = Value(1);

    struct Case {
        Value v;
        Bytes bytes;
    };
    // Lengths are shifted left by one with the low bit set for inline data, so an array of two
    // starts 0x05. An object header holds the sealed count from bit 4 up and the dynamic flag in
    // bit 3: 0x13 is one sealed member, and 0x0B is none but dynamic. The 0x01 after named members
    // is the empty name that ends the list.
    const std::vector<Case> cases{
        {Value(), {0x00}},
        {Value(nullptr), {0x01}},
        {Value(false), {0x02}},
        {Value(true), {0x03}},
        {Value(0), {0x04, 0x00}},
        {Value(1.5), {0x05, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}},
        {Value("hello"), cat({{0x06, 0x0B}, str("hello")})},
        {Value(""), {0x06, 0x01}},
        {Value::xml("<a/>", true), cat({{0x07, 0x09}, str("<a/>")})},
        {Value::date(1.0), {0x08, 0x01, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0}},
        {Value::array({Value(1), Value(2)}), {0x09, 0x05, 0x01, 0x04, 0x01, 0x04, 0x02}},
        {assoc, {0x09, 0x01, 0x03, 'a', 0x04, 0x01, 0x01}},
        {obj({{"a", Value(1)}}), {0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x01}},
        {sealed, {0x0A, 0x13, 0x03, 'C', 0x03, 'x', 0x04, 0x01}},
        {Value::xml("<a/>"), cat({{0x0B, 0x09}, str("<a/>")})},
        {Value::bytes({1, 2}), {0x0C, 0x05, 0x01, 0x02}},
        {Value::vectorInt({1, -1}), {0x0D, 0x05, 0x00, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF}},
        {Value::vectorUInt({0xFFFFFFFFu}, true), {0x0E, 0x03, 0x01, 0xFF, 0xFF, 0xFF, 0xFF}},
        {Value::vectorDouble({0.5}), {0x0F, 0x03, 0x00, 0x3F, 0xE0, 0, 0, 0, 0, 0, 0}},
        {Value::vectorObject("C", {Value(nullptr)}), {0x10, 0x03, 0x00, 0x03, 'C', 0x01}},
        {dict, {0x11, 0x03, 0x00, 0x06, 0x03, 'k', 0x04, 0x01}},
    };
    for (const auto& c : cases) {
        // Both directions are checked against the same literal bytes, so an error made alike in
        // writer and reader cannot cancel out.
        EXPECT_EQ(hex(encode(c.v)), hex(c.bytes)) << text(c.v);
        EXPECT_EQ(text(decode(c.bytes)), text(c.v)) << hex(c.bytes);
    }
}

TEST(Amf3, IntegersUseU29OrFallBackToDouble) {
    struct Case {
        std::int32_t i;
        Bytes bytes;
    };
    // The first three bytes of a U29 carry seven bits each and a continuation bit, while a fourth
    // byte carries eight. So 0x80 becomes 81 00, and 0x200000 is the first value to need four
    // bytes. Integers are 29-bit two's complement, from -(1 << 28) to (1 << 28) - 1; the last two
    // cases lie just outside and become doubles.
    for (const auto& c : {
             Case{0x7F, {0x04, 0x7F}},
             Case{0x80, {0x04, 0x81, 0x00}},
             Case{0x3FFF, {0x04, 0xFF, 0x7F}},
             Case{0x4000, {0x04, 0x81, 0x80, 0x00}},
             Case{0x1FFFFF, {0x04, 0xFF, 0xFF, 0x7F}},
             Case{0x200000, {0x04, 0x80, 0xC0, 0x80, 0x00}},
             Case{0x0FFFFFFF, {0x04, 0xBF, 0xFF, 0xFF, 0xFF}},
             Case{-1, {0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
             Case{-(1 << 28), {0x04, 0xC0, 0x80, 0x80, 0x00}},
             Case{1 << 28, {0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0}},
             Case{-(1 << 28) - 1, {0x05, 0xC1, 0xB0, 0, 0, 0x01, 0, 0, 0}},
         }) {
        EXPECT_EQ(hex(encode(Value(c.i))), hex(c.bytes)) << c.i;
        Value back = decode(c.bytes);
        EXPECT_DOUBLE_EQ(back.asDouble(), c.i) << c.i;
        // The marker decides the kind after decoding: a number that fell back to a double stays a
        // double, even though its value is whole.
        EXPECT_EQ(back.isInt(), c.bytes[0] == 0x04) << c.i;
    }
}

TEST(Amf3, StringsAreWrittenOnceThenReferenced) {
    // "ab" twice: the second is reference 0; the empty string is never put in the table.
    Value a = Value::array({Value("ab"), Value(""), Value("ab"), Value(""), Value("cd"), Value("cd")});
    Bytes expected{0x09, 0x0D, 0x01, 0x06, 0x05, 'a', 'b', 0x06, 0x01, 0x06,
                   0x00, 0x06, 0x01, 0x06, 0x05, 'c', 'd', 0x06, 0x02};
    // The last two bytes are string reference 1, written as 1 << 1. Had the empty string taken a
    // slot, "cd" would be reference 2 and end in 0x04.
    EXPECT_EQ(hex(encode(a)), hex(expected));
    EXPECT_EQ(text(decode(expected)), "['ab','','ab','','cd','cd',]");
    // Member names share the same table as string values.
    Value o = obj({{"ab", Value("ab")}});
    EXPECT_EQ(hex(encode(o)), hex({0x0A, 0x0B, 0x01, 0x05, 'a', 'b', 0x06, 0x00, 0x01}));
}

TEST(Amf3, RepeatedClassesReferenceTheirTraits) {
    // Every row has the same class name and sealed member, so the rows differ in their value
    // alone.
    auto row = [](int x) {
        Value o = Value::object("C", false);
        o.asObject().members.emplace_back("x", Value(x));
        o.asObject().sealedCount = 1;
        return o;
    };
    Value a = Value::array({row(1), row(2)});
    Bytes expected{0x09, 0x05, 0x01, 0x0A, 0x13, 0x03, 'C', 0x03, 'x', 0x04, 0x01, 0x0A, 0x01, 0x04, 0x02};
    // The second row is 0A 01, a reference to traits 0, followed by its value. Neither class name
    // nor member name is repeated.
    EXPECT_EQ(hex(encode(a)), hex(expected));
    EXPECT_EQ(text(decode(expected)), "[C{1|x=i1,},C{1|x=i2,},]");
    // Different classes never share traits, whatever bytes their names hold.
    Value odd = Value::object(std::string("a\0b", 3), false);
    // After the renaming below, the first object is class "a" with member "b", and the second is a
    // class whose three character name is "a", a zero byte and "b". A traits key made by joining
    // names with a zero byte would confuse the two.
    Value c = Value::array({row(1), odd});
    c[0].asObject().className = "a";
    c[0].asObject().members[0].first = "b";
    EXPECT_EQ(text(decode(encode(c))), text(c));
    // Anonymous objects share the empty traits too.
    Value b = Value::array({obj({{"p", Value(1)}}), obj({{"q", Value(2)}})});
    // The second object refers to traits 0, but its member name q is dynamic and therefore still
    // written out with the value.
    EXPECT_EQ(hex(encode(b)), hex({0x09, 0x05, 0x01, 0x0A, 0x0B, 0x01, 0x03, 'p', 0x04, 0x01, 0x01, 0x0A,
                                   0x01, 0x03, 'q', 0x04, 0x02, 0x01}));
}

TEST(Amf3, SharedNodesAreWrittenAsObjectReferences) {
    Value shared = obj({{"a", Value(1)}});
    Value bytes = Value::bytes({7});
    // The array is object 0, `shared` 1, the date 2 (dates take a slot), `bytes` 3.
    Value a = Value::array({shared, Value::date(0), bytes, shared, bytes});
    Bytes expected{0x09, 0x0B, 0x01, 0x0A, 0x0B, 0x01, 0x03, 'a',  0x04, 0x01, 0x01, 0x08, 0x01, 0,
                   0,    0,    0,    0,    0,    0,    0,    0x0C, 0x03, 0x07, 0x0A, 0x02, 0x0C, 0x06};
    // The repeats are the marker plus index * 2: `shared` is 0A 02 and `bytes` is 0C 06. If the
    // date took no slot, `bytes` would be index 2 and end in 0x04.
    EXPECT_EQ(hex(encode(a)), hex(expected));
    Value back = decode(expected);
    // Equal contents would not be enough here: both positions must lead to one node, so that a
    // change through one is seen through the other.
    EXPECT_TRUE(back[0].sameNode(back[3]));
    EXPECT_TRUE(back[2].sameNode(back[4]));
    EXPECT_FALSE(back[0].sameNode(back[2]));
    EXPECT_EQ(back[4].asBytes(), Bytes{7});
}

TEST(Amf3, CyclesDecodeAsWeakLinksAndFreeCleanly) {
    // {self: <ref 0>}
    Bytes selfRef{0x0A, 0x0B, 0x01, 0x09, 's', 'e', 'l', 'f', 0x0A, 0x00, 0x01};
    Value o = decode(selfRef);
    // A strong link from an object to itself would keep its count above zero for good, so a
    // reference to an object that is still being read comes back weak.
    ASSERT_TRUE(o["self"].isWeak());
    EXPECT_TRUE(o["self"].sameNode(o));
    EXPECT_TRUE(o["self"]["self"]["self"].sameNode(o));
    EXPECT_EQ(hex(encode(o)), hex(selfRef));

    // A child pointing back at its parent array, and a later sibling referencing the finished child strongly.
    Value parent = Value::array();
    Value child = obj({{"up", Value::weak(parent)}});
    // The same child is listed twice, so the second one is encoded as a reference. By then the
    // child has been read completely, and the reference can own it.
    parent.asArray().dense = {child, child};
    Value back = decode(encode(parent));
    EXPECT_TRUE(back[0]["up"].sameNode(back));
    EXPECT_TRUE(back[1].sameNode(back[0]));
    EXPECT_FALSE(back[1].isWeak());

    // Once the owner is gone the link reports it rather than dangling.
    Value link = o["self"];
    // `o` held the last owning reference, and `link` is a weak copy, so this frees the object.
    o = Value();
    EXPECT_THROW(link.asObject(), engine::Error);
    EXPECT_THROW(encode(link), engine::Error);
}

TEST(Amf3, RoundTripsAGraphOfEveryKind) {
    Value root = Value::array();
    // The weak keys flag is set, and the keys include an integer and an object, since dictionary
    // keys are not limited to strings.
    Value dict = Value::dictionary(true);
    dict.asDictionary().entries.emplace_back(Value(1), Value("one"));
    dict.asDictionary().entries.emplace_back(obj({}), Value(nullptr));
    Value sealed = Value::object("game.Row", true);
    sealed.asObject().members = {{"id", Value(7)}, {"name", Value("x")}, {"extra", Value(2.25)}};
    // id and name are sealed and extra is dynamic, so one object exercises both parts of the
    // member list.
    sealed.asObject().sealedCount = 2;
    root["key"] = Value("value");
    root.asArray().dense = {Value(),
                            Value(nullptr),
                            Value(true),
                            Value(-5),
                            Value(1e300),
                            Value("héllo"),
                            Value::date(1.7e12),
                            Value::xml("<x/>", false),
                            Value::xml("<y/>", true),
                            Value::bytes({0, 255}),
                            sealed,
                            sealed,
                            Value::vectorInt({-(1 << 30), 5}, true),
                            Value::vectorUInt({1, 2}),
                            Value::vectorDouble({-0.5}),
                            Value::vectorObject("game.Row", {sealed, Value(nullptr)}),
                            dict,
                            Value::array({Value::array({Value("nested")})})};
    Bytes once = encode(root);
    Value back = decode(once);
    EXPECT_EQ(text(back), text(root));
    // Encoding the decoded graph again must give identical bytes, which shows that member order,
    // sharing and number kinds all survived.
    EXPECT_EQ(hex(encode(back)), hex(once));
    EXPECT_TRUE(back[10].sameNode(back[11]));
    // The object inside the vector is the same node as the array element, so the reference table
    // has to span containers of different kinds.
    EXPECT_TRUE(back[15][0].sameNode(back[10]));
    EXPECT_EQ(back[10].asObject().sealedCount, 2u);
}

TEST(Amf3, MalformedInputFailsCleanly) {
    struct Case {
        const char* what;
        Bytes bytes;
        const char* message;
    };
    Bytes deep;
    // Each triple opens an array with one element and no named members. The null after the loop
    // completes the input, which leaves the depth as the one thing wrong with it.
    for (int i = 0; i < 300; ++i) deep.insert(deep.end(), {0x09, 0x03, 0x01});
    deep.push_back(0x01);
    // The "huge" cases declare more than the input holds: the array claims 0x07FFFFFF elements,
    // and the double vector claims 64 with just 8 bytes left. References are checked against the
    // entries read so far: 09 04 asks for object 2 when the outer array is the sole entry.
    for (const auto& c : {
             Case{"empty", {}, "truncated"},
             Case{"unknown marker", {0x12}, "unknown marker"},
             Case{"huge string", {0x06, 0xBF, 0xFF, 0xFF, 0xFF}, "truncated"},
             Case{"huge array", {0x09, 0xBF, 0xFF, 0xFF, 0xFF, 0x01}, "truncated"},
             Case{"huge object", {0x0A, 0xBF, 0xFF, 0xFF, 0xF3, 0x01}, "truncated"},
             Case{"huge double vector", {0x0F, 0x81, 0x01, 0x00, 0, 0, 0, 0, 0, 0, 0, 0}, "truncated"},
             Case{"huge dictionary", {0x11, 0x07, 0x00, 0x01, 0x01, 0x01}, "truncated"},
             Case{"huge bytes", {0x0C, 0x0B, 0x01}, "truncated"},
             Case{"string ref", {0x06, 0x02}, "string reference 1 out of range of 0"},
             Case{"object ref", {0x0A, 0x00}, "object reference 0 out of range of 0"},
             Case{"array ref", {0x09, 0x05, 0x01, 0x09, 0x04, 0x01}, "object reference 2 out of range of 1"},
             Case{"traits ref", {0x0A, 0x05}, "traits reference 1 out of range of 0"},
             Case{"depth bomb", deep, "nesting deeper than 256"},
             Case{"externalizable", {0x0A, 0x07, 0x07, 'a', '.', 'B'}, "unknown externalizable class 'a.B'"},
         }) {
        try {
            decode(c.bytes);
            ADD_FAILURE() << c.what << " decoded";
        } catch (const engine::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
            // Every message also has to say where in the input the reading stopped.
            EXPECT_NE(std::string(e.what()).find("at byte"), std::string::npos) << c.what;
        }
    }
}

TEST(Amf3, TruncationAtEveryByteIsAnError) {
    // The value 300000 takes three bytes, and the repeated object, vector, date and strings add
    // more multi-byte fields, so cuts fall inside values as well as between them.
    Value sealed = Value::object("C", false);
    sealed.asObject().members = {{"x", Value(300000)}, {"s", Value("text")}};
    Value root = Value::array({sealed, sealed, Value::vectorDouble({1, 2}), Value::bytes({1, 2, 3}),
                               obj({{"d", Value::date(5)}, {"x", Value::xml("<a/>")}}), Value("text")});
    Bytes full = encode(root);
    // If the complete input already failed, each shortened copy would throw too and the loop would
    // prove nothing.
    ASSERT_NO_THROW(decode(full));
    for (std::size_t n = 0; n < full.size(); ++n) {
        Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(decode(cut), engine::Error) << "cut at " << n;
    }
}

TEST(Amf3, BudgetsStopExpansionThroughReferences) {
    // A 64-byte string referenced 100 times materialises 6,464 bytes.
    Bytes b{0x09, 0x80 | ((101 << 1 | 1) >> 7), (101 << 1 | 1) & 0x7F, 0x01, 0x06, 0x81, 0x01};
    // The header above declares 101 elements: 101 * 2 + 1 = 203 is split into 0x81 and 0x4B. The
    // string length 64 becomes 129, or 81 01.
    b.insert(b.end(), 64, 'x');
    for (int i = 0; i < 100; ++i) b.insert(b.end(), {0x06, 0x00});
    EXPECT_NO_THROW(decode(b));
    Amf3Limits tight;
    // The input is just 271 bytes long, so this limit can only be exceeded by counting the string
    // again for each reference.
    tight.maxBytes = 4096;
    EXPECT_THROW(decode(b, nullptr, tight), engine::Error);
    // The limits are reset first so that the element count, 101 against 50, is what fails.
    tight = {};
    tight.maxElements = 50;
    EXPECT_THROW(decode(b, nullptr, tight), engine::Error);
    // Exactly at the depth limit is fine.
    Bytes deep;
    for (int i = 0; i < 256; ++i) deep.insert(deep.end(), {0x09, 0x03, 0x01});
    deep.push_back(0x01);
    EXPECT_NO_THROW(decode(deep));
}

namespace {

// The record mixes an integer, a double, a string and a list of shared records, which lets the
// tests check both conversion and identity.
struct Point {
    std::int32_t x = 0;
    double y = 0;
    std::string name;
    std::vector<std::shared_ptr<Point>> next;
};

// The registry ties an alias to two functions: the first stores one decoded member in the record,
// and the second lists the members to encode. Their names have to match, since the setter refuses
// unknown ones.
Amf3ClassRegistry pointRegistry() {
    Amf3ClassRegistry reg;
    reg.add<Point>(
        "test.Point",
        [](Point& p, const std::string& m, const Value& v) {
            if (m == "x")
                p.x = v.asInt();
            else if (m == "y")
                p.y = v.asDouble();
            else if (m == "name")
                p.name = v.asString();
            else if (m == "next")
                for (const auto& e : v.asVectorObject().items) p.next.push_back(e.asTyped<Point>());
            else
                throw engine::Error("test.Point has no member '" + m + "'");
        },
        [](const Point& p, Value::Members& out) {
            std::vector<Value> next;
            for (const auto& n : p.next) next.push_back(Value::typed("test.Point", n));
            // The order of this list is the order on the wire, and the whole list is replaced at
            // once.
            out = {{"x", Value(p.x)},
                   {"y", Value(p.y)},
                   {"name", Value(p.name)},
                   {"next", Value::vectorObject("test.Point", std::move(next))}};
        });
    return reg;
}

}  // namespace

TEST(Amf3, RegisteredAliasesDecodeIntoRecords) {
    Amf3ClassRegistry reg = pointRegistry();
    // test.Point{x=3, y=0.5, name="a", next=[]} written by hand, as another encoder would.
    Bytes b = cat({{0x0A, 0x43, 0x15},
                   str("test.Point"),
                   {0x03, 'x', 0x03, 'y', 0x09},
                   str("name"),
                   {0x09},
                   str("next"),
                   {0x04, 0x03, 0x05, 0x3F, 0xE0, 0, 0, 0, 0, 0, 0, 0x06, 0x03, 'a', 0x10, 0x01, 0x00},
                   {0x00}});
    // In these bytes 0x43 means four sealed members and no dynamic ones, and 0x15 is the length 10
    // of the class name. The closing 0x00 is string reference 0: the vector's type name repeats
    // "test.Point".
    Value v = decode(b, &reg);
    ASSERT_TRUE(v.isTyped());
    auto p = v.asTyped<Point>();
    EXPECT_EQ(p->x, 3);
    EXPECT_DOUBLE_EQ(p->y, 0.5);
    EXPECT_EQ(p->name, "a");
    EXPECT_TRUE(p->next.empty());
    EXPECT_THROW(v.asTyped<std::string>(), engine::Error);

    // Round trip a small graph where one record is shared: the second mention is a reference.
    auto leaf = std::make_shared<Point>(Point{9, 1.5, "leaf", {}});
    // The leaf is listed twice through one shared pointer. After decoding, the pointers themselves
    // are compared, since two equal copies would mean that the sharing was lost.
    auto top = std::make_shared<Point>(Point{1, 2, "top", {leaf, leaf}});
    Bytes enc = encode(Value::typed("test.Point", top), &reg);
    auto back = decode(enc, &reg).asTyped<Point>();
    ASSERT_EQ(back->next.size(), 2u);
    EXPECT_EQ(back->next[0], back->next[1]);
    EXPECT_EQ(back->next[0]->name, "leaf");

    // Without the registry the same bytes are a generic object of that class.
    Value generic = decode(enc);
    // The class name and the sealed members travel in the data, so they stay readable by name even
    // without a registered type.
    EXPECT_EQ(generic.asObject().className, "test.Point");
    EXPECT_EQ(generic["name"].asString(), "top");
    EXPECT_FALSE(generic.asObject().dynamic);

    // A member the record does not have is refused by its setter.
    Value extra = Value::object("test.Point", true);
    // This is a plain object that merely carries the class name, so it encodes without the
    // registry and meets the setter when it is decoded with one.
    extra["bogus"] = Value(1);
    try {
        decode(encode(extra), &reg);
        ADD_FAILURE() << "unknown member accepted";
    } catch (const engine::Error& e) {
        // The setter's own message words this differently, so the text looked for here shows that
        // the reader adds the class and member to the error.
        EXPECT_NE(std::string(e.what()).find("class 'test.Point' member 'bogus'"), std::string::npos)
            << e.what();
    }
    // Writing a typed value needs its class registered.
    EXPECT_THROW(encode(Value::typed("test.Point", top)), engine::Error);
}

TEST(Amf3, RegisteredExternalizableClassesReadTheirBody) {
    Amf3ClassRegistry reg;
    // The format of an externalizable body is known to its class alone, so the callback takes over
    // the reader and consumes exactly that body. Here it is one ordinary value, and the collection
    // decodes as the array inside it.
    reg.addExternalizable("flex.messaging.io.ArrayCollection", [](Amf3Reader& r) { return r.readValue(); });
    Bytes b =
        cat({{0x0A, 0x07, 0x43}, str("flex.messaging.io.ArrayCollection"), {0x09, 0x03, 0x01, 0x04, 0x05}});
    EXPECT_EQ(text(decode(b, &reg)), "[i5,]");
    EXPECT_THROW(decode(b), engine::Error);
}

TEST(Amf3, DecodeAllReadsConsecutiveValuesWithFreshTables) {
    // Each value is encoded by itself, so "abc" is written in full both times.
    Bytes two = cat({encode(Value("abc")), encode(Value::array({Value("abc")}))});
    auto values = Amf3Reader::decodeAll(two);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].asString(), "abc");
    EXPECT_EQ(values[1][0].asString(), "abc");
    // A reference into the previous value's table does not resolve.
    EXPECT_THROW(Amf3Reader::decodeAll(cat({encode(Value("abc")), {0x06, 0x00}})), engine::Error);

    engine::ByteArray in(cat({{0xAA}, two}));
    in.setPosition(1);
    EXPECT_EQ(Amf3Reader::readFrom(in).asString(), "abc");
    // Reading starts after the 0xAA byte and takes a marker, a length and three characters: 1 + 5
    // = 6. The position has to stop there, so that a following read finds the next value.
    EXPECT_EQ(in.position(), 6u);
    Amf3Writer w;
    engine::ByteArray out;
    w.write(out, Value(3));
    EXPECT_EQ(out.data(), (Bytes{0x04, 0x03}));
}

TEST(Amf3, DynamicDuplicateKeysKeepTheLastValue) {
    // Many dynamic keys with one repeated at the end stay linear and keep the later value.
    Value o = Value::object();
    for (int i = 0; i < 100; ++i) o["k" + std::to_string(i)] = Value(i);
    // The class name is empty and never enters the string table, which is why "k0" has index 0.
    Bytes b = encode(o);
    b.pop_back();  // drop the end marker, then repeat "k0" (string reference 0) with 127
    b.insert(b.end(), {0x00, 0x04, 0x7F, 0x01});
    Value back = decode(b);
    // The repeated key must replace the first entry, not add a 101st.
    EXPECT_EQ(back.size(), 100u);
    EXPECT_EQ(back["k0"].asInt(), 0x7F);
    EXPECT_EQ(back["k99"].asInt(), 99);
}

TEST(Amf3, WriterRefusesWhatTheReaderWouldRefuse) {
    Value root = Value::array();
    // Copies of an array Value refer to the same node, so `at` can walk down and extend the tree
    // that `root` owns.
    Value at = root;
    for (int i = 0; i < 300; ++i) {
        Value next = Value::array();
        at.asArray().dense.push_back(next);
        at = next;
    }
    EXPECT_THROW(encode(root), engine::Error);
    // On the wire an empty name ends the member list, so such a key would cut the object short and
    // leave its value to be read as something else.
    Value withEmptyKey = Value::object();
    withEmptyKey[""] = Value(1);
    EXPECT_THROW(encode(withEmptyKey), engine::Error);
}

TEST(Amf3, RecordsReferringBackToTheirParentGetWeakLinks) {
    // The parent is a weak_ptr because the children are owned by shared_ptr: strong pointers both
    // ways would keep the pair alive forever.
    struct Node {
        std::string name;
        std::weak_ptr<Node> parent;
        std::vector<std::shared_ptr<Node>> children;
    };
    Amf3ClassRegistry reg;
    reg.add<Node>(
        "test.Node",
        [](Node& n, const std::string& m, const Value& v) {
            if (m == "name") n.name = v.asString();
            if (m == "parent" && !v.isNull()) {
                // The children are read while their parent is still being filled, so the parent
                // arrives as a weak link. It can be turned into a record pointer already here,
                // since the record exists by then.
                EXPECT_TRUE(v.isWeak());
                n.parent = v.asTyped<Node>();
            }
            if (m == "children")
                for (const auto& c : v.asVectorObject().items) n.children.push_back(c.asTyped<Node>());
        },
        [](const Node& n, Value::Members& out) {
            std::vector<Value> children;
            for (const auto& c : n.children) children.push_back(Value::typed("test.Node", c));
            // The root's parent is empty, so lock() gives null and the member is written as an
            // AMF3 null, which the setter skips.
            auto parent = n.parent.lock();
            out = {{"name", Value(n.name)},
                   {"parent", parent ? Value::typed("test.Node", parent) : Value(nullptr)},
                   {"children", Value::vectorObject("test.Node", std::move(children))}};
        });
    auto root = std::make_shared<Node>(Node{"root", {}, {}});
    auto leaf = std::make_shared<Node>(Node{"leaf", root, {}});
    root->children.push_back(leaf);
    auto back = decode(encode(Value::typed("test.Node", root), &reg), &reg).asTyped<Node>();
    ASSERT_EQ(back->children.size(), 1u);
    EXPECT_EQ(back->children[0]->name, "leaf");
    // `back` owns the root and so keeps the weak parent pointer valid. It must lead to this very
    // record and not to a second copy.
    EXPECT_EQ(back->children[0]->parent.lock(), back);
}
