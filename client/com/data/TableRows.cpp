#include "client/com/data/TableRows.h"

#include "client/com/data/RowAssigner.h"
#include "engine/codec/Amf3TableReader.h"

namespace com::data {

std::vector<RowObject> TableRows::read(const engine::ByteArray& bytes) {
    engine::Amf3TableReader rows(bytes.span());
    std::vector<RowObject> out;
    // Each row takes at least two bytes (marker and header), so the claimed count is bounded.
    out.reserve(std::min(rows.rowCount(), bytes.length() / 2));
    while (rows.next()) {
        RowObject row;
        row.cells.reserve(rows.members().size());
        for (const auto& m : rows.members()) row.add(std::string(m.name), RowAssigner::cell(m.cell));
        out.push_back(std::move(row));
    }
    return out;
}

}  // namespace com::data
