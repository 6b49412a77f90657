#pragma once
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/com/data/TableRows.h"
#include "client/com/singleton/Singleton.h"
#include "client/game/data/BundleWriter.h"
#include "client/game/data/DataDecompress.h"
#include "engine/codec/ByteArray.h"
#include "engine/codec/Json.h"

namespace testdata {

// A bundle of (entry name, JSON list of rows) written with the project's writer.
inline std::vector<std::uint8_t> bundle(std::initializer_list<std::pair<std::string, std::string>> tables) {
    std::vector<game::data::BundleWriter::Entry> entries;
    for (const auto& [name, json] : tables)
        entries.push_back({name, engine::Json::toValue(engine::Json::parseOrdered(json, name))});
    return game::data::BundleWriter::write(entries);
}

// Clean tables and a fresh reader of the edition ("diamond_shop") with language texts "<key>".
inline std::shared_ptr<game::data::DataDecompress> freshReader() {
    game::data::DataDecompress::ShopDataType = "diamond_shop";
    game::data::DataDecompress::resetTables();
    com::singleton::Singleton::remove<game::data::DataDecompress>();
    auto r = game::data::DataDecompress::instance();
    r->langue = [](std::string_view key) { return "<" + std::string(key) + ">"; };
    return r;
}

// The built demo bundle's bytes, or none when it is not built.
inline std::vector<std::uint8_t> demoBundle() {
    std::ifstream in(std::filesystem::path(GAME_BINARY_DIR) / "assets/data/data_google_en_2_0_9.dat",
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void decode(const std::vector<std::uint8_t>& bytes) {
    freshReader()->decompress(engine::ByteArray(bytes));
}

// Decodes the bundle file into fresh tables; false when the file is missing or empty.
inline bool decodeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    if (bytes.empty()) return false;
    decode(bytes);
    return true;
}

// While it lives, every table that can be read in ranges of rows on several threads is, however small,
// in ranges of at least `rows` rows.
class SplitEveryTable {
public:
    explicit SplitEveryTable(std::size_t rows = 1) { com::data::TableRows::splitSizes = {0, rows}; }
    ~SplitEveryTable() { com::data::TableRows::splitSizes = saved_; }
    SplitEveryTable(const SplitEveryTable&) = delete;
    SplitEveryTable& operator=(const SplitEveryTable&) = delete;

private:
    com::data::TableRows::SplitSizes saved_ = com::data::TableRows::splitSizes;
};

}  // namespace testdata
