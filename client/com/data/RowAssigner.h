#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "client/com/data/Cell.h"
#include "client/com/data/FieldTable.h"
#include "engine/codec/Amf3TableReader.h"

namespace com::data {

// Copies the rows of one table onto records of one class, each column onto the field of its name.
// A column name is looked up once per table, not once per cell.
class RowAssigner {
public:
    // Columns named in `skip` are left to the caller.
    explicit RowAssigner(const FieldTable& table, std::initializer_list<std::string_view> skip = {})
        : table_(table), skip_(skip) {}

    // The current row of the reader onto the record. A column that is not a field, or a cell the
    // field cannot take, throws engine::Error naming the column and the class.
    void assign(Record& target, const engine::Amf3TableReader& rows);

    static Cell cell(const engine::Amf3TableReader::Cell& c);

private:
    // The field of the member's column, or null for a skipped one; looked up once per name.
    const FieldTable::Entry* lookUp(const engine::Amf3TableReader::Member& m);

    const FieldTable& table_;
    std::vector<std::string_view> skip_;
    std::vector<const FieldTable::Entry*> columns_;  // by name id
    std::vector<std::uint8_t> known_;                // by name id: looked up
};

}  // namespace com::data
