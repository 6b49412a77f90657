#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/codec/Amf3ClassRegistry.h"
#include "engine/codec/Value.h"

namespace engine {

class ByteArray;

// Encodes AMF3. Each write() starts with empty reference tables. Strings are written once and then
// referenced (the empty string never is), repeated traits are referenced, and a shared node met again
// (including through a weak link, so cycles end) is written as an object reference. Integers outside the
// signed 29-bit range are written as doubles. Typed records are written through their registered lister.
class Amf3Writer {
public:
    explicit Amf3Writer(const Amf3ClassRegistry* registry = nullptr, std::size_t maxDepth = 256);

    void write(ByteArray& out, const Value& v);
    std::vector<std::uint8_t> encode(const Value& v);
    static std::vector<std::uint8_t> encode(const Value& v, const Amf3ClassRegistry* registry);

private:
    void value(const Value& v);
    void u8(std::uint8_t b) { out_.push_back(b); }
    void u29(std::uint32_t v);
    void u32(std::uint32_t v);
    void f64(double d);
    void length(std::size_t n, const char* what);  // n << 1 | 1
    void string(std::string_view s);
    void raw(std::string_view s) { out_.insert(out_.end(), s.begin(), s.end()); }
    // Writes the reference and returns true when the node was written before; registers it otherwise.
    bool reference(const void* node);
    // The same for a value or record, which stays alive until the encoding ends: a node made for the
    // encoding (a member lister's list) must not free its address for another node to be taken for it.
    bool reference(const Value& v);
    bool reference(const std::shared_ptr<void>& record);
    void newSlot() { ++objectCount_; }
    // Writes a traits reference or inline traits.
    void traits(const std::string& className, const Value::Members& members, std::size_t sealed,
                bool dynamic);
    void object(const Value& v);
    void typed(const Value& v);

    const Amf3ClassRegistry* registry_;
    std::size_t maxDepth_;
    std::vector<std::uint8_t> out_;
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::uint32_t, TextHash, std::equal_to<>> strings_;
    std::unordered_map<const void*, std::uint32_t> objects_;
    std::vector<Value> keptValues_;
    std::vector<std::shared_ptr<void>> keptRecords_;
    std::unordered_map<std::string, std::uint32_t> traits_;
    std::uint32_t objectCount_ = 0;
    std::size_t depth_ = 0;
};

}  // namespace engine
