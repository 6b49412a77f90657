#pragma once
#include <memory>
#include <optional>

namespace game::data {
class HeroData;
}

namespace game::view::arena {

// What a cell or hero entry of the defence editor reports through "pvp_refrhes_battle": a tap (type 1
// on an entry, 2 on a cell) or the end of a drag (3), with the end where the touch began and the other end.
struct EmbattleNotice {
    // One end: kind 1 a list entry (pos its index), 2 a cell (pos its number), 0 none; the hero shown there.
    struct End {
        int type = 0;
        int pos = 0;
        std::shared_ptr<data::HeroData> data;
    };
    static constexpr int TAP_ENTRY = 1, TAP_CELL = 2, DRAG = 3;

    int type = 0;
    End curData;
    // Absent when a drag was released over neither a cell nor an entry.
    std::optional<End> tagetData;
};

}  // namespace game::view::arena
