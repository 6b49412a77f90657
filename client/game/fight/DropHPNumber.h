#pragma once
#include <cstdint>
#include <string>

#include "client/game/fight/FloatingLabel.h"
#include "client/game/net/data/vo/BattleTarget.h"

namespace game::fight {

// A floating HP change in digit images: red with "redSub" for a text that begins with "-", green with
// "greenAdd" otherwise.
class DropHPNumber : public FloatingLabel {
public:
    static constexpr std::uint32_t RED = 0xFF0000;
    static constexpr std::uint32_t GREEN = 0x00FF00;

    using Record = engine::Ptr<game::net::data::vo::BattleTarget>;

    // `command`: the target record shown; a critical hit's number (state bit 1) is built at 1.5 times
    // its size.
    DropHPNumber(const std::string& power, Record command, std::uint32_t color);
    void init();
    // Shows the label for the unit on `seat` at (x, y) of the effect layer.
    static void show(const std::string& power, const Record& command, int seat, float x, float y);

    const Record& command() const { return command_; }

    const std::string& text() const { return power_; }

private:
    std::string power_;
    Record command_;
    std::uint32_t color_;
};

}  // namespace game::fight
