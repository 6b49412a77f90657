/*
 * Decodes AMF3 bytes into Value trees by recursive descent: readValue() takes a marker byte and
 * hands over to a reader for that kind, which calls readValue() again for children. A kind that
 * can be shared starts with a U29 header whose low bit is 0 for a reference and 1 for an inline
 * body. The string, object and traits tables are numbered by order of arrival, so containers take
 * their slot before their children are read. Claimed counts are checked against the bytes left
 * before storage is set aside, and depth, value and byte budgets bound the rest.
 */
#include "engine/codec/Amf3Reader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <unordered_map>

#include "engine/codec/Amf3Marker.h"
#include "engine/codec/ByteArray.h"
#include "engine/core/Error.h"

namespace engine {

// One level of nesting; closes the object's table slot when the level ends.
class Amf3Reader::Nest {
public:
    Nest(Amf3Reader& r, std::size_t slot) : r_(r), slot_(slot) {
        if (++r_.depth_ > r_.limits_.maxDepth)
            r_.fail("nesting deeper than " + std::to_string(r_.limits_.maxDepth));
    }
    // Runs on unwinding as well, so an exception deep in the input still lowers the depth and
    // closes the slot of each level it leaves.
    ~Nest() {
        --r_.depth_;
        if (slot_ < r_.open_.size()) r_.open_[slot_] = false;
    }
    Nest(const Nest&) = delete;
    Nest& operator=(const Nest&) = delete;

private:
    Amf3Reader& r_;
    std::size_t slot_;
};

namespace {

// Keys of dynamic members and associative entries: a later duplicate replaces the earlier value. Small
// member lists are searched; long ones get an index so that hostile inputs stay linear.
class KeyIndex {
public:
    // The scan covers lists shorter than 16; the first put on a longer list indexes what is
    // already there, so one KeyIndex must serve one list only. A replaced value keeps the position
    // of the first member with that key.
    void put(Value::Members& members, std::string key, Value v) {
        if (members.size() < 16 && index_.empty()) {
            for (auto& m : members)
                if (m.first == key) {
                    m.second = std::move(v);
                    return;
                }
        } else {
            if (index_.empty())
                for (std::size_t i = 0; i < members.size(); ++i) index_.emplace(members[i].first, i);
            auto [it, added] = index_.emplace(key, members.size());
            if (!added) {
                members[it->second].second = std::move(v);
                return;
            }
        }
        members.emplace_back(std::move(key), std::move(v));
    }

private:
    std::unordered_map<std::string, std::size_t> index_;
};

// A claimed count is only checked against the bytes left, and every nesting level may claim nearly all of
// them; reserving it in full at each level would let a small input allocate depth x size. Growth past the
// first thousand elements is left to the vector.
template <class V>
void reserveUpTo(V& v, std::size_t count) {
    v.reserve(std::min<std::size_t>(count, 1024));
}

}  // namespace

Amf3Reader::Amf3Reader(std::span<const std::uint8_t> bytes, const Amf3ClassRegistry* registry,
                       Amf3Limits limits)
    : Amf3Input(bytes), registry_(registry), limits_(limits) {}

Value Amf3Reader::decode(std::span<const std::uint8_t> bytes, const Amf3ClassRegistry* registry,
                         Amf3Limits limits) {
    return Amf3Reader(bytes, registry, limits).read();
}

std::vector<Value> Amf3Reader::decodeAll(std::span<const std::uint8_t> bytes,
                                         const Amf3ClassRegistry* registry, Amf3Limits limits) {
    Amf3Reader r(bytes, registry, limits);
    std::vector<Value> out;
    while (!r.atEnd()) out.push_back(r.read());
    return out;
}

Value Amf3Reader::readFrom(ByteArray& in, const Amf3ClassRegistry* registry, Amf3Limits limits) {
    Amf3Reader r(in.remaining(), registry, limits);
    Value v = r.read();
    // Positions in r count from the start of the remaining bytes, hence the sum. A failed read
    // throws before this, so the source is not advanced.
    in.setPosition(in.position() + r.position());
    return v;
}

Value Amf3Reader::read() {
    // pos_ is left alone, so repeated calls walk consecutive values while references cannot reach
    // back into an earlier one.
    strings_.clear();
    objects_.clear();
    open_.clear();
    traits_.clear();
    depth_ = elements_ = bytes_ = 0;
    Value v = readValue();
    // The tables hold the graph strongly while it is decoded; let the result own it alone.
    objects_.clear();
    open_.clear();
    return v;
}

void Amf3Reader::charge(std::size_t bytes) {
    bytes_ += bytes;
    if (bytes_ > limits_.maxBytes)
        fail("more than " + std::to_string(limits_.maxBytes) + " bytes of text and data");
}

std::uint32_t Amf3Reader::readU32() {
    need(4, "u32");
    std::uint32_t v = (std::uint32_t{data_[pos_]} << 24) | (std::uint32_t{data_[pos_ + 1]} << 16) |
                      (std::uint32_t{data_[pos_ + 2]} << 8) | std::uint32_t{data_[pos_ + 3]};
    pos_ += 4;
    return v;
}

double Amf3Reader::readDouble() {
    need(8, "double");
    std::uint64_t bits = 0;
    // Most significant byte first: 3F F0 and six zero bytes give 1.0.
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | data_[pos_ + i];
    pos_ += 8;
    return std::bit_cast<double>(bits);
}

// A header of 0x06 refers to table entry 3, while 0x07 announces three bytes of inline text. The
// empty string (0x01) is returned without a table entry; adding one would shift the index of each
// later string.
std::string Amf3Reader::readString() {
    std::uint32_t h = readU29();
    if (!(h & 1)) {
        std::uint32_t index = h >> 1;
        if (index >= strings_.size())
            fail("string reference " + std::to_string(index) + " out of range of " +
                 std::to_string(strings_.size()));
        charge(strings_[index].size());
        return strings_[index];
    }
    std::size_t n = h >> 1;
    if (n == 0) return {};
    need(n, "string");
    charge(n);
    std::string s(reinterpret_cast<const char*>(data_.data() + pos_), n);
    pos_ += n;
    strings_.push_back(s);
    return s;
}

// A new slot starts open. Leaf readers clear the mark at once, since nothing inside them can refer
// back; containers leave that to Nest.
std::size_t Amf3Reader::addObject(Value v) {
    objects_.push_back(std::move(v));
    open_.push_back(true);
    return objects_.size() - 1;
}

// A reference met inside the object it names would make that object own itself, so it becomes a
// weak link; once the slot is closed, the reference is an ordinary strong one.
Value Amf3Reader::objectRef(std::uint32_t index) {
    if (index >= objects_.size())
        fail("object reference " + std::to_string(index) + " out of range of " +
             std::to_string(objects_.size()));
    return open_[index] ? Value::weak(objects_[index]) : objects_[index];
}

Value Amf3Reader::readValue() {
    if (++elements_ > limits_.maxElements)
        fail("more than " + std::to_string(limits_.maxElements) + " values");
    std::uint8_t marker = readU8();
    switch (marker) {
        case amf3::Undefined:
            return Value();
        case amf3::Null:
            return Value(nullptr);
        case amf3::False:
            return Value(false);
        case amf3::True:
            return Value(true);
        case amf3::Integer:
            return readInteger();
        case amf3::Double:
            return Value(readDouble());
        case amf3::String:
            return Value(readString());
        case amf3::XmlDoc:
            return readXml(true);
        case amf3::Date:
            return readDate();
        case amf3::Array:
            return readArray();
        case amf3::Object:
            return readObject();
        case amf3::Xml:
            return readXml(false);
        case amf3::ByteArray:
            return readBytes();
        case amf3::VectorInt:
            return readNumberVector<std::int32_t>();
        case amf3::VectorUInt:
            return readNumberVector<std::uint32_t>();
        case amf3::VectorDouble:
            return readNumberVector<double>();
        case amf3::VectorObject:
            return readObjectVector();
        case amf3::Dictionary:
            return readDictionary();
        default:
            --pos_;
            fail("unknown marker " + std::to_string(marker));
    }
}

// Bit 28 is the sign: 0x1FFFFFFF shifts up to 0xFFFFFFF8 and back down to -1, while 0x0FFFFFFF
// stays 268435455.
Value Amf3Reader::readInteger() {
    std::uint32_t u = readU29();
    // Sign-extend the 29-bit value.
    std::int32_t i = static_cast<std::int32_t>(u << 3) >> 3;
    return Value(i);
}

Value Amf3Reader::readXml(bool document) {
    std::uint32_t h = readU29();
    if (!(h & 1)) return objectRef(h >> 1);
    std::size_t n = h >> 1;
    need(n, "xml");
    charge(n);
    Value v = Value::xml(std::string(reinterpret_cast<const char*>(data_.data() + pos_), n), document);
    pos_ += n;
    open_[addObject(v)] = false;
    return v;
}

Value Amf3Reader::readDate() {
    std::uint32_t h = readU29();
    if (!(h & 1)) return objectRef(h >> 1);
    Value v = Value::date(readDouble());
    open_[addObject(v)] = false;
    return v;
}

Value Amf3Reader::readBytes() {
    std::uint32_t h = readU29();
    if (!(h & 1)) return objectRef(h >> 1);
    std::size_t n = h >> 1;
    need(n, "byte array");
    charge(n);
    Value v = Value::bytes(Value::Bytes(data_.begin() + static_cast<std::ptrdiff_t>(pos_),
                                        data_.begin() + static_cast<std::ptrdiff_t>(pos_ + n)));
    pos_ += n;
    open_[addObject(v)] = false;
    return v;
}

Value Amf3Reader::readArray() {
    std::uint32_t h = readU29();
    if (!(h & 1)) return objectRef(h >> 1);
    std::size_t dense = h >> 1;
    // Each dense element takes at least its marker byte, so a header of 0x0B (five elements) with
    // three bytes left fails here.
    need(dense, "array elements");
    Value v = Value::array();
    Value::Array& a = v.asArray();
    // The slot takes its copy of v while the array is still empty; the code relies on copies of a
    // Value sharing one body, so that filling a fills the slot too.
    Nest nest(*this, addObject(v));
    KeyIndex keys;
    for (;;) {
        std::string key = readString();
        if (key.empty()) break;
        Value item = readValue();
        keys.put(a.associative, std::move(key), std::move(item));
    }
    // The named entries came first and used up bytes, so the claim is checked again before
    // anything is reserved.
    need(dense, "array elements");
    reserveUpTo(a.dense, dense);
    for (std::size_t i = 0; i < dense; ++i) a.dense.push_back(readValue());
    return v;
}

// Above the inline bit, bit 1 marks inline traits, bit 2 an externalizable class, bit 3 dynamic
// members, and the rest count the sealed names. So 0x23 has two sealed names and no dynamic ones,
// and 0x05 refers to traits entry 1.
std::size_t Amf3Reader::readTraits(std::uint32_t h) {
    if (!(h & 2)) {
        std::uint32_t index = h >> 2;
        if (index >= traits_.size())
            fail("traits reference " + std::to_string(index) + " out of range of " +
                 std::to_string(traits_.size()));
        return index;
    }
    Traits t;
    if (h & 4) {
        t.externalizable = true;
        t.className = readString();
    } else {
        t.dynamic = (h & 8) != 0;
        std::size_t count = h >> 4;
        need(count, "sealed member names");
        t.className = readString();
        reserveUpTo(t.sealed, count);
        for (std::size_t i = 0; i < count; ++i) t.sealed.push_back(readString());
        // info points into the registry, which must therefore outlive the reader; it stays null
        // for anonymous or unregistered classes, and those decode as generic objects.
        if (registry_ && !t.className.empty()) t.info = registry_->find(t.className);
    }
    traits_.push_back(std::move(t));
    return traits_.size() - 1;
}

// An engine Error from the callback is rethrown with class, member and byte position added; other
// exception types pass through unchanged.
void Amf3Reader::setMember(const Amf3ClassRegistry::ClassInfo& info, void* record, const std::string& member,
                           const Value& v) {
    try {
        info.set(record, member, v);
    } catch (const Error& e) {
        fail("class '" + info.alias + "' member '" + member + "': " + e.what());
    }
}

Value Amf3Reader::readObject() {
    std::uint32_t h = readU29();
    if (!(h & 1)) return objectRef(h >> 1);
    std::size_t ti = readTraits(h);
    // traits_ may grow while members are read, so it is indexed afresh each time.
    if (traits_[ti].externalizable) {
        // Copied because the external reader may decode nested objects, which can grow traits_ and
        // move its entries.
        std::string name = traits_[ti].className;
        const Amf3ClassRegistry::ExternalReader* ext =
            registry_ ? registry_->findExternalizable(name) : nullptr;
        if (!ext) fail("unknown externalizable class '" + name + "'");
        // The empty placeholder claims the slot number now, so objects inside the body get the
        // numbers after it; the real value replaces it once the body is read.
        std::size_t slot = addObject(Value());
        Nest nest(*this, slot);
        Value v = (*ext)(*this);
        objects_[slot] = v;
        return v;
    }

    std::size_t sealed = traits_[ti].sealed.size();
    const Amf3ClassRegistry::ClassInfo* info = traits_[ti].info;
    if (info) {
        std::shared_ptr<void> record = info->create();
        Value v = Value::typedErased(info->alias, info->type, record);
        Nest nest(*this, addObject(v));
        for (std::size_t i = 0; i < sealed; ++i) {
            Value member = readValue();
            setMember(*info, record.get(), traits_[ti].sealed[i], member);
        }
        // Duplicate names are not merged here: the callback runs once per occurrence, in stream
        // order.
        if (traits_[ti].dynamic)
            for (;;) {
                std::string key = readString();
                if (key.empty()) break;
                setMember(*info, record.get(), key, readValue());
            }
        return v;
    }

    Value v = Value::object(traits_[ti].className, traits_[ti].dynamic);
    Value::Object& o = v.asObject();
    Nest nest(*this, addObject(v));
    o.sealedCount = sealed;
    reserveUpTo(o.members, sealed);
    for (std::size_t i = 0; i < sealed; ++i) {
        // The name is copied before readValue(), since a nested object may reallocate traits_.
        std::string name = traits_[ti].sealed[i];
        o.members.emplace_back(std::move(name), readValue());
    }
    if (traits_[ti].dynamic) {
        // Sealed members are in the same list, so a dynamic member with a sealed name overwrites
        // that value; new names go after them and sealedCount stays right.
        KeyIndex keys;
        for (;;) {
            std::string key = readString();
            if (key.empty()) break;
            Value item = readValue();
            keys.put(o.members, std::move(key), std::move(item));
        }
    }
    return v;
}

template <class T>
Value Amf3Reader::readNumberVector() {
    std::uint32_t h = readU29();
    if (!(h & 1)) return objectRef(h >> 1);
    std::size_t count = h >> 1;
    bool fixed = readU8() != 0;
    need(std::uint64_t{count} * sizeof(T), "vector items");
    // The bytes are known to be there, so the full count is allocated at once: 1000 doubles need
    // 8000 bytes of input.
    std::vector<T> items(count);
    for (auto& item : items) {
        if constexpr (std::is_same_v<T, double>)
            item = readDouble();
        else
            item = static_cast<T>(readU32());
    }
    Value v;
    if constexpr (std::is_same_v<T, std::int32_t>)
        v = Value::vectorInt(std::move(items), fixed);
    else if constexpr (std::is_same_v<T, std::uint32_t>)
        v = Value::vectorUInt(std::move(items), fixed);
    else
        v = Value::vectorDouble(std::move(items), fixed);
    open_[addObject(v)] = false;
    return v;
}

Value Amf3Reader::readObjectVector() {
    std::uint32_t h = readU29();
    if (!(h & 1)) return objectRef(h >> 1);
    std::size_t count = h >> 1;
    bool fixed = readU8() != 0;
    std::string typeName = readString();
    need(count, "vector items");
    Value v = Value::vectorObject(std::move(typeName), {}, fixed);
    Value::ObjectVector& vec = v.asVectorObject();
    Nest nest(*this, addObject(v));
    reserveUpTo(vec.items, count);
    for (std::size_t i = 0; i < count; ++i) vec.items.push_back(readValue());
    return v;
}

Value Amf3Reader::readDictionary() {
    std::uint32_t h = readU29();
    if (!(h & 1)) return objectRef(h >> 1);
    std::size_t count = h >> 1;
    bool weakKeys = readU8() != 0;
    need(std::uint64_t{count} * 2, "dictionary entries");
    Value v = Value::dictionary(weakKeys);
    Value::Dictionary& d = v.asDictionary();
    Nest nest(*this, addObject(v));
    reserveUpTo(d.entries, count);
    for (std::size_t i = 0; i < count; ++i) {
        // Two statements fix the order, key before value; as arguments of one call their
        // evaluation order would be unspecified. Equal keys are not merged.
        Value key = readValue();
        Value item = readValue();
        d.entries.emplace_back(std::move(key), std::move(item));
    }
    return v;
}

}  // namespace engine
