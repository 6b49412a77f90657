/*
 * Cuts a table into row ranges, runs their making and committing across threads, and reads whole
 * tables into RowObjects. For a split read, rangesOf turns the row index into boundaries, then
 * inRanges lets threads claim ranges from a shared counter while piece 0 commits them in order. A
 * mutex guards the done flags that tell the committer a range is ready.
 */
#include "client/com/data/TableRows.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>

#include "client/com/data/RowAssigner.h"
#include "engine/codec/Amf3TableReader.h"

namespace com::data {

namespace {
constexpr unsigned kRangesPerThread = 4;
}  // namespace

bool TableRows::worthSplitting(std::size_t bytes, unsigned threads) {
    return threads > 1 && bytes >= splitSizes.bytes;
}

std::vector<std::size_t> TableRows::rangesOf(const engine::Amf3TableReader& rows, unsigned threads) {
    const std::size_t n = rows.indexedRows();
    std::vector<std::size_t> first{0};
    // With 1000 rows, a minimum of 64 and 4 threads, 1000 / 64 gives 15 ranges, under the cap of
    // 16. Fewer than 128 rows, or none, give a single range. The inner max prevents a division by
    // zero when the minimum is set to 0.
    const std::size_t ranges = std::clamp<std::size_t>(n / std::max<std::size_t>(splitSizes.rows, 1), 1,
                                                       std::size_t{threads} * kRangesPerThread);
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
            // One long row can cover several shares, and the search then lands on the same row
            // again. Skipping it keeps each cut above the last, so no cut makes an empty range,
            // but fewer ranges may result than were asked for.
            if (lo > first.back() && lo < n) first.push_back(lo);
            row = lo;
        }
    }
    first.push_back(n);
    return first;
}

void TableRows::inRanges(std::size_t ranges, const std::function<void(std::size_t)>& make,
                         const std::function<void(std::size_t)>& commit) {
    std::atomic<std::size_t> next{0};
    std::vector<std::uint8_t> done(ranges, 0);
    std::mutex m;
    std::condition_variable madeOne;
    auto makeOne = [&] {
        const std::size_t range = next.fetch_add(1);
        if (range >= ranges) return false;
        make(range);
        {
            // Setting the flag under the lock keeps the committer from missing the wake-up between
            // its check and its wait, and makes the range's results visible to it.
            std::lock_guard lock(m);
            done[range] = 1;
        }
        madeOne.notify_all();
        return true;
    };
    engine::TaskGraph::fork(engine::TaskGraph::threadsHere(), [&](std::size_t piece) {
        if (piece > 0) {
            while (makeOne()) {
            }
            return;
        }
        // Ends the claims when the commits end, by an error or after the last range.
        struct Stop {
            std::atomic<std::size_t>& next;
            std::size_t ranges;
            ~Stop() { next = ranges; }
        } stop{next, ranges};
        for (std::size_t range = 0; range < ranges; ++range) {
            for (;;) {
                {
                    std::unique_lock lock(m);
                    if (done[range]) break;
                    // Every range is claimed by now, so another thread is making this one, and the
                    // wait ends as long as `make` does not throw.
                    if (next >= ranges) {
                        madeOne.wait(lock, [&] { return done[range] != 0; });
                        break;
                    }
                }
                // Runs after the lock is dropped, because makeOne takes the same mutex. It may
                // make a later range than the one awaited, which keeps this thread busy meanwhile.
                makeOne();
            }
            commit(range);
        }
    });
}

std::vector<RowObject> TableRows::read(const engine::ByteArray& bytes) {
    engine::Amf3TableReader rows(bytes.span());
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
