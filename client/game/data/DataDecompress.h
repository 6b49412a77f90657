#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/com/singleton/HashMap.h"
#include "engine/codec/ByteArray.h"
#include "engine/codec/Zlib.h"

namespace game::data {

// Decodes the data bundle: one zlib stream of entries (u16 name length, UTF-8 name, u32 data length,
// data), each handed by its key (the name up to the first ".") to the reader of its table.
//
// The entries are read on up to `threads` threads. Two entries are read one after the other, in file
// order, when they share a reader or a table (one writes what the other writes or reads: the item
// templates that the shop, forge, stage-reward and VIP-reward rows copy, ...); every other pair may be
// read at the same time, the largest chains of entries first. A reader that comes to write or read
// another reader's table must say so where it is registered.
class DataDecompress {
public:
    using Reader = std::function<void(const engine::ByteArray&)>;
    // The tables shared between readers, as bits.
    using Tables = std::uint32_t;

    // The key of the real-money product table; read when the reader is created.
    static inline std::string ShopDataType;
    // Inflated bundles larger than this are refused.
    static constexpr std::size_t kMaxInflated = std::size_t{512} << 20;

    static std::shared_ptr<DataDecompress> instance();
    // Builds the key registry; throws engine::Error when ShopDataType is unset.
    DataDecompress();

    // The language texts that "jewel_pick" builds its prices with; the loading scene sets it. It is
    // called on whichever thread reads that entry, while decompress runs.
    std::function<std::string(std::string_view)> langue;

    // Threads that read the entries: 0 chooses them by the bundle's size (threadsFor of kRatioGuess
    // times its bytes), 1 inflates the bundle and then reads the entries in file order on the calling
    // thread. On more, the calling thread inflates the bundle in steps of kInflateStep while the others
    // read each entry as soon as its bytes are out.
    unsigned threads = 0;
    static constexpr std::size_t kRatioGuess = 4;
    static constexpr std::size_t kInflateStep = std::size_t{128} << 10;
    // The processor's threads, at most 8, and no more than one per 256 KiB of inflated data besides the
    // one that inflates it: on a smaller bundle (the demo's is 120 KiB), starting a thread costs more
    // than it saves.
    static unsigned threadsFor(std::size_t inflatedBytes);

    // Decodes every entry. A failing entry stops decoding with the engine::Error of the first failing
    // entry in file order, naming it; tables read before it stay filled and the later ones empty (with
    // more than one thread, the tables are read again up to it when a later entry was read meanwhile).
    // A bundle that is not a whole zlib stream fails with no table read (on more than one thread, the
    // tables are emptied when entries before the fault were read meanwhile).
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
    // The same into storage that is not zeroed first.
    static engine::Zlib::Buffer inflateBuffer(std::span<const std::uint8_t> in,
                                              std::size_t limit = kMaxInflated);
    // The inflater's options for a bundle: the cap and the first guess of its size.
    static engine::Zlib::Options inflateOptions(std::size_t limit);

private:
    struct Table {
        Reader read;
        // The reader's function when it is a plain one: entries of one function share its tables.
        void (*function)(const engine::ByteArray&) = nullptr;
        Tables writes = 0, reads = 0;
    };
    void put(const std::string& key, void (*read)(const engine::ByteArray&), Tables writes = 0,
             Tables reads = 0);
    void put(const std::string& key, Reader read, Tables writes, Tables reads = 0);

    com::singleton::HashMap<std::string, Table> registry_;
};

}  // namespace game::data
