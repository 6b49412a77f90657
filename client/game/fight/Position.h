#pragma once
#include <array>
#include <memory>

#include "engine/core/Ptr.h"
#include "engine/display/Sprite.h"
#include "engine/geom/Point.h"

namespace game::fight {

// The 18 field points of the seats (11-19 the player's side, 21-29 the enemy's), each with a marker that
// moves can aim at. Built once, from the design width at first use.
class Position {
public:
    static std::shared_ptr<Position> instance();
    // Builds the table anew for a design width (a replay fixes the field width).
    static void reset(int width);

    explicit Position(int width);

    static int seatTopos(int seat) { return seat >= 21 ? seat - 12 : seat - 11; }
    static int posToSeat(int pos) { return 11 + pos; }
    // A copy of the seat's field point; (0, 0) for a seat outside the field.
    engine::Point getPoint(int seat) const;
    // The seat's marker (the same object on every call); null outside the field.
    engine::Ptr<engine::Sprite> getPos(int seat) const;
    int width() const { return width_; }
    static bool isSeat(int seat) { return (seat >= 11 && seat <= 19) || (seat >= 21 && seat <= 29); }

private:
    int width_;
    std::array<engine::Point, 18> points_{};
    std::array<engine::Ptr<engine::Sprite>, 18> markers_{};
};

}  // namespace game::fight
