#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "client/com/data/RowAssigner.h"
#include "client/com/data/RowMemory.h"
#include "client/com/data/RowObject.h"
#include "engine/codec/Amf3TableReader.h"
#include "engine/codec/ByteArray.h"
#include "engine/core/TaskGraph.h"

namespace com::data {

// The rows of one bundle entry: one AMF3 array of anonymous objects, read from the start of the
// entry's bytes. Throws engine::Error when the value is not an array of objects.
class TableRows {
public:
    static std::vector<RowObject> read(const engine::ByteArray& bytes);

    // The tables forEachSplit reads in ranges: from `bytes` up, in ranges of at least `rows` rows. Its
    // index is a serial walk of its own, worth it only where the rows' work is large: on the bench
    // bundles, with entries read while the bundle is still inflated, splitting from 256 KiB rather
    // than 512 takes the 4 MB decode from about 1.0 times stock zlib's inflate to 0.96, and leaves
    // the 1 and 16 MB ones as they were. Tests lower it.
    struct SplitSizes {
        std::size_t bytes;
        std::size_t rows;
    };
    static inline SplitSizes splitSizes{std::size_t{256} << 10, 64};

    // The cells of the current row of a one-pass read by column name, valid until the next row.
    class Cells {
    public:
        explicit Cells(const engine::Amf3TableReader& rows) : rows_(rows) {}
        bool has(std::string_view column) const { return find(column) != nullptr; }
        // True when the row has no such column or its cell is null, as get(column).isNull().
        bool isNull(std::string_view column) const {
            const auto* m = find(column);
            return !m || m->cell.kind == engine::Amf3TableReader::Cell::Kind::Null;
        }
        // The cell of the column, or a null cell when the row has none.
        Cell get(std::string_view column) const {
            const auto* m = find(column);
            return m ? RowAssigner::cell(m->cell) : Cell();
        }
        // The column as text, as get(column).toText() gives it: a text cell as a view into the table's
        // bytes, any other converted into `scratch`. Valid while the row and `scratch` are.
        std::string_view textOf(std::string_view column, std::string& scratch) const {
            const auto* m = find(column);
            if (!m) return {};
            if (m->cell.kind == engine::Amf3TableReader::Cell::Kind::Text) return m->cell.text;
            scratch = RowAssigner::cell(m->cell).toText();
            return scratch;
        }
        // `fn(name, cell)` for each column in row order.
        template <class Fn>
        void each(Fn fn) const {
            for (const auto& m : rows_.members()) fn(m.name, RowAssigner::cell(m.cell));
        }

    protected:
        const engine::Amf3TableReader& rows() const { return rows_; }

    private:
        const engine::Amf3TableReader::Member* find(std::string_view column) const {
            for (const auto& m : rows_.members())
                if (m.name == column) return &m;
            return nullptr;
        }
        const engine::Amf3TableReader& rows_;
    };

    // A row that also copies itself onto a record of the table's class.
    class Row : public Cells {
    public:
        Row(const engine::Amf3TableReader& rows, RowAssigner& assigner) : Cells(rows), assigner_(assigner) {}
        // Every column but the skipped ones onto the field of its name.
        void assign(Record& target) const { assigner_.assign(target, rows()); }

    private:
        RowAssigner& assigner_;
    };

    // Reads the table in one pass and calls `fn(const Row&)` for each row; `assign` of a row
    // copies the columns other than `skip` onto the fields of `table`'s class.
    template <class Fn>
    static void forEach(const engine::ByteArray& bytes, const FieldTable& table,
                        std::initializer_list<std::string_view> skip, Fn fn) {
        engine::Amf3TableReader rows(bytes.span());
        RowAssigner assigner(table, skip);
        const Row row(rows, assigner);
        while (rows.next()) fn(row);
    }

    // Same for a table read cell by cell: `fn(const Cells&)` for each row.
    template <class Fn>
    static void forEach(const engine::ByteArray& bytes, Fn fn) {
        engine::Amf3TableReader rows(bytes.span());
        const Cells cells(rows);
        while (rows.next()) fn(cells);
    }

    // As forEach with `fn(row) = commit(make(row))`, for a table whose `make(const Row&)` builds a record
    // from its row alone, touching nothing shared. Inside a task of a run on several threads, a large
    // table is read in ranges of rows on the idle workers (engine::TaskGraph::fork), each range with its
    // own RowAssigner, while one thread commits the records range after range in file order. It fails
    // as forEach does: at the first row in file order that fails, after the records before it were
    // committed. A `make(const Row&, RowMemory& memory)` is given the row memory of its range, one per
    // range, to make its records in.
    template <class Make, class Commit>
    static void forEachSplit(const engine::ByteArray& bytes, const FieldTable& table,
                             std::initializer_list<std::string_view> skip, Make make, Commit commit) {
        engine::Amf3TableReader rows(std::span<const std::uint8_t>(bytes.span()));
        const unsigned threads = engine::TaskGraph::threadsHere();
        if (!worthSplitting(bytes.length(), threads)) {
            RowAssigner assigner(table, skip);
            const Row row(rows, assigner);
            RowMemory memory(bytes.length());
            while (rows.next()) commit(makeRecord(make, row, memory));
            return;
        }
        std::exception_ptr badRow;  // the first row the index could not read
        try {
            rows.index();
        } catch (...) {
            badRow = std::current_exception();
        }
        const std::vector<std::size_t> first = rangesOf(rows, threads);
        using Record = decltype(makeRecord(make, std::declval<const Row&>(), std::declval<RowMemory&>()));
        std::vector<std::vector<Record>> made(first.size() - 1);
        std::vector<std::exception_ptr> failed(made.size());
        // The ranges' memories go together, with the table's last row: the records that the commits
        // replace only count down.
        const auto memories = std::make_shared<RowMemory::Table>();
        inRanges(
            made.size(),
            [&](std::size_t range) {
                engine::Amf3TableReader reader(rows, first[range], first[range + 1]);
                RowAssigner assigner(table, skip);
                const Row row(reader, assigner);
                made[range].reserve(first[range + 1] - first[range]);
                RowMemory memory(bytes.length() / made.size(), memories);
                try {
                    while (reader.next()) made[range].push_back(makeRecord(make, row, memory));
                } catch (...) {
                    failed[range] = std::current_exception();  // the records before it still count
                }
            },
            [&](std::size_t range) {
                for (auto& r : made[range]) commit(std::move(r));
                std::vector<Record>().swap(made[range]);
                if (failed[range]) std::rethrow_exception(failed[range]);
            });
        if (badRow) std::rethrow_exception(badRow);
    }

private:
    template <class Make>
    static auto makeRecord(Make& make, const Row& row, RowMemory& memory) {
        if constexpr (std::is_invocable_v<Make&, const Row&, RowMemory&>)
            return make(row, memory);
        else
            return make(row);
    }

    // Whether a table of this size is read in ranges on a run of `threads`.
    static bool worthSplitting(std::size_t bytes, unsigned threads);
    // The first row of each range of an indexed table and, last, the row count: ranges of about equal
    // bytes, a few for each thread so that busy threads hold none back.
    static std::vector<std::size_t> rangesOf(const engine::Amf3TableReader& rows, unsigned threads);
    // `make(range)` for every range, on the threads of the run, and `commit(range)` for each in order on
    // one of them, as soon as the range is made; the committing thread makes ranges while the next one
    // is not done. `make` must not throw; once `commit` throws, no range starts and the error is raised.
    static void inRanges(std::size_t ranges, const std::function<void(std::size_t)>& make,
                         const std::function<void(std::size_t)>& commit);
};

}  // namespace com::data
