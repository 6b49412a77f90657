/*
 * Turns a Value tree into AMF3 bytes. encode() resets the state and calls value(), which writes a
 * type marker and then the body, recursing for nested values. Three tables filled on the way
 * (strings, object slots and traits) let a repeat be written as an index. A reader rebuilds the
 * same tables by counting, so entries must be added in exactly the order in which the bytes go
 * out. The low bit of a header tells the two forms apart: 0 for an index, 1 for content that
 * follows.
 */
#include "engine/codec/Amf3Writer.h"

#include <bit>

#include "engine/codec/Amf3Marker.h"
#include "engine/codec/ByteArray.h"
#include "engine/core/Error.h"

namespace engine {

// The registry may be null; only typed records need it, and typed() throws without it.
Amf3Writer::Amf3Writer(const Amf3ClassRegistry* registry, std::size_t maxDepth)
    : registry_(registry), maxDepth_(maxDepth) {}

// Resetting at the start matters as well as at the end: an encode that threw leaves partial
// output, filled tables and a raised depth_ behind. The indexes count from zero in each result, so
// no result depends on an earlier one.
std::vector<std::uint8_t> Amf3Writer::encode(const Value& v) {
    out_.clear();
    strings_.clear();
    objects_.clear();
    keptValues_.clear();
    keptRecords_.clear();
    traits_.clear();
    objectCount_ = 0;
    depth_ = 0;
    value(v);
    objects_.clear();
    keptValues_.clear();
    keptRecords_.clear();
    return std::move(out_);
}

std::vector<std::uint8_t> Amf3Writer::encode(const Value& v, const Amf3ClassRegistry* registry) {
    return Amf3Writer(registry).encode(v);
}

// The encoding is complete before out is touched, so a value that fails to encode adds nothing to
// it.
void Amf3Writer::write(ByteArray& out, const Value& v) {
    auto bytes = encode(v);
    out.writeBytes(bytes);
}

// Writes 7 bits per byte, high bits first, with 0x80 meaning that another byte follows. For
// example, 300 becomes 0x82 0x2C.
void Amf3Writer::u29(std::uint32_t v) {
    if (v < 0x80) {
        u8(static_cast<std::uint8_t>(v));
    } else if (v < 0x4000) {
        u8(static_cast<std::uint8_t>((v >> 7) | 0x80));
        u8(static_cast<std::uint8_t>(v & 0x7F));
    } else if (v < 0x200000) {
        u8(static_cast<std::uint8_t>((v >> 14) | 0x80));
        u8(static_cast<std::uint8_t>(((v >> 7) & 0x7F) | 0x80));
        u8(static_cast<std::uint8_t>(v & 0x7F));
    } else if (v < 0x20000000) {
        // The fourth byte has no continuation flag and carries 8 bits, which gives 29 in all;
        // hence the shifts of 22, 15 and 8 instead of multiples of 7.
        u8(static_cast<std::uint8_t>((v >> 22) | 0x80));
        u8(static_cast<std::uint8_t>(((v >> 15) & 0x7F) | 0x80));
        u8(static_cast<std::uint8_t>(((v >> 8) & 0x7F) | 0x80));
        u8(static_cast<std::uint8_t>(v & 0xFF));
    } else {
        throw Error("Amf3Writer: U29 value " + std::to_string(v) + " out of range");
    }
}

void Amf3Writer::u32(std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) u8(static_cast<std::uint8_t>(v >> shift));
}

void Amf3Writer::f64(double d) {
    auto bits = std::bit_cast<std::uint64_t>(d);
    for (int shift = 56; shift >= 0; shift -= 8) u8(static_cast<std::uint8_t>(bits >> shift));
}

// Writes an inline length or count with the low bit set, so 3 goes out as 7. The check comes
// before the cast, which would otherwise cut a large size down to 32 bits.
void Amf3Writer::length(std::size_t n, const char* what) {
    if (n > amf3::kMaxLength)
        throw Error(std::string("Amf3Writer: ") + what + " of " + std::to_string(n) +
                    " is longer than AMF3 allows");
    u29(static_cast<std::uint32_t>(n << 1 | 1));
}

// Shared by string values, member names, keys and class names, which therefore use one table. The
// marker, where one is needed, is written by the caller.
void Amf3Writer::string(std::string_view s) {
    if (s.empty()) {
        // The empty string is an inline length of zero and never enters the table, so it must not
        // use up an index.
        u8(0x01);
        return;
    }
    auto it = strings_.find(s);
    if (it != strings_.end()) {
        u29(it->second << 1);
        return;
    }
    length(s.size(), "string");
    raw(s);
    strings_.emplace(std::string(s), static_cast<std::uint32_t>(strings_.size()));
}

// Identity is the node's address, not its content: equal but separate nodes are both written in
// full. On true the index has been written and the caller must stop; on false the node has taken
// the next slot and its body must follow. The slot is taken before the body, so a cycle ends in a
// reference to its own container.
bool Amf3Writer::reference(const void* node) {
    if (!node) throw Error("Amf3Writer: weak link to a released node");
    // The index comes from objectCount_, not objects_.size(), because dates and XML take slots
    // without being entered in this map.
    auto [it, added] = objects_.emplace(node, objectCount_);
    if (!added) {
        u29(it->second << 1);
        return true;
    }
    ++objectCount_;
    return false;
}

bool Amf3Writer::reference(const Value& v) {
    if (reference(v.node())) return true;
    // Held until encode() ends because the table is keyed by address. Values listed in typed()
    // live in a local there, and a later node at a reused address would pass for a repeat.
    keptValues_.push_back(v);
    return false;
}

bool Amf3Writer::reference(const std::shared_ptr<void>& record) {
    if (reference(record.get())) return true;
    keptRecords_.push_back(record);
    return false;
}

// Writes the class description, or its index if the same one went out before. Class "A", dynamic,
// with sealed x and yz has the key "1dA1:x2:yz".
void Amf3Writer::traits(const std::string& className, const Value::Members& members, std::size_t sealed,
                        bool dynamic) {
    // Length-prefixed parts, so that no choice of names makes two different traits collide.
    std::string key = std::to_string(className.size()) + (dynamic ? "d" : "s") + className;
    for (std::size_t i = 0; i < sealed; ++i)
        key += std::to_string(members[i].first.size()) + ":" + members[i].first;
    auto [it, added] = traits_.emplace(std::move(key), static_cast<std::uint32_t>(traits_.size()));
    if (!added) {
        u29(it->second << 2 | 1);
        return;
    }
    // The limit is tighter than for a length because the count is shifted by four bits here, not
    // one.
    if (sealed > (amf3::kMaxLength >> 3))
        throw Error("Amf3Writer: too many sealed members in '" + className + "'");
    // The low bits 3 mean inline object and inline traits, and 8 means dynamic: two sealed members
    // give 43 if dynamic, 35 if not.
    u29(static_cast<std::uint32_t>(sealed << 4 | (dynamic ? 8u : 0u) | 3u));
    string(className);
    for (std::size_t i = 0; i < sealed; ++i) string(members[i].first);
}

void Amf3Writer::object(const Value& v) {
    const Value::Object& o = v.asObject();
    if (reference(v)) return;
    // A sealed class has only sealed members; a dynamic one lists its sealed members first.
    std::size_t sealed = o.dynamic ? std::min(o.sealedCount, o.members.size()) : o.members.size();
    traits(o.className, o.members, sealed, o.dynamic);
    for (std::size_t i = 0; i < sealed; ++i) value(o.members[i].second);
    if (o.dynamic) {
        for (std::size_t i = sealed; i < o.members.size(); ++i) {
            // An empty name is the byte that ends the dynamic list, so it would cut the list
            // short.
            if (o.members[i].first.empty()) throw Error("Amf3Writer: dynamic member with an empty name");
            string(o.members[i].first);
            value(o.members[i].second);
        }
        u8(0x01);
    }
}

// Writes a registered record as a sealed object, its members supplied by the class's lister. The
// type check must precede the lister, which receives an untyped pointer.
void Amf3Writer::typed(const Value& v) {
    const Value::Typed& t = v.asTypedRecord();
    const Amf3ClassRegistry::ClassInfo* info = registry_ ? registry_->find(t.alias) : nullptr;
    if (!info) throw Error("Amf3Writer: class '" + t.alias + "' is not registered");
    if (!info->list) throw Error("Amf3Writer: class '" + t.alias + "' has no member lister");
    if (info->type != t.type)
        throw Error("Amf3Writer: record under alias '" + t.alias + "' is of another type");
    // Records are matched by their own address, so two Values holding the same record share one
    // slot.
    if (reference(t.record)) return;
    Value::Members members;
    info->list(t.record.get(), members);
    traits(t.alias, members, members.size(), false);
    for (const auto& m : members) value(m.second);
}

void Amf3Writer::value(const Value& v) {
    // The root counts as depth 1. Leave lowers the count on every exit, including the early breaks
    // for references.
    if (++depth_ > maxDepth_) throw Error("Amf3Writer: nesting deeper than " + std::to_string(maxDepth_));
    struct Leave {
        std::size_t& d;
        ~Leave() { --d; }
    } leave{depth_};

    using K = Value::Kind;
    switch (v.kind()) {
        case K::Undefined:
            u8(amf3::Undefined);
            break;
        case K::Null:
            u8(amf3::Null);
            break;
        case K::Bool:
            u8(v.asBool() ? amf3::True : amf3::False);
            break;
        case K::Int: {
            std::int32_t i = v.asInt();
            if (i < amf3::kIntMin || i > amf3::kIntMax) {
                // Integers outside the AMF3 range go out as doubles, which hold any 32-bit integer
                // exactly; a reader then sees a Double.
                u8(amf3::Double);
                f64(i);
            } else {
                u8(amf3::Integer);
                // The mask keeps the low 29 bits of the two's complement form, so -1 becomes
                // 0x1FFFFFFF, which u29() accepts.
                u29(static_cast<std::uint32_t>(i) & 0x1FFFFFFF);
            }
            break;
        }
        case K::Double:
            u8(amf3::Double);
            f64(v.asDouble());
            break;
        case K::String:
            u8(amf3::String);
            string(v.asString());
            break;
        case K::Date:
            u8(amf3::Date);
            // Dates and XML are written in full each time, but they occupy places in the reader's
            // object table, so later indexes have to count them.
            newSlot();
            u29(1);
            f64(v.asDate());
            break;
        case K::Xml: {
            const Value::Xml& x = v.asXml();
            u8(x.document ? amf3::XmlDoc : amf3::Xml);
            newSlot();
            length(x.text.size(), "xml");
            raw(x.text);
            break;
        }
        case K::Bytes: {
            u8(amf3::ByteArray);
            if (reference(v)) break;
            const auto& b = v.asBytes();
            length(b.size(), "byte array");
            out_.insert(out_.end(), b.begin(), b.end());
            break;
        }
        case K::Array: {
            u8(amf3::Array);
            if (reference(v)) break;
            const Value::Array& a = v.asArray();
            // The header counts the dense items only. The named ones come first and end with an
            // empty key, which is why an empty key is refused.
            length(a.dense.size(), "array");
            for (const auto& [key, item] : a.associative) {
                if (key.empty()) throw Error("Amf3Writer: associative array key is empty");
                string(key);
                value(item);
            }
            u8(0x01);
            for (const auto& item : a.dense) value(item);
            break;
        }
        case K::Object:
            u8(amf3::Object);
            object(v);
            break;
        case K::VectorInt: {
            u8(amf3::VectorInt);
            if (reference(v)) break;
            const auto& vec = v.asVectorInt();
            length(vec.items.size(), "vector");
            u8(vec.fixed ? 1 : 0);
            // Numeric vector items are fixed-width, with no marker and no 29-bit limit.
            for (auto i : vec.items) u32(static_cast<std::uint32_t>(i));
            break;
        }
        case K::VectorUInt: {
            u8(amf3::VectorUInt);
            if (reference(v)) break;
            const auto& vec = v.asVectorUInt();
            length(vec.items.size(), "vector");
            u8(vec.fixed ? 1 : 0);
            for (auto i : vec.items) u32(i);
            break;
        }
        case K::VectorDouble: {
            u8(amf3::VectorDouble);
            if (reference(v)) break;
            const auto& vec = v.asVectorDouble();
            length(vec.items.size(), "vector");
            u8(vec.fixed ? 1 : 0);
            for (auto d : vec.items) f64(d);
            break;
        }
        case K::VectorObject: {
            u8(amf3::VectorObject);
            if (reference(v)) break;
            const auto& vec = v.asVectorObject();
            length(vec.items.size(), "vector");
            u8(vec.fixed ? 1 : 0);
            string(vec.typeName);
            for (const auto& item : vec.items) value(item);
            break;
        }
        case K::Dictionary: {
            u8(amf3::Dictionary);
            if (reference(v)) break;
            const auto& d = v.asDictionary();
            length(d.entries.size(), "dictionary");
            u8(d.weakKeys ? 1 : 0);
            for (const auto& [key, item] : d.entries) {
                value(key);
                value(item);
            }
            break;
        }
        case K::Typed:
            u8(amf3::Object);
            typed(v);
            break;
    }
}

}  // namespace engine
