/*
 * Writes the current row of a table reader into a record through a plan kept per column name.
 * assign finds the plan's entry by the reader's name id, has lookUp fill it the first time the
 * name turns up, then stores matching cell kinds directly and passes the rest to assignConverted.
 * The plan carries over from row to row, so an assigner must stay with one table's reader and be
 * used by one thread at a time.
 */
#include "client/com/data/RowAssigner.h"

#include <algorithm>

#include "engine/core/Error.h"

namespace com::data {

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
    // Indexes without a check, so assign must already have grown columns_ to cover this id. The
    // skip list and the field table are searched only while the entry is Unknown; later rows reuse
    // what is stored here.
    Column& column = columns_[m.nameId];
    column.to = Column::To::Skip;
    if (std::find(skip_.begin(), skip_.end(), m.name) != skip_.end()) return column;
    const FieldTable::Entry* e = table_.find(m.name);
    if (!e)
        throw engine::Error("column '" + std::string(m.name) + "' is not a field of " +
                            std::string(table_.className()));
    // Sets the one member pointer that matches `to`. The switches in assign and assignConverted
    // rely on this pairing, since the other pointers stay null.
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(std::declval<Record&>().*member)>;
            if constexpr (std::is_same_v<T, std::int32_t>) {
                column.to = Column::To::Int;
                column.i = member;
            } else if constexpr (std::is_same_v<T, std::uint32_t>) {
                column.to = Column::To::UInt;
                column.u = member;
            } else if constexpr (std::is_same_v<T, double>) {
                column.to = Column::To::Real;
                column.d = member;
            } else if constexpr (std::is_same_v<T, std::string>) {
                column.to = Column::To::Text;
                column.s = member;
            } else {
                column.to = Column::To::Bool;
                column.b = member;
            }
        },
        e->member);
    return column;
}

void RowAssigner::assignConverted(Record& target, const Column& column,
                                  const engine::Amf3TableReader::Member& m) const {
    try {
        switch (column.to) {
            case Column::To::Int:
                target.*column.i = convert::toInt(m.cell);
                break;
            case Column::To::UInt:
                target.*column.u = convert::toUInt(m.cell);
                break;
            case Column::To::Real:
                target.*column.d = convert::toReal(m.cell);
                break;
            case Column::To::Text:
                convert::assignText(target.*column.s, m.cell);
                break;
            case Column::To::Bool:
                target.*column.b = convert::toBool(m.cell);
                break;
            // Skip and Unknown write nothing. assign sends neither here: it continues on Skip, and
            // lookUp does not return Unknown.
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
    // Later rows can bring new names, so the plan grows with the reader's count and keeps its
    // filled entries. This must come before data() is taken, because resize can move the storage;
    // lookUp only changes entries in place, so the pointer holds through the loop.
    if (columns_.size() < rows.nameCount()) columns_.resize(rows.nameCount());
    // Field writes may alias anything: keep the plan's place in a local.
    const Column* plan = columns_.data();
    for (const auto& m : rows.members()) {
        const Column* column = plan + m.nameId;
        if (column->to == Column::To::Unknown) column = &lookUp(m);
        const auto& c = m.cell;
        // The common pairs here; the others, and every failure, through the conversions.
        switch (column->to) {
            // Here `continue` finishes the member, while `break` leaves the switch for
            // assignConverted below. A Number cell for an Int column is stored at once; a Text
            // cell for the same column breaks out and goes through convert::toInt.
            case Column::To::Skip:
                continue;
            case Column::To::Int:
                if (c.kind != K::Number) break;
                target.*column->i = number::toInt32(c.number);
                continue;
            case Column::To::UInt:
                if (c.kind != K::Number) break;
                target.*column->u = number::toUInt32(c.number);
                continue;
            case Column::To::Real:
                if (c.kind != K::Number) break;
                target.*column->d = c.number;
                continue;
            case Column::To::Text:
                if (c.kind != K::Text) break;
                (target.*column->s).assign(c.text);
                continue;
            case Column::To::Bool:
                if (c.kind != K::Bool) break;
                target.*column->b = c.flag;
                continue;
            case Column::To::Unknown:
                break;
        }
        assignConverted(target, *column, m);
    }
}

}  // namespace com::data
