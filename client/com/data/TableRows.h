#pragma once
#include <initializer_list>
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

    // The current row of a one-pass read: its cells by column name, valid until the next row.
    class Row {
    public:
        Row(const engine::Amf3TableReader& rows, RowAssigner& assigner) : rows_(rows), assigner_(assigner) {}
        // Every column but the skipped ones onto the field of its name.
        void assign(Record& target) const { assigner_.assign(target, rows_); }
        bool has(std::string_view column) const { return find(column) != nullptr; }
        // The cell of the column, or a null cell when the row has none.
        Cell get(std::string_view column) const {
            const auto* m = find(column);
            return m ? RowAssigner::cell(m->cell) : Cell();
        }

    private:
        const engine::Amf3TableReader::Member* find(std::string_view column) const {
            for (const auto& m : rows_.members())
                if (m.name == column) return &m;
            return nullptr;
        }
        const engine::Amf3TableReader& rows_;
        RowAssigner& assigner_;
    };

    // Reads the table in one pass and calls `fn(const Row&)` for each row; `assign` of a row
    // copies the columns other than `skip` onto the fields of `table`'s class.
    template <class Fn>
    static void forEach(const engine::ByteArray& bytes, const FieldTable& table,
                        std::initializer_list<std::string_view> skip, Fn fn) {
        engine::Amf3TableReader rows(std::span<const std::uint8_t>(bytes.data()));
        RowAssigner assigner(table, skip);
        const Row row(rows, assigner);
        while (rows.next()) fn(row);
    }
};

}  // namespace com::data
