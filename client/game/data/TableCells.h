#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>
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
    // The same walk, in one pass: `group()` at each '{', then `run(digits)` for each of its runs as they
    // come, and `drop()` when no '}' closes it after all, as its text then holds some other character.
    template <class OnGroup, class OnRun, class OnDrop>
    static void eachGroup(std::string_view text, OnGroup group, OnRun run, OnDrop drop);
    // Every run of decimal digits, in order.
    static std::vector<std::string> digitRuns(std::string_view text);
    // Composite map key: the decimal texts joined without a separator.
    static std::string key(std::initializer_list<std::int64_t> parts);
    // A digit text of a pair list as an integer (0 for an empty text).
    static std::int32_t toInt(const std::string& digits);
    // The value of a digit run, converted as its text would be.
    static std::int32_t toInt(std::uint64_t value);
    // Element i of a group as an integer, 0 when the group is shorter.
    static std::int32_t at(const Group& g, std::size_t i) { return i < g.size() ? toInt(g[i]) : 0; }
    static std::int32_t at(std::span<const std::int32_t> g, std::size_t i) { return i < g.size() ? g[i] : 0; }
};

template <class OnGroup, class OnRun, class OnDrop>
void TableCells::eachGroup(std::string_view text, OnGroup group, OnRun run, OnDrop drop) {
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        if (text[i] != '{') {
            ++i;
            continue;
        }
        group();
        std::size_t j = i + 1;
        while (j < n) {
            if (text[j] == ',') {
                ++j;
                continue;
            }
            if (!isDigit(text[j])) break;
            const std::size_t start = j;
            while (j < n && isDigit(text[j])) ++j;
            run(text.substr(start, j - start));
        }
        if (j < n && text[j] == '}') {
            i = j + 1;
        } else {
            // The scan goes on after this '{', where the next group may start.
            drop();
            ++i;
        }
    }
}

}  // namespace game::data
