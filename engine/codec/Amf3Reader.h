#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/codec/Amf3ClassRegistry.h"
#include "engine/codec/Amf3Input.h"
#include "engine/codec/Value.h"

namespace engine {

class ByteArray;

// Bounds for untrusted input. The depth bound keeps the recursive decoder far from the native stack limit
// (a few KB of stack per level under sanitizers, so 256 levels stay well below 1 MB) while real data nests
// fewer than 10 levels. The element and byte budgets stop inputs that expand through references: a one-byte
// string reference re-materialises its whole text, so every string, XML and byte array copy is charged.
struct Amf3Limits {
    std::size_t maxDepth = 256;
    std::size_t maxElements = std::size_t{1} << 22;  // values decoded per top-level read
    std::size_t maxBytes = std::size_t{256} << 20;   // text and byte-array bytes materialised per read
};

// Decodes AMF3. Each read() starts with empty reference tables, as every top-level value in a byte
// stream does. Errors are engine::Error naming the byte position.
class Amf3Reader : private Amf3Input {
public:
    explicit Amf3Reader(std::span<const std::uint8_t> bytes, const Amf3ClassRegistry* registry = nullptr,
                        Amf3Limits limits = {});

    Value read();
    bool atEnd() const { return pos_ >= data_.size(); }
    std::size_t position() const { return pos_; }

    // One value from the start of the bytes; bytes after it are left unread.
    static Value decode(std::span<const std::uint8_t> bytes, const Amf3ClassRegistry* registry = nullptr,
                        Amf3Limits limits = {});
    // Consecutive values up to the end of the bytes.
    static std::vector<Value> decodeAll(std::span<const std::uint8_t> bytes,
                                        const Amf3ClassRegistry* registry = nullptr, Amf3Limits limits = {});
    // One value from the position of `in`, which moves past it.
    static Value readFrom(ByteArray& in, const Amf3ClassRegistry* registry = nullptr, Amf3Limits limits = {});

    // For externalizable readers: the body's parts, sharing the current reference tables.
    Value readValue();
    std::string readString();
    using Amf3Input::readU29;
    using Amf3Input::readU8;
    std::uint32_t readU32();
    double readDouble();

private:
    struct Traits {
        std::string className;
        std::vector<std::string> sealed;
        bool dynamic = false;
        bool externalizable = false;
        const Amf3ClassRegistry::ClassInfo* info = nullptr;  // looked up once per traits
    };
    class Nest;

    void charge(std::size_t bytes);
    std::size_t addObject(Value v);
    Value objectRef(std::uint32_t index);
    std::size_t readTraits(std::uint32_t header);
    void setMember(const Amf3ClassRegistry::ClassInfo& info, void* record, const std::string& member,
                   const Value& v);

    Value readInteger();
    Value readXml(bool document);
    Value readDate();
    Value readArray();
    Value readObject();
    Value readBytes();
    template <class T>
    Value readNumberVector();
    Value readObjectVector();
    Value readDictionary();

    const Amf3ClassRegistry* registry_;
    Amf3Limits limits_;

    std::vector<std::string> strings_;
    std::vector<Value> objects_;
    std::vector<bool> open_;  // objects still being decoded: references to them become weak links
    std::vector<Traits> traits_;
    std::size_t depth_ = 0;
    std::size_t elements_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace engine
