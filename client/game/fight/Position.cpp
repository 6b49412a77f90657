/*
 * Holds the table of field points for both sides and a marker sprite at each of them. The
 * constructor fills 18 slots, the first nine for the player's seats and the rest for the enemy's,
 * and the getters turn a seat number into a slot. One shared table is built on first use or
 * replaced through reset.
 */
#include "client/game/fight/Position.h"

#include "client/game/common/Constants.h"

namespace game::fight {

namespace {
// Entries go by column, three rows each, starting with the column nearest the enemy; seat 11 is
// the first entry, (371, 235).
constexpr std::array<engine::Point, 9> kOwn = {{{371, 235},
                                                {346, 325},
                                                {321, 415},
                                                {236, 235},
                                                {206, 325},
                                                {181, 415},
                                                {96, 235},
                                                {71, 325},
                                                {43, 415}}};
// The enemy's columns are the player's swapped (front takes the back column's x).
constexpr std::array<engine::Point, 9> kBase = {{{96, 235},
                                                 {71, 325},
                                                 {43, 415},
                                                 {236, 235},
                                                 {206, 325},
                                                 {181, 415},
                                                 {371, 235},
                                                 {346, 325},
                                                 {321, 415}}};

// The one place that holds the shared table, used by both instance and reset.
std::shared_ptr<Position>& slot() {
    static std::shared_ptr<Position> p;
    return p;
}
}  // namespace

std::shared_ptr<Position> Position::instance() {
    auto& p = slot();
    if (!p)
        p = std::make_shared<Position>(
            game::common::Constants::virtualWidth > 0 ? game::common::Constants::virtualWidth : 960);
    return p;
}

// Only the shared pointer is replaced. A caller that kept the earlier table or one of its markers
// still has the old points, so reset belongs before anything takes markers.
void Position::reset(int width) {
    slot() = std::make_shared<Position>(width);
}

Position::Position(int width) : width_(width) {
    for (std::size_t i = 0; i < 9; ++i) {
        points_[i] = kOwn[i];
        // The enemy side shifts with the field width while the player side stays put. At width 960
        // the shift is 541, so seat 21 stands at x 96 + 541 = 637 and seat 27 at 371 + 541 = 912.
        points_[i + 9] = {kBase[i].x + static_cast<float>(width - 419), kBase[i].y};
    }
    for (std::size_t i = 0; i < 18; ++i) {
        markers_[i] = std::make_shared<engine::Sprite>();
        markers_[i]->setPosition(points_[i].x, points_[i].y);
    }
}

engine::Point Position::getPoint(int seat) const {
    // The check must come before the conversion: seat 20 would turn into slot 9, which belongs to
    // seat 21, and a seat above 29 would run past the array.
    if (!isSeat(seat)) return {};
    return points_[static_cast<std::size_t>(seatTopos(seat))];
}

engine::Ptr<engine::Sprite> Position::getPos(int seat) const {
    if (!isSeat(seat)) return nullptr;
    return markers_[static_cast<std::size_t>(seatTopos(seat))];
}

}  // namespace game::fight
