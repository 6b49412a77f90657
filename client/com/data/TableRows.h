#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "client/com/data/RowAssigner.h"
#include "client/com/data/RowObject.h"
#include "engine/codec/Amf3TableReader.h"
#include "engine/codec/ByteArray.h"

namespace com::data {

// The rows of one bundle entry: one AMF3 array of anonymous objects, read from the start of the
// entry's bytes. Throws engine::Error when the value is not an array of objects.
class TableRows {
public:
    static std::vector<RowObject> read(const engine::ByteArray& bytes);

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
};

}  // namespace com::data
