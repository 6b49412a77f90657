#include "client/game/data/DigitGroups.h"

#include <string>

#include "client/game/data/TableCells.h"

namespace game::data {

DigitGroups DigitGroups::parse(std::string_view text) {
    DigitGroups out;
    const std::size_t n = text.size();
    if (n < 2) return out;
    // "{1}" is the densest form: two values for three characters.
    out.flat_.reserve((n * 2 + 2) / 3);
    const char* const s = text.data();
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // In one pass, as TableCells::eachGroup finds the groups: a group is read as it goes and dropped
    // again when no '}' closes it, and the scan then goes on after its '{'.
    for (std::size_t i = 0; i < n;) {
        if (s[i] != '{') {
            ++i;
            continue;
        }
        const std::size_t head = out.flat_.size();
        out.flat_.push_back(0);
        std::size_t j = i + 1;
        while (j < n) {
            if (s[j] == ',') {
                ++j;
                continue;
            }
            if (!isDigit(s[j])) break;
            const std::size_t start = j;
            std::uint64_t v = 0;
            for (; j < n && isDigit(s[j]); ++j) v = v * 10 + static_cast<std::uint64_t>(s[j] - '0');
            // Up to 19 digits fit 64 bits; longer runs take the text path, which wraps them the same way.
            std::int32_t value;
            if (j - start > 19)
                value = TableCells::toInt(std::string(s + start, j - start));
            else
                value = v <= 0x7FFFFFFF ? static_cast<std::int32_t>(v) : TableCells::toInt(v);
            out.flat_.push_back(value);
            ++out.flat_[head];
        }
        if (j < n && s[j] == '}') {
            ++out.count_;
            i = j + 1;
        } else {
            out.flat_.resize(head);
            ++i;
        }
    }
    return out;
}

DigitGroups::Group DigitGroups::operator[](std::size_t i) const {
    auto it = begin();
    for (; i > 0; --i) ++it;
    return *it;
}

}  // namespace game::data
