#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game::data {
class HeroData;
}

namespace game::view::arena {

// The defence line-up being edited: the owned heroes (padded with empty entries to one page of 12)
// and the cell 1..9 of each seated hero. The cells live in a map of its own, so the roster's battle
// seats stay untouched whatever the editor does.
class ArenaLineUp {
public:
    using Hero = std::shared_ptr<data::HeroData>;
    static constexpr std::size_t PAGE = 12;
    static constexpr std::size_t MAX_SEATED = 5;
    // Where a tap or a drag began or ended: a list entry, a cell, or neither (released elsewhere).
    enum class End { None = 0, Entry = 1, Cell = 2 };

    // The owned heroes in a stable order and the saved (hero id, cell) placements; a placement of a
    // hero not owned, or outside cells 1..9, is dropped.
    void load(std::vector<Hero> heroes, const std::vector<std::pair<std::int32_t, std::int32_t>>& saved);

    const std::vector<Hero>& heroList() const { return heroList_; }
    // The seated heroes, highest hit points first (then highest power), as of the last change.
    const std::vector<Hero>& onBattleList() const { return onBattle_; }
    // 0 for a hero that is not seated.
    std::int32_t cellOf(const Hero& hero) const;
    // The hero shown on a cell, or null.
    Hero heroAt(std::int32_t cell) const;
    std::uint32_t power() const;

    // A tapped list entry: seats the hero and lays the whole line-up out by the next template.
    // Returns the refusal's language key, or empty.
    std::string onSelectHeroToBattle(const Hero& hero);
    // A tapped cell: its hero leaves the line-up.
    void tapCell(std::int32_t cell);
    // A drag from one end to another (`toPos` the cell number for a cell). Returns a refusal key or empty.
    std::string drop(End from, const Hero& fromHero, std::int32_t fromCell, End to, std::int32_t toCell);
    // What the save sends: (hero id, cell) in the order of onBattleList.
    std::vector<std::pair<std::int32_t, std::int32_t>> placements() const;

    int templateIndex() const { return seatIndex_; }

private:
    std::string canBattleHero(const Hero& hero) const;
    bool currHeroIsBattle(const Hero& hero) const { return cellOf(hero) > 0; }
    void refresh();

    std::vector<Hero> heroList_;
    std::vector<Hero> onBattle_;
    std::map<std::int32_t, std::int32_t> cells_;  // hero id -> cell 1..9
    int seatIndex_ = 0;
};

}  // namespace game::view::arena
