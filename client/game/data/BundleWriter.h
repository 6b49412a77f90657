#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/codec/Value.h"

namespace game::data {

// Writes and splits data bundles: one zlib stream of entries (u16 name length, UTF-8 name,
// u32 data length, one AMF3 value).
class BundleWriter {
public:
    struct Entry {
        std::string name;
        engine::Value rows;  // an array of anonymous objects
    };
    struct RawEntry {
        std::string name;
        std::vector<std::uint8_t> data;  // the entry's bytes as stored
    };

    // The inflated entry sequence.
    static std::vector<std::uint8_t> pack(const std::vector<RawEntry>& entries);
    // The bundle: the packed entries of the AMF3-encoded tables, deflated.
    static std::vector<std::uint8_t> write(const std::vector<Entry>& entries, int level = 9);
    // The entries of a bundle, undecoded; throws engine::Error for a damaged bundle.
    static std::vector<RawEntry> split(const std::vector<std::uint8_t>& bundle);
    // The entries of a bundle with their AMF3 values decoded.
    static std::vector<Entry> read(const std::vector<std::uint8_t>& bundle);
};

}  // namespace game::data
