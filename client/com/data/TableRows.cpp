#include "client/com/data/TableRows.h"

#include "engine/codec/Amf3Reader.h"
#include "engine/codec/Value.h"
#include "engine/core/Error.h"

namespace com::data {

namespace {
Cell toCell(const engine::Value& v) {
    switch (v.kind()) {
        case engine::Value::Kind::Undefined:
        case engine::Value::Kind::Null:
            return Cell();
        case engine::Value::Kind::Bool:
            return Cell(v.asBool());
        case engine::Value::Kind::Int:
        case engine::Value::Kind::Double:
            return Cell(v.asDouble());
        case engine::Value::Kind::String:
            return Cell(v.asString());
        default:
            return Cell::structured();
    }
}
}  // namespace

std::vector<RowObject> TableRows::read(const engine::ByteArray& bytes) {
    engine::Value table = engine::Amf3Reader::decode(std::span<const std::uint8_t>(bytes.data()));
    if (!table.isArray())
        throw engine::Error(std::string("table data is not an array of rows but ") + table.kindName());
    const auto& dense = table.asArray().dense;
    std::vector<RowObject> rows;
    rows.reserve(dense.size());
    for (std::size_t i = 0; i < dense.size(); ++i) {
        const engine::Value& e = dense[i];
        if (!e.isObject())
            throw engine::Error("table row " + std::to_string(i) + " is not an object but " + e.kindName());
        RowObject row;
        const auto& members = e.asObject().members;
        row.cells.reserve(members.size());
        for (const auto& [name, value] : members) row.add(name, toCell(value));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace com::data
