#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/com/data/Cell.h"

namespace com::data {

// One row of a bundle table: its cells by column name, in the order the bundle lists them.
class RowObject {
public:
    std::vector<std::pair<std::string, Cell>> cells;

    void add(std::string name, Cell cell) { cells.emplace_back(std::move(name), std::move(cell)); }
    const Cell* find(std::string_view name) const {
        for (const auto& [n, c] : cells)
            if (n == name) return &c;
        return nullptr;
    }
    // The cell of the column, or a null cell when the row has none.
    Cell get(std::string_view name) const {
        const Cell* c = find(name);
        return c ? *c : Cell();
    }
};

}  // namespace com::data
