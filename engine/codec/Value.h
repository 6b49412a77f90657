#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A dynamic value as AMF3 carries it. Scalars are held by value; arrays, objects, byte arrays, vectors,
// dictionaries and typed records are shared, so copies of a Value alias the same node (as references do
// in the encoded form).
//
// Cycles: a Value may hold a node weakly (isWeak()). The AMF3 reader uses weak links for references back
// to a node that is still being decoded (an object that contains itself, a child pointing at its parent),
// so decoded graphs never form shared_ptr cycles and free cleanly. A weak link reads like a strong one as
// long as the node is alive and throws once it is gone. Graphs built by hand with strong cycles leak; use
// Value::weak() for the back edge.
class Value {
public:
    enum class Kind {
        Undefined,
        Null,
        Bool,
        Int,
        Double,
        String,
        Date,
        Xml,
        Bytes,
        Array,
        Object,
        VectorInt,
        VectorUInt,
        VectorDouble,
        VectorObject,
        Dictionary,
        Typed,
    };

    using Member = std::pair<std::string, Value>;
    using Members = std::vector<Member>;
    using Bytes = std::vector<std::uint8_t>;

    struct Date {
        double ms = 0;  // milliseconds since the Unix epoch, UTC
    };
    struct Xml {
        std::string text;
        bool document = false;  // true for the legacy XMLDocument marker
    };
    struct Array;
    struct Object;
    template <class T>
    struct Vector;
    struct ObjectVector;
    struct Dictionary;
    struct Typed;

    Value() = default;
    Value(std::nullptr_t) : v_(Null{}) {}
    Value(bool b) : v_(b) {}
    Value(std::int32_t i) : v_(i) {}
    Value(double d) : v_(d) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(const char* s) : v_(std::string(s)) {}

    static Value null() { return Value(nullptr); }
    static Value date(double ms);
    static Value xml(std::string text, bool document = false);
    static Value bytes(Bytes data = {});
    static Value array();
    static Value array(std::vector<Value> dense);
    // An anonymous dynamic object, or a sealed one of the given class.
    static Value object(std::string className = {}, bool dynamic = true);
    static Value vectorInt(std::vector<std::int32_t> items = {}, bool fixed = false);
    static Value vectorUInt(std::vector<std::uint32_t> items = {}, bool fixed = false);
    static Value vectorDouble(std::vector<double> items = {}, bool fixed = false);
    static Value vectorObject(std::string typeName = {}, std::vector<Value> items = {}, bool fixed = false);
    static Value dictionary(bool weakKeys = false);
    template <class T>
    static Value typed(std::string alias, std::shared_ptr<T> record) {
        return typedErased(std::move(alias), std::type_index(typeid(T)), std::move(record));
    }
    static Value typedErased(std::string alias, std::type_index type, std::shared_ptr<void> record);
    // A non-owning link to the node of `target` (scalars are copied).
    static Value weak(const Value& target);

    Kind kind() const;
    static const char* kindName(Kind k);
    const char* kindName() const { return kindName(kind()); }

    bool isUndefined() const { return kind() == Kind::Undefined; }
    bool isNull() const { return kind() == Kind::Null; }
    bool isNullish() const { return isUndefined() || isNull(); }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isInt() const { return kind() == Kind::Int; }
    bool isDouble() const { return kind() == Kind::Double; }
    bool isNumber() const { return isInt() || isDouble(); }
    bool isString() const { return kind() == Kind::String; }
    bool isDate() const { return kind() == Kind::Date; }
    bool isXml() const { return kind() == Kind::Xml; }
    bool isBytes() const { return kind() == Kind::Bytes; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Object; }
    bool isVectorInt() const { return kind() == Kind::VectorInt; }
    bool isVectorUInt() const { return kind() == Kind::VectorUInt; }
    bool isVectorDouble() const { return kind() == Kind::VectorDouble; }
    bool isVectorObject() const { return kind() == Kind::VectorObject; }
    bool isDictionary() const { return kind() == Kind::Dictionary; }
    bool isTyped() const { return kind() == Kind::Typed; }
    bool isWeak() const { return std::holds_alternative<WeakLink>(v_); }

    // Each throws engine::Error naming the expected and the actual kind.
    bool asBool() const;
    std::int32_t asInt() const;
    double asDouble() const;  // an Int widens
    const std::string& asString() const;
    double asDate() const;
    const Xml& asXml() const;
    Bytes& asBytes() const;
    Array& asArray() const;
    Object& asObject() const;
    Vector<std::int32_t>& asVectorInt() const;
    Vector<std::uint32_t>& asVectorUInt() const;
    Vector<double>& asVectorDouble() const;
    ObjectVector& asVectorObject() const;
    Dictionary& asDictionary() const;
    const Typed& asTypedRecord() const;
    // The typed record as T; throws when the record is of another C++ type.
    template <class T>
    std::shared_ptr<T> asTyped() const;

    // Object member or associative array entry; the non-const form adds a missing key (as a dynamic member).
    Value& operator[](std::string_view key);
    const Value& operator[](std::string_view key) const;  // undefined when absent
    template <std::size_t N>
    const Value& operator[](const char (&key)[N]) const {
        return (*this)[std::string_view(key, N - 1)];
    }
    template <std::size_t N>
    Value& operator[](const char (&key)[N]) {
        return (*this)[std::string_view(key, N - 1)];
    }
    // Element of a dense array or an object vector; throws when out of range.
    // (Const and non-const forms so that a literal 0 never picks a key overload.)
    Value& operator[](std::size_t index) const { return at(index); }
    Value& operator[](std::size_t index) { return at(index); }
    Value& operator[](int index) const { return at(static_cast<std::size_t>(index)); }
    Value& operator[](int index) { return at(static_cast<std::size_t>(index)); }
    Value& at(std::size_t index) const;
    bool has(std::string_view key) const;
    // Dense elements of an array, members of an object, items of a vector or dictionary, bytes of a byte
    // array.
    std::size_t size() const;

    // Identity of the shared node (null for scalars); equal for copies and weak links of one node.
    const void* node() const;
    bool sameNode(const Value& other) const { return node() && node() == other.node(); }

private:
    struct Null {};
    struct WeakLink {
        Kind kind;
        std::weak_ptr<void> ptr;
    };
    using Storage =
        std::variant<std::monostate, Null, bool, std::int32_t, double, std::string, Date, Xml,
                     std::shared_ptr<Bytes>, std::shared_ptr<Array>, std::shared_ptr<Object>,
                     std::shared_ptr<Vector<std::int32_t>>, std::shared_ptr<Vector<std::uint32_t>>,
                     std::shared_ptr<Vector<double>>, std::shared_ptr<ObjectVector>,
                     std::shared_ptr<Dictionary>, std::shared_ptr<Typed>, WeakLink>;

    template <class T>
    T& shared(Kind k) const;
    [[noreturn]] void wrongKind(const char* wanted) const;

    Storage v_;
};

struct Value::Array {
    std::vector<Value> dense;
    Members associative;  // in insertion order

    Value* find(std::string_view key);
    const Value* find(std::string_view key) const;
};

struct Value::Object {
    std::string className;  // empty for anonymous objects
    Members members;        // sealed members first, then dynamic ones
    // Of a dynamic object, how many leading members are sealed; a sealed class has only sealed members.
    std::size_t sealedCount = 0;
    bool dynamic = true;

    Value* find(std::string_view key);
    const Value* find(std::string_view key) const;
    // Replaces an existing member or appends a dynamic one.
    void set(std::string_view key, Value v);
    // Removes the member; false when there was none.
    bool remove(std::string_view key);
};

template <class T>
struct Value::Vector {
    std::vector<T> items;
    bool fixed = false;
};

struct Value::ObjectVector {
    std::string typeName;  // empty for Vector.<*> / Vector.<Object>
    std::vector<Value> items;
    bool fixed = false;
};

struct Value::Dictionary {
    std::vector<std::pair<Value, Value>> entries;
    bool weakKeys = false;
};

struct Value::Typed {
    std::string alias;
    std::type_index type;
    std::shared_ptr<void> record;
};

template <class T>
std::shared_ptr<T> Value::asTyped() const {
    const Typed& t = asTypedRecord();
    if (t.type != std::type_index(typeid(T))) wrongKind(typeid(T).name());
    return std::static_pointer_cast<T>(t.record);
}

}  // namespace engine
