#include "client/game/data/DigitGroups.h"

#include <string>

#include "client/game/data/TableCells.h"

namespace game::data {

DigitGroups DigitGroups::parse(std::string_view text) {
    DigitGroups out;
    if (text.size() < 2) return out;
    // "{1}" is the densest form: two values for three characters.
    out.flat_.reserve((text.size() * 2 + 2) / 3);
    std::size_t head = 0;
    TableCells::eachGroup(
        text,
        [&] {
            head = out.flat_.size();
            out.flat_.push_back(0);
            ++out.count_;
        },
        [&](std::string_view run) {
            // Up to 19 digits fit 64 bits; longer runs take the text path, which wraps them the same way.
            std::int32_t value;
            if (run.size() <= 19) {
                std::uint64_t v = 0;
                for (char c : run) v = v * 10 + static_cast<std::uint64_t>(c - '0');
                value = v <= 0x7FFFFFFF ? static_cast<std::int32_t>(v) : TableCells::toInt(v);
            } else {
                value = TableCells::toInt(std::string(run));
            }
            out.flat_.push_back(value);
            ++out.flat_[head];
        },
        [&] {
            out.flat_.resize(head);
            --out.count_;
        });
    return out;
}

DigitGroups::Group DigitGroups::operator[](std::size_t i) const {
    auto it = begin();
    for (; i > 0; --i) ++it;
    return *it;
}

}  // namespace game::data
