// The table reader on arbitrary bytes, read row by row and in ranges of an indexed table: both give the
// same members row by row, or fail with the same error after the same rows.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec/Amf3TableReader.h"
#include "engine/core/Error.h"

namespace {

using Reader = engine::Amf3TableReader;

// A row as text: names, name ids and cells.
std::string describe(const Reader& r) {
    std::string out;
    for (const auto& m : r.members()) {
        // The kind is part of the text, so a Bool and a Text that both print "1" still differ.
        out += std::string(m.name) + "#" + std::to_string(m.nameId) + "=" +
               std::to_string(static_cast<int>(m.cell.kind)) + ":";
        switch (m.cell.kind) {
            case Reader::Cell::Kind::Bool:
                out += m.cell.flag ? "1" : "0";
                break;
            case Reader::Cell::Kind::Number:
                // NaN is the one value unequal to itself; a fixed word keeps its sign out of the
                // comparison.
                out += m.cell.number == m.cell.number ? std::to_string(m.cell.number) : "nan";
                break;
            case Reader::Cell::Kind::Text:
                out += m.cell.text;
                break;
            default:
                break;
        }
        out += ";";
    }
    return out;
}

// Outcome of one way of reading: the rows gained before any failure, and the error text, empty if
// there was none.
struct Read {
    std::vector<std::string> rows;
    std::string error;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Amf3Limits limits;
    // Small limits (32 levels, 16384 elements, 65536 bytes) let inputs reach the limit errors as
    // well.
    limits.maxDepth = 32;
    limits.maxElements = 1u << 14;
    limits.maxBytes = 1u << 16;
    const std::span<const std::uint8_t> bytes(data, size);
    Read serial;
    try {
        // Rows are stored one by one, so those read before an error remain for the comparison.
        Reader r(bytes, limits);
        while (r.next()) serial.rows.push_back(describe(r));
    } catch (const engine::Error& e) {
        serial.error = e.what();
    }
    // Five rows in ranges of 2 start at 0, 2 and 4; the last range ends at 6, past the indexed
    // rows. A size of 1000 takes a small table in one go.
    for (std::size_t rangeRows : {1, 2, 1000}) {
        Read split;
        // Declared outside the try, so that if index() throws, the reader survives and the rows it
        // indexed can still be read. It stays empty if the constructor throws.
        std::optional<Reader> r;
        try {
            r.emplace(bytes, limits);
            r->index();
        } catch (const engine::Error& e) {
            split.error = e.what();
        }
        if (r)
            for (std::size_t first = 0; first < r->indexedRows(); first += rangeRows) {
                // Not in a try: errors are expected from index(), and one thrown while reading a
                // range ends the run.
                Reader range(*r, first, first + rangeRows);
                while (range.next()) split.rows.push_back(describe(range));
            }
        // Both must match, so an equal error after a different number of rows also aborts.
        if (split.rows != serial.rows || split.error != serial.error) {
            std::fprintf(stderr, "split read in ranges of %zu differs: %zu rows '%s' against %zu rows '%s'\n",
                         rangeRows, split.rows.size(), split.error.c_str(), serial.rows.size(),
                         serial.error.c_str());
            std::abort();
        }
    }
    return 0;
}
