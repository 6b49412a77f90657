/*
 * Builds, inspects and reads the variant behind Value. The factories put each container in its own
 * shared_ptr node, so copying a Value copies only the pointer and a change made through one copy
 * shows in the others. kind() comes from the variant's index, and the node accessors go through
 * shared(), which follows strong and weak links alike and reports a mismatch through wrongKind().
 * Keyed lookups scan a vector of pairs in order, so their cost grows with the number of members.
 */
#include "engine/codec/Value.h"

#include "engine/core/Error.h"

namespace engine {

namespace {

// Returns the first match or null. The deduced return type is const or mutable to suit Members, so
// one body serves both find() overloads. The pointer goes stale as soon as the vector grows or
// loses an element.
template <class Members>
auto findMember(Members& members, std::string_view key) -> decltype(&members.front().second) {
    for (auto& m : members)
        if (m.first == key) return &m.second;
    return nullptr;
}

// Gives the const operator[] something to refer to when a key is absent; being static, it outlives
// the call.
const Value& undefinedValue() {
    static const Value u;
    return u;
}

}  // namespace

Value* Value::Array::find(std::string_view key) {
    return findMember(associative, key);
}
const Value* Value::Array::find(std::string_view key) const {
    return findMember(associative, key);
}
Value* Value::Object::find(std::string_view key) {
    return findMember(members, key);
}
const Value* Value::Object::find(std::string_view key) const {
    return findMember(members, key);
}

// Assigning in place keeps the member's position, so a sealed member stays among the first
// sealedCount entries. A new key goes to the end, behind the sealed ones, and leaves the count
// alone.
void Value::Object::set(std::string_view key, Value v) {
    if (Value* slot = find(key)) {
        *slot = std::move(v);
        return;
    }
    members.emplace_back(std::string(key), std::move(v));
}

bool Value::Object::remove(std::string_view key) {
    for (auto it = members.begin(); it != members.end(); ++it)
        if (it->first == key) {
            // Keeps the sealed prefix in step, and must run before erase() invalidates the
            // iterator. With sealedCount 2, removing index 1 lowers it to 1, while removing index
            // 2 leaves it at 2.
            if (static_cast<std::size_t>(it - members.begin()) < sealedCount) --sealedCount;
            members.erase(it);
            return true;
        }
    return false;
}

Value Value::date(double ms) {
    Value v;
    // Stored as Date rather than as a bare double, so that kind() can tell the two apart.
    v.v_ = Date{ms};
    return v;
}

Value Value::xml(std::string text, bool document) {
    Value v;
    v.v_ = Xml{std::move(text), document};
    return v;
}

Value Value::bytes(Bytes data) {
    Value v;
    v.v_ = std::make_shared<Bytes>(std::move(data));
    return v;
}

Value Value::array() {
    Value v;
    v.v_ = std::make_shared<Array>();
    return v;
}

Value Value::array(std::vector<Value> dense) {
    Value v = array();
    v.asArray().dense = std::move(dense);
    return v;
}

// The object starts with no members and a sealedCount of 0. Since set() does not raise that count,
// whoever puts sealed members at the front of a dynamic object has to set it.
Value Value::object(std::string className, bool dynamic) {
    Value v;
    auto o = std::make_shared<Object>();
    o->className = std::move(className);
    o->dynamic = dynamic;
    v.v_ = std::move(o);
    return v;
}

Value Value::vectorInt(std::vector<std::int32_t> items, bool fixed) {
    Value v;
    v.v_ = std::make_shared<Vector<std::int32_t>>(Vector<std::int32_t>{std::move(items), fixed});
    return v;
}

Value Value::vectorUInt(std::vector<std::uint32_t> items, bool fixed) {
    Value v;
    v.v_ = std::make_shared<Vector<std::uint32_t>>(Vector<std::uint32_t>{std::move(items), fixed});
    return v;
}

Value Value::vectorDouble(std::vector<double> items, bool fixed) {
    Value v;
    v.v_ = std::make_shared<Vector<double>>(Vector<double>{std::move(items), fixed});
    return v;
}

Value Value::vectorObject(std::string typeName, std::vector<Value> items, bool fixed) {
    Value v;
    v.v_ = std::make_shared<ObjectVector>(ObjectVector{std::move(typeName), std::move(items), fixed});
    return v;
}

Value Value::dictionary(bool weakKeys) {
    Value v;
    auto d = std::make_shared<Dictionary>();
    d->weakKeys = weakKeys;
    v.v_ = std::move(d);
    return v;
}

// `type` must describe the real type of the record, because asTyped() compares it before casting
// the void pointer back. Each call makes a new node, so two Values built separately over one
// record are not sameNode().
Value Value::typedErased(std::string alias, std::type_index type, std::shared_ptr<void> record) {
    if (!record) throw Error("Value: typed record '" + alias + "' is null");
    Value v;
    v.v_ = std::make_shared<Typed>(Typed{std::move(alias), type, std::move(record)});
    return v;
}

Value Value::weak(const Value& target) {
    // Returning a weak target as it stands keeps links from chaining.
    if (target.isWeak()) return target;
    Value v;
    std::visit(
        [&](const auto& x) {
            // Only the shared_ptr alternatives have get(), so this test separates nodes, which are
            // linked, from scalars, which are copied. The link records the kind because
            // weak_ptr<void> no longer knows the type.
            if constexpr (requires { x.get(); })
                v.v_ = WeakLink{target.kind(), std::weak_ptr<void>(x)};
            else
                v.v_ = x;
        },
        target.v_);
    return v;
}

Value::Kind Value::kind() const {
    // Kind lists its values in the order of the variant's alternatives, which is what makes the
    // cast below valid: String is 5 in both, Typed is 16. WeakLink is the one extra alternative at
    // the end, so the size is 16 + 2 = 18. Add a new kind at the same place in both lists; the
    // assertion compares only the count, not the order.
    static_assert(std::variant_size_v<Storage> == static_cast<std::size_t>(Kind::Typed) + 2);
    // The kind recorded in the link is reported without checking the node, so isArray() can be
    // true on a link whose asArray() throws.
    if (const auto* w = std::get_if<WeakLink>(&v_)) return w->kind;
    return static_cast<Kind>(v_.index());
}

const char* Value::kindName(Kind k) {
    // Without a default case, a compiler can warn when a new kind has no name here.
    switch (k) {
        case Kind::Undefined:
            return "undefined";
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return "bool";
        case Kind::Int:
            return "int";
        case Kind::Double:
            return "double";
        case Kind::String:
            return "string";
        case Kind::Date:
            return "date";
        case Kind::Xml:
            return "xml";
        case Kind::Bytes:
            return "byte array";
        case Kind::Array:
            return "array";
        case Kind::Object:
            return "object";
        case Kind::VectorInt:
            return "vector of int";
        case Kind::VectorUInt:
            return "vector of uint";
        case Kind::VectorDouble:
            return "vector of double";
        case Kind::VectorObject:
            return "vector of objects";
        case Kind::Dictionary:
            return "dictionary";
        case Kind::Typed:
            return "typed record";
    }
    return "?";
}

void Value::wrongKind(const char* wanted) const {
    std::string got = kindName();
    // The alias is added only for a strongly held record; through a weak link the message gives
    // just the kind.
    if (const auto* t = std::get_if<std::shared_ptr<Typed>>(&v_)) got += " '" + (*t)->alias + "'";
    throw Error(std::string("Value: expected ") + wanted + ", got " + got);
}

// `k` must be the Kind whose alternative is shared_ptr<T>: on the weak path it is the sole guard
// of the cast from void, and it names the kind in errors.
template <class T>
T& Value::shared(Kind k) const {
    if (const auto* p = std::get_if<std::shared_ptr<T>>(&v_)) return **p;
    if (const auto* w = std::get_if<WeakLink>(&v_); w && w->kind == k) {
        // The node stays alive through its owner; the lock only checks that one still exists.
        auto locked = w->ptr.lock();
        if (!locked) throw Error(std::string("Value: weak link to a released ") + kindName(k));
        return *static_cast<T*>(locked.get());
    }
    wrongKind(kindName(k));
}

bool Value::asBool() const {
    if (const auto* b = std::get_if<bool>(&v_)) return *b;
    wrongKind("bool");
}

std::int32_t Value::asInt() const {
    if (const auto* i = std::get_if<std::int32_t>(&v_)) return *i;
    wrongKind("int");
}

double Value::asDouble() const {
    if (const auto* d = std::get_if<double>(&v_)) return *d;
    // Every int32 has an exact double, so nothing is lost. The reverse is not offered: asInt()
    // refuses a Double even when it is whole.
    if (const auto* i = std::get_if<std::int32_t>(&v_)) return *i;
    wrongKind("number");
}

// The reference points into this Value itself, not into a shared node, so it ends with the Value
// or its next assignment.
const std::string& Value::asString() const {
    if (const auto* s = std::get_if<std::string>(&v_)) return *s;
    wrongKind("string");
}

double Value::asDate() const {
    if (const auto* d = std::get_if<Date>(&v_)) return d->ms;
    wrongKind("date");
}

const Value::Xml& Value::asXml() const {
    if (const auto* x = std::get_if<Xml>(&v_)) return *x;
    wrongKind("xml");
}

// Here and in the accessors below, const covers the link and not the node, which is why a const
// Value can hand out a mutable reference.
Value::Bytes& Value::asBytes() const {
    return shared<Bytes>(Kind::Bytes);
}
Value::Array& Value::asArray() const {
    return shared<Array>(Kind::Array);
}
Value::Object& Value::asObject() const {
    return shared<Object>(Kind::Object);
}
Value::Vector<std::int32_t>& Value::asVectorInt() const {
    return shared<Vector<std::int32_t>>(Kind::VectorInt);
}
Value::Vector<std::uint32_t>& Value::asVectorUInt() const {
    return shared<Vector<std::uint32_t>>(Kind::VectorUInt);
}
Value::Vector<double>& Value::asVectorDouble() const {
    return shared<Vector<double>>(Kind::VectorDouble);
}
Value::ObjectVector& Value::asVectorObject() const {
    return shared<ObjectVector>(Kind::VectorObject);
}
Value::Dictionary& Value::asDictionary() const {
    return shared<Dictionary>(Kind::Dictionary);
}
const Value::Typed& Value::asTypedRecord() const {
    return shared<Typed>(Kind::Typed);
}

// Looking up a missing key here appends it with an undefined value, so even a read through a
// non-const Value can add a member; has() and the const overload do not. The reference holds until
// the member list is next changed in length.
Value& Value::operator[](std::string_view key) {
    switch (kind()) {
        case Kind::Object: {
            Object& o = asObject();
            if (Value* v = o.find(key)) return *v;
            if (!o.dynamic)
                throw Error("Value: sealed object '" + o.className + "' has no member '" + std::string(key) +
                            "'");
            return o.members.emplace_back(std::string(key), Value()).second;
        }
        case Kind::Array: {
            Array& a = asArray();
            if (Value* v = a.find(key)) return *v;
            return a.associative.emplace_back(std::string(key), Value()).second;
        }
        default:
            wrongKind("object or array");
    }
}

// A missing key gives undefined for sealed objects too, where the non-const form throws.
const Value& Value::operator[](std::string_view key) const {
    const Value* v = nullptr;
    switch (kind()) {
        case Kind::Object:
            v = asObject().find(key);
            break;
        case Kind::Array:
            v = asArray().find(key);
            break;
        default:
            wrongKind("object or array");
    }
    return v ? *v : undefinedValue();
}

// Vectors of numbers are refused because their elements are not Values, so there is nothing to
// refer to. A negative index from operator[](int) arrives as a huge size_t and fails the range
// check.
Value& Value::at(std::size_t index) const {
    std::vector<Value>* items = nullptr;
    switch (kind()) {
        case Kind::Array:
            items = &asArray().dense;
            break;
        case Kind::VectorObject:
            items = &asVectorObject().items;
            break;
        default:
            wrongKind("array or vector of objects");
    }
    if (index >= items->size())
        throw Error("Value: index " + std::to_string(index) + " out of range of " +
                    std::to_string(items->size()));
    return (*items)[index];
}

// A member that holds undefined still counts as present. Other kinds answer false instead of
// throwing, but a weak link to a released object or array throws from the accessor.
bool Value::has(std::string_view key) const {
    switch (kind()) {
        case Kind::Object:
            return asObject().find(key) != nullptr;
        case Kind::Array:
            return asArray().find(key) != nullptr;
        default:
            return false;
    }
}

// For an array only the dense part counts: 3 dense and 2 associative entries give 3. Strings,
// other scalars and typed records throw.
std::size_t Value::size() const {
    switch (kind()) {
        case Kind::Array:
            return asArray().dense.size();
        case Kind::Object:
            return asObject().members.size();
        case Kind::Bytes:
            return asBytes().size();
        case Kind::VectorInt:
            return asVectorInt().items.size();
        case Kind::VectorUInt:
            return asVectorUInt().items.size();
        case Kind::VectorDouble:
            return asVectorDouble().items.size();
        case Kind::VectorObject:
            return asVectorObject().items.size();
        case Kind::Dictionary:
            return asDictionary().entries.size();
        default:
            wrongKind("container");
    }
}

// The address serves for comparison only, as nothing here keeps the node alive. A link to a
// released node gives null, so sameNode() is false for it, even against itself.
const void* Value::node() const {
    if (const auto* w = std::get_if<WeakLink>(&v_)) return w->ptr.lock().get();
    return std::visit(
        [](const auto& x) -> const void* {
            if constexpr (requires { x.get(); })
                return x.get();
            else
                return nullptr;
        },
        v_);
}

}  // namespace engine
