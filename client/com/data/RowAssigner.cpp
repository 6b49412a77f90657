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

const FieldTable::Entry* RowAssigner::lookUp(const engine::Amf3TableReader::Member& m) {
    const FieldTable::Entry* e = nullptr;
    if (std::find(skip_.begin(), skip_.end(), m.name) == skip_.end()) {
        e = table_.find(m.name);
        if (!e)
            throw engine::Error("column '" + std::string(m.name) + "' is not a field of " +
                                std::string(table_.className()));
    }
    known_[m.nameId] = 1;
    columns_[m.nameId] = e;
    return e;
}

void RowAssigner::assign(Record& target, const engine::Amf3TableReader& rows) {
    using K = engine::Amf3TableReader::Cell::Kind;
    if (columns_.size() < rows.nameCount()) {
        columns_.resize(rows.nameCount(), nullptr);
        known_.resize(rows.nameCount(), 0);
    }
    for (const auto& m : rows.members()) {
        const FieldTable::Entry* field = known_[m.nameId] ? columns_[m.nameId] : lookUp(m);
        if (!field) continue;
        const FieldTable::Entry& e = *field;
        const auto& c = m.cell;
        // The common pairs directly; the others through the cell conversions, which they equal.
        bool done = std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(target.*member)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    if (c.kind != K::Text) return false;
                    (target.*member).assign(c.text);
                } else if constexpr (std::is_same_v<T, bool>) {
                    if (c.kind != K::Bool) return false;
                    target.*member = c.flag;
                } else {
                    if (c.kind != K::Number) return false;
                    if constexpr (std::is_same_v<T, std::int32_t>)
                        target.*member = number::toInt32(c.number);
                    else if constexpr (std::is_same_v<T, std::uint32_t>)
                        target.*member = number::toUInt32(c.number);
                    else
                        target.*member = c.number;
                }
                return true;
            },
            e.member);
        if (done) continue;
        try {
            FieldTable::assign(target, e, cell(c));
        } catch (const engine::Error& err) {
            throw engine::Error("column '" + std::string(m.name) + "' of " + std::string(table_.className()) +
                                ": " + err.what());
        }
    }
}

}  // namespace com::data
