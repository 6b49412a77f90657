/*
 * Turns cell texts into groups, digit runs and integers, and joins numbers into map keys for the
 * table readers.
 */
#include "client/game/data/TableCells.h"

#include "client/com/data/Cell.h"

namespace game::data {

namespace {
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

std::vector<TableCells::Group> TableCells::pairList(std::string_view text) {
    std::vector<Group> out;
    // A group is opened before its end is known, so a failed one is popped again: "{1,2}{3x}"
    // leaves just the group of 1 and 2.
    eachGroup(
        text, [&] { out.emplace_back(); }, [&](std::string_view run) { out.back().emplace_back(run); },
        [&] { out.pop_back(); });
    return out;
}

// Signs and points merely separate runs: "-1.5" gives "1" and "5".
std::vector<std::string> TableCells::digitRuns(std::string_view text) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isDigit(text[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && isDigit(text[j])) ++j;
        out.emplace_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

// The order of the parts matters: 2 and 15 give "215", and no parts give an empty key.
std::string TableCells::key(std::initializer_list<std::int64_t> parts) {
    std::string k;
    for (auto p : parts) k += std::to_string(p);
    return k;
}

std::int32_t TableCells::toInt(const std::string& digits) {
    return com::data::number::toInt32(com::data::number::parse(digits));
}

// A double holds integers exactly up to 2 to the power 53; larger values may be rounded before
// toInt32 sees them.
std::int32_t TableCells::toInt(std::uint64_t value) {
    return com::data::number::toInt32(static_cast<double>(value));
}

}  // namespace game::data
