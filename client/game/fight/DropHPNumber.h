#pragma once
#include <cstdint>
#include <string>

#include "client/game/fight/FloatingLabel.h"

namespace game::fight {

// A floating HP change in digit images: red with "redSub" for a text that begins with "-", green with
// "greenAdd" otherwise.
class DropHPNumber : public FloatingLabel {
public:
    static constexpr std::uint32_t RED = 0xFF0000;
    static constexpr std::uint32_t GREEN = 0x00FF00;

    // `large`: a critical hit's number, built at 1.5 times its size.
    DropHPNumber(const std::string& power, std::uint32_t color, bool large = false);
    void init();
    // Shows the label for the unit on `seat` at (x, y) of the effect layer.
    static void show(const std::string& power, int seat, float x, float y, bool large = false);

    const std::string& text() const { return power_; }

private:
    std::string power_;
    std::uint32_t color_;
    bool large_;
};

}  // namespace game::fight
