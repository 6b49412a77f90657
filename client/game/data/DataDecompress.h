#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/com/singleton/HashMap.h"
#include "engine/codec/ByteArray.h"

namespace game::data {

// Decodes the data bundle: one zlib stream of entries (u16 name length, UTF-8 name, u32 data length,
// data), each handed by its key (the name up to the first ".") to the reader of its table.
class DataDecompress {
public:
    using Reader = std::function<void(const engine::ByteArray&)>;

    // The key of the real-money product table; read when the reader is created.
    static inline std::string ShopDataType;
    // Inflated bundles larger than this are refused.
    static constexpr std::size_t kMaxInflated = std::size_t{512} << 20;

    static std::shared_ptr<DataDecompress> instance();
    // Builds the key registry; throws engine::Error when ShopDataType is unset.
    DataDecompress();

    // The language texts that "jewel_pick" builds its prices with; the loading scene sets it.
    std::function<std::string(std::string_view)> langue;

    // Decodes every entry in file order. A failing entry stops decoding with an engine::Error naming
    // it; tables read before it stay filled.
    void decompress(const engine::ByteArray& bytes);

    // Empties every static table and drops the settings record, so that a bundle can be decoded
    // into a clean state (tools and tests; the client decodes once per process).
    static void resetTables();

    // The registered keys in registry order.
    std::vector<std::string> keys() const { return registry_.keys(); }
    // The key of an entry name.
    static std::string keyOf(std::string_view name);
    // zlib (RFC 1950) inflate; throws engine::Error for data that is not a complete zlib stream.
    static std::vector<std::uint8_t> inflate(const std::vector<std::uint8_t>& in,
                                             std::size_t limit = kMaxInflated);

private:
    com::singleton::HashMap<std::string, Reader> registry_;
};

}  // namespace game::data
