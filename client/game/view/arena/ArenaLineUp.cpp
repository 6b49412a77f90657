/*
 * Holds the cells of the seated heroes while a line-up is edited and applies the seating rules.
 * The map cells_ is the source of truth, and onBattle_ is a sorted list derived from it.
 * Operations change cells_ and then call refresh, since heroAt, power and placements walk
 * onBattle_. Refusals come back as language keys and leave the cells as they were.
 */
#include "client/game/view/arena/ArenaLineUp.h"

#include <algorithm>

#include "client/game/data/HeroData.h"
#include "client/game/managers/ZRPvpInfoManager.h"

namespace game::view::arena {

void ArenaLineUp::load(std::vector<Hero> heroes,
                       const std::vector<std::pair<std::int32_t, std::int32_t>>& saved) {
    heroList_.clear();
    cells_.clear();
    seatIndex_ = 0;
    for (auto& h : heroes)
        if (h && h->id > 0) heroList_.push_back(std::move(h));
    while (heroList_.size() < PAGE) heroList_.push_back(nullptr);
    for (const auto& [id, cell] : saved) {
        if (cell < 1 || cell > 9) continue;
        auto owned =
            std::any_of(heroList_.begin(), heroList_.end(), [&](const Hero& h) { return h && h->id == id; });
        // Once five heroes are seated the remaining placements are ignored; before that, a
        // repeated id overwrites its earlier cell.
        if (owned && cells_.size() < MAX_SEATED) cells_[id] = cell;
    }
    refresh();
}

std::int32_t ArenaLineUp::cellOf(const Hero& hero) const {
    if (!hero) return 0;
    auto it = cells_.find(hero->id);
    return it == cells_.end() ? 0 : it->second;
}

ArenaLineUp::Hero ArenaLineUp::heroAt(std::int32_t cell) const {
    Hero shown;
    for (const auto& h : onBattle_)
        if (cellOf(h) == cell) shown = h;  // a later hero on the same cell replaces an earlier one
    return shown;
}

std::uint32_t ArenaLineUp::power() const {
    std::uint32_t sum = 0;
    for (const auto& h : onBattle_) sum += h->getPower();
    return sum;
}

void ArenaLineUp::refresh() {
    onBattle_.clear();
    for (const auto& h : heroList_)
        if (cellOf(h) > 0) onBattle_.push_back(h);
    // Stable, so heroes equal in both values keep their list order. This order also decides who
    // takes which template cell.
    std::stable_sort(onBattle_.begin(), onBattle_.end(), [](const Hero& a, const Hero& b) {
        if (a->hp != b->hp) return a->hp > b->hp;
        return a->getPower() > b->getPower();
    });
}

std::string ArenaLineUp::canBattleHero(const Hero& hero) const {
    // The full test comes first, so with five seated even a hero already placed gets
    // Battle_hero_has.
    if (onBattle_.size() >= MAX_SEATED) return "Battle_hero_has";
    if (currHeroIsBattle(hero)) return "hero_has_to_battle";
    return {};
}

std::string ArenaLineUp::onSelectHeroToBattle(const Hero& hero) {
    if (!hero || hero->id <= 0) return {};
    if (auto refusal = canBattleHero(hero); !refusal.empty()) return refusal;
    std::vector<Hero> order = onBattle_;
    order.push_back(hero);
    // Steps through 1, 2, 3, 0, starting at 1 after a load. The seated heroes are laid out again
    // in sorted order with the new one last, so cells chosen by dragging are lost. A fourth hero
    // takes the mask's fourth open cell.
    seatIndex_ = (seatIndex_ + 1) % 4;
    const auto& mask = managers::ZRPvpInfoManager::EMBATTLE[static_cast<std::size_t>(seatIndex_)];
    std::size_t next = 0;
    for (std::size_t i = 0; i < mask.size() && next < order.size(); ++i)
        if (mask[i]) cells_[order[next++]->id] = static_cast<std::int32_t>(i) + 1;
    refresh();
    return {};
}

void ArenaLineUp::tapCell(std::int32_t cell) {
    if (auto h = heroAt(cell)) cells_.erase(h->id);
    refresh();
}

std::string ArenaLineUp::drop(End from, const Hero& fromHero, std::int32_t fromCell, End to,
                              std::int32_t toCell) {
    std::string refusal;
    if (from == End::Entry && to == End::Cell && fromHero && fromHero->id > 0) {
        auto there = heroAt(toCell);
        if (!there) {
            refusal = canBattleHero(fromHero);
            if (refusal.empty()) cells_[fromHero->id] = toCell;
        } else if (cellOf(fromHero) > 0) {
            refusal = "hero_has_to_battle";
        } else {
            // One hero leaves as the other enters, so this works with five seated and needs no
            // limit test.
            cells_.erase(there->id);
            cells_[fromHero->id] = toCell;
        }
    } else if (from == End::Cell) {
        auto moving = heroAt(fromCell);
        if (moving && to == End::Cell) {
            if (toCell != fromCell) {
                // Swaps the two: with A on 2 and B on 5, dragging 2 to 5 puts B on 2 and A on 5.
                // An empty target just moves A.
                if (auto there = heroAt(toCell)) cells_[there->id] = fromCell;
                cells_[moving->id] = toCell;
            }
        } else if (moving) {
            cells_.erase(moving->id);
        }
    }
    refresh();
    return refusal;
}

std::vector<std::pair<std::int32_t, std::int32_t>> ArenaLineUp::placements() const {
    std::vector<std::pair<std::int32_t, std::int32_t>> out;
    for (const auto& h : onBattle_) out.emplace_back(h->id, cellOf(h));
    return out;
}

}  // namespace game::view::arena
