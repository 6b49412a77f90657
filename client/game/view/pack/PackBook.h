#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace game::data {
class WidgetData;
}

namespace game::view::pack {

// The bag's item lists and pages: which owned items a bag tab lists, in which order, and what each of
// the 21 cells of a page holds.
class PackBook {
public:
    PackBook() = delete;

    static constexpr int PAGE_CELLS = 21;
    static constexpr int ROW_CELLS = 7;

    enum class Cell { Item, Empty, Locked };
    struct Slot {
        Cell kind = Cell::Locked;
        std::shared_ptr<data::WidgetData> item;
    };

    // Unworn items of the bag tab (5 equipment, 2 props, 1 materials), sorted by quality, level and type,
    // each descending, then cut to the open cells.
    static std::vector<std::shared_ptr<data::WidgetData>> listOf(std::int32_t bagTab, int openCells);
    static std::vector<Slot> page(const std::vector<std::shared_ptr<data::WidgetData>>& list, int openCells,
                                  int pageIndex);
    // The "bags" row number that opens next (rows of seven; a partly open row counts as open).
    static std::int32_t nextRow(int openCells);
    // Coins the server pays for these items: the row price, times the pile of a stack.
    static std::int64_t sellTotal(const std::vector<std::shared_ptr<data::WidgetData>>& items);
    // Removes the first entry with that instance id; false when none has it.
    static bool removeById(std::vector<std::shared_ptr<data::WidgetData>>& list, std::int32_t id);
};

}  // namespace game::view::pack
