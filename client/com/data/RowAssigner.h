#pragma once
#include <vector>

#include "client/com/data/Cell.h"
#include "client/com/data/FieldTable.h"
#include "engine/codec/Amf3TableReader.h"

namespace com::data {

// Copies the rows of one table onto records of one class, each column onto the field of its name.
// A column name is looked up once per table, not once per cell.
class RowAssigner {
public:
    explicit RowAssigner(const FieldTable& table) : table_(table) {}

    // The current row of the reader onto the record. A column that is not a field, or a cell the
    // field cannot take, throws engine::Error naming the column and the class.
    void assign(Record& target, const engine::Amf3TableReader& rows);

    static Cell cell(const engine::Amf3TableReader::Cell& c);

private:
    const FieldTable::Entry& column(const engine::Amf3TableReader::Member& m, std::size_t names);

    const FieldTable& table_;
    std::vector<const FieldTable::Entry*> columns_;  // by name id; null until looked up
};

}  // namespace com::data
