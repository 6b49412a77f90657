#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace game::data {

// The cell forms that several tables share.
class TableCells {
public:
    using Group = std::vector<std::string>;
    // "{10001,2}{10001,5}": each group of only digits and commas in braces, as its digit runs;
    // text outside groups is ignored and a group with any other character is not a group.
    static std::vector<Group> pairList(std::string_view text);
    // Every run of decimal digits, in order.
    static std::vector<std::string> digitRuns(std::string_view text);
    // Composite map key: the decimal texts joined without a separator.
    static std::string key(std::initializer_list<std::int64_t> parts);
    // A digit text of a pair list as an integer (0 for an empty text).
    static std::int32_t toInt(const std::string& digits);
    // Element i of a group as an integer, 0 when the group is shorter.
    static std::int32_t at(const Group& g, std::size_t i) { return i < g.size() ? toInt(g[i]) : 0; }
};

}  // namespace game::data
