#include "client/com/data/TableRows.h"

#include <algorithm>

#include "client/com/data/RowAssigner.h"
#include "engine/codec/Amf3TableReader.h"

namespace com::data {

namespace {
// Below this a table reads serially: its index would cost more than the threads save.
constexpr std::size_t kSplitBytes = std::size_t{1} << 20;
constexpr unsigned kRangesPerThread = 4;
constexpr std::size_t kMinRangeRows = 64;
}  // namespace

bool TableRows::worthSplitting(std::size_t bytes, unsigned threads) {
    return threads > 1 && bytes >= kSplitBytes;
}

std::vector<std::size_t> TableRows::rangesOf(const engine::Amf3TableReader& rows, unsigned threads) {
    const std::size_t n = rows.indexedRows();
    std::vector<std::size_t> first{0};
    const std::size_t ranges = std::clamp<std::size_t>(n / kMinRangeRows, 1, std::size_t{threads} * kRangesPerThread);
    if (n > 0 && ranges > 1) {
        const std::size_t begin = rows.rowPosition(0), span = rows.rowPosition(n - 1) - begin;
        std::size_t row = 0;
        for (std::size_t k = 1; k < ranges; ++k) {
            // The first row at or after the k-th share of the bytes, found by halving.
            const std::size_t at = begin + span / ranges * k;
            std::size_t lo = row, hi = n;
            while (lo < hi) {
                const std::size_t mid = lo + (hi - lo) / 2;
                if (rows.rowPosition(mid) < at)
                    lo = mid + 1;
                else
                    hi = mid;
            }
            if (lo > first.back() && lo < n) first.push_back(lo);
            row = lo;
        }
    }
    first.push_back(n);
    return first;
}

std::vector<RowObject> TableRows::read(const engine::ByteArray& bytes) {
    engine::Amf3TableReader rows(std::span<const std::uint8_t>(bytes.data()));
    std::vector<RowObject> out;
    // Each row takes at least two bytes (marker and header), so the claimed count is bounded.
    out.reserve(std::min(rows.rowCount(), bytes.length() / 2));
    while (rows.next()) {
        RowObject row;
        row.cells.reserve(rows.members().size());
        for (const auto& m : rows.members()) row.add(std::string(m.name), RowAssigner::cell(m.cell));
        out.push_back(std::move(row));
    }
    return out;
}

}  // namespace com::data
