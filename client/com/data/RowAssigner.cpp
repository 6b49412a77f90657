#include "client/com/data/RowAssigner.h"

#include <algorithm>

#include "engine/core/Error.h"

namespace com::data {

namespace {
template <class T>
T Record::*memberOf(const FieldTable::Member& m) {
    return *std::get_if<T Record::*>(&m);
}
}  // namespace

Cell RowAssigner::cell(const engine::Amf3TableReader::Cell& c) {
    using K = engine::Amf3TableReader::Cell::Kind;
    switch (c.kind) {
        case K::Null:
            return Cell();
        case K::Bool:
            return Cell(c.flag);
        case K::Number:
            return Cell(c.number);
        case K::Text:
            return Cell(std::string(c.text));
        case K::Structured:
            break;
    }
    return Cell::structured();
}

const RowAssigner::Column& RowAssigner::lookUp(const engine::Amf3TableReader::Member& m) {
    Column& column = columns_[m.nameId];
    column.to = Column::To::Skip;
    if (std::find(skip_.begin(), skip_.end(), m.name) != skip_.end()) return column;
    const FieldTable::Entry* e = table_.find(m.name);
    if (!e)
        throw engine::Error("column '" + std::string(m.name) + "' is not a field of " +
                            std::string(table_.className()));
    column.member = e->member;
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(std::declval<Record&>().*member)>;
            if constexpr (std::is_same_v<T, std::int32_t>)
                column.to = Column::To::Int;
            else if constexpr (std::is_same_v<T, std::uint32_t>)
                column.to = Column::To::UInt;
            else if constexpr (std::is_same_v<T, double>)
                column.to = Column::To::Real;
            else if constexpr (std::is_same_v<T, std::string>)
                column.to = Column::To::Text;
            else
                column.to = Column::To::Bool;
        },
        e->member);
    return column;
}

void RowAssigner::assignConverted(Record& target, const Column& column,
                                  const engine::Amf3TableReader::Member& m) const {
    try {
        switch (column.to) {
            case Column::To::Int:
                target.*memberOf<std::int32_t>(column.member) = convert::toInt(m.cell);
                break;
            case Column::To::UInt:
                target.*memberOf<std::uint32_t>(column.member) = convert::toUInt(m.cell);
                break;
            case Column::To::Real:
                target.*memberOf<double>(column.member) = convert::toReal(m.cell);
                break;
            case Column::To::Text:
                convert::assignText(target.*memberOf<std::string>(column.member), m.cell);
                break;
            case Column::To::Bool:
                target.*memberOf<bool>(column.member) = convert::toBool(m.cell);
                break;
            default:
                break;
        }
    } catch (const engine::Error& err) {
        throw engine::Error("column '" + std::string(m.name) + "' of " + std::string(table_.className()) +
                            ": " + err.what());
    }
}

void RowAssigner::assign(Record& target, const engine::Amf3TableReader& rows) {
    using K = engine::Amf3TableReader::Cell::Kind;
    if (columns_.size() < rows.nameCount()) columns_.resize(rows.nameCount());
    for (const auto& m : rows.members()) {
        const Column* column = &columns_[m.nameId];
        if (column->to == Column::To::Unknown) column = &lookUp(m);
        const auto& c = m.cell;
        // The common pairs here; the others, and every failure, through the conversions.
        switch (column->to) {
            case Column::To::Skip:
                continue;
            case Column::To::Int:
                if (c.kind != K::Number) break;
                target.*memberOf<std::int32_t>(column->member) = number::toInt32(c.number);
                continue;
            case Column::To::UInt:
                if (c.kind != K::Number) break;
                target.*memberOf<std::uint32_t>(column->member) = number::toUInt32(c.number);
                continue;
            case Column::To::Real:
                if (c.kind != K::Number) break;
                target.*memberOf<double>(column->member) = c.number;
                continue;
            case Column::To::Text:
                if (c.kind != K::Text) break;
                (target.*memberOf<std::string>(column->member)).assign(c.text);
                continue;
            case Column::To::Bool:
                if (c.kind != K::Bool) break;
                target.*memberOf<bool>(column->member) = c.flag;
                continue;
            case Column::To::Unknown:
                break;
        }
        assignConverted(target, *column, m);
    }
}

}  // namespace com::data
