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
// A column name is looked up once per table: after that each cell goes straight into its field,
// converted by the field's type and the cell's kind as FieldTable::assign converts a Cell.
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
    // Where the cells of one column name go.
    struct Column {
        enum class To : std::uint8_t { Unknown, Skip, Int, UInt, Real, Text, Bool };
        To to = To::Unknown;
        // The member of the field's type; the others stay null.
        std::int32_t Record::*i = nullptr;
        std::uint32_t Record::*u = nullptr;
        double Record::*d = nullptr;
        std::string Record::*s = nullptr;
        bool Record::*b = nullptr;
    };

    const Column& lookUp(const engine::Amf3TableReader::Member& m);
    // The cell through the conversion functions, with the column named in a failure.
    void assignConverted(Record& target, const Column& column,
                         const engine::Amf3TableReader::Member& m) const;

    const FieldTable& table_;
    std::vector<std::string_view> skip_;
    std::vector<Column> columns_;  // by name id
};

}  // namespace com::data
